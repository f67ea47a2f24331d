/*
 * Turns a TFonte into a QFont, with a fallback for missing faces, and measures texts from their
 * top-left corner.
 */
#include "render/canvas/fonte_qt.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>

QString FaceDoSistema(const QString& face) {
    thread_local QHash<QString, QString> faces;
    auto achada = faces.constFind(face);
    if (achada == faces.constEnd())
        achada = faces.insert(face,
                              QFontDatabase::hasFamily(face)
                                  ? face
                                  : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    return *achada;
}

QFont FonteQt(const TFonte& fonte) {
    QFont f(FaceDoSistema(QString::fromStdString(fonte.Nome)));
    f.setStyleHint(QFont::SansSerif);
    // A height of zero or less keeps Qt's default size, as setPixelSize takes only positive
    // values.
    if (fonte.Altura > 0) f.setPixelSize(fonte.Altura);
    f.setBold(fonte.Negrito);
    return f;
}

TMedidaTexto MedeTexto(const QFont& fonte, const QString& texto, QPaintDevice* dispositivo) {
    const QFontMetrics medidas(fonte, dispositivo);
    TMedidaTexto m;
    m.Largura = medidas.horizontalAdvance(texto);
    m.Ascendente = medidas.ascent();
    // boundingRect counts from the baseline, so it moves down by the ascent: with ascent 10 and
    // ink from y = -12, the box starts at y = -2.
    m.Caixa = QRect(0, 0, m.Largura, medidas.height())
                  .united(medidas.boundingRect(texto).translated(0, medidas.ascent()));
    return m;
}
