#include "ui/window/guarda.h"

#include <QApplication>
#include <QMessageBox>

#include "language/idioma.h"

namespace {

// Plain text: a typed "<b>" is shown as typed, never taken for markup.
void CaixaCritica(const QString& titulo, const QString& texto) {
    QMessageBox caixa(QMessageBox::Critical, titulo, texto, QMessageBox::Ok,
                      QApplication::activeWindow());
    caixa.setTextFormat(Qt::PlainText);
    caixa.exec();
}

TCaixaErro& Caixa() {
    static TCaixaErro caixa = CaixaCritica;
    return caixa;
}

// U+0000..U+001F and U+007F to the Control Pictures block, so that nothing is cut or lost.
QString Visivel(QString texto) {
    for (QChar& c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x20)
            c = QChar(char16_t(0x2400 + u));
        else if (u == 0x7F)
            c = QChar(char16_t(0x2421));
    }
    return texto;
}

}  // namespace

void DefineCaixaErro(TCaixaErro caixa) {
    Caixa() = caixa ? std::move(caixa) : CaixaCritica;
}

void MostraErro(const QString& mensagem) {
    Caixa()(TituloTraduzido(), Visivel(mensagem) + QLatin1Char('.'));
}
