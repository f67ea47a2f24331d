/*
 * Builds a QFont from a TFonte and measures a text as advance, ascent and covering box.
 */
#include "render/canvas/fonte_qt.h"

#include <QFontDatabase>
#include <QFontMetrics>

QFont FonteQt(const TFonte& fonte) {
    QString nome = QString::fromStdString(fonte.Nome);
    if (!QFontDatabase::hasFamily(nome))
        nome = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QFont f(nome);
    f.setStyleHint(QFont::SansSerif);
    // Qt needs a pixel size above 0; otherwise the default size stays.
    if (fonte.Altura > 0) f.setPixelSize(fonte.Altura);
    f.setBold(fonte.Negrito);
    return f;
}

TMedidaTexto MedeTexto(const QFont& fonte, const QString& texto, QPaintDevice* dispositivo) {
    const QFontMetrics medidas(fonte, dispositivo);
    TMedidaTexto m;
    m.Largura = medidas.horizontalAdvance(texto);
    m.Ascendente = medidas.ascent();
    // boundingRect is relative to the baseline, so the ascent shifts it to the cell's top.
    m.Caixa = QRect(0, 0, m.Largura, medidas.height())
                  .united(medidas.boundingRect(texto).translated(0, medidas.ascent()));
    return m;
}
