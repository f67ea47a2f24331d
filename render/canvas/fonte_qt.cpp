#include "render/canvas/fonte_qt.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <map>
#include <string>

namespace {

// Asking the font database costs a fontconfig substitution each time, far more than a
// picture's lines; the answer for a name holds for the process.
QString Familia(const std::string& nome) {
    thread_local std::map<std::string, QString> familias;
    auto achada = familias.find(nome);
    if (achada == familias.end()) {
        QString familia = QString::fromStdString(nome);
        if (!QFontDatabase::hasFamily(familia))
            familia = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        achada = familias.emplace(nome, familia).first;
    }
    return achada->second;
}

}  // namespace

QFont FonteQt(const TFonte& fonte) {
    QFont f(Familia(fonte.Nome));
    f.setStyleHint(QFont::SansSerif);
    if (fonte.Altura > 0) f.setPixelSize(fonte.Altura);
    f.setBold(fonte.Negrito);
    return f;
}

TMedidaTexto MedeTexto(const QFont& fonte, const QString& texto, QPaintDevice* dispositivo) {
    const QFontMetrics medidas(fonte, dispositivo);
    TMedidaTexto m;
    m.Largura = medidas.horizontalAdvance(texto);
    m.Ascendente = medidas.ascent();
    m.Caixa = QRect(0, 0, m.Largura, medidas.height())
                  .united(medidas.boundingRect(texto).translated(0, medidas.ascent()));
    return m;
}
