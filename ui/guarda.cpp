/*
 * Shows error messages through a replaceable function, which is a critical message box unless
 * another is set.
 */
#include "ui/guarda.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/titulo.h"

namespace {

void CaixaCritica(const QString& titulo, const QString& texto) {
    QMessageBox::critical(QApplication::activeWindow(), titulo, texto);
}

TCaixaErro& Caixa() {
    static TCaixaErro caixa = CaixaCritica;
    return caixa;
}

}  // namespace

void DefineCaixaErro(TCaixaErro caixa) {
    // An empty function brings the message box back.
    Caixa() = caixa ? std::move(caixa) : CaixaCritica;
}

void MostraErro(const QString& mensagem) {
    // The full stop is added here, so callers pass the message without one.
    Caixa()(QString::fromUtf8(TituloAplicacao), mensagem + QLatin1Char('.'));
}
