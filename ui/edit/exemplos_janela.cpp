// "Arquivo" > "Exemplos": the built-in scenes, each opened as a new, unsaved scene and kept
// as one undo step (the net and the colours; the camera is the view's).
#include <QAction>
#include <QMenu>

#include "document/exemplos.h"
#include "ui/window/principal.h"

void TPrincipal::MontaExemplos(QMenu* arquivo) {
    Exemplos1 = arquivo->addMenu(QString());
    Exemplos1->setObjectName(QStringLiteral("Exemplos1"));
    for (int k = 0; k < static_cast<int>(Exemplos().size()); ++k) {
        QAction* a = Exemplos1->addAction(QString());
        a->setObjectName(QStringLiteral("Exemplo%1").arg(k + 1));
        connect(a, &QAction::triggered, this, [this, k] { AbreExemplo(k); });
    }
    arquivo->addSeparator();
}

void TPrincipal::ExemplosRetraduz() {
    const QList<QAction*> itens = Exemplos1->actions();
    for (int k = 0; k < itens.size() && k < static_cast<int>(Exemplos().size()); ++k)
        itens[k]->setText(QCoreApplication::translate("Exemplos", Exemplos()[k].Nome));
}

void TPrincipal::AbreExemplo(int indice) {
    if (indice < 0 || indice >= static_cast<int>(Exemplos().size())) return;
    if (arrasto_.Ativo) CancelaArrasto();
    if (!PodeDescartar()) return;
    const TDadosCena& dados = Exemplos()[indice].Dados;
    Executa([&] { PoeDados(dados); });
    // a new scene: no file behind it
    arquivoCena_.clear();
    salvos_ = {};
    SpeedButton1Click();
    AtualizaTitulo();
    RegistraPasso(TTipoPasso::Exemplo, indice);
}
