// "Exibir" > "Ampliação": the view's zoom for a projector or a large screen. The picture is
// drawn again at once, scaled about the view's centre; the choice is kept with the language.
#include "render/ampliacao.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "language/configuracao.h"
#include "ui/window/guarda.h"
#include "ui/window/principal.h"

namespace {

const QString ChaveAmpliacao = QStringLiteral("interface/ampliacao");

// The zoom kept by an earlier run; 100 when there is none or it is not one of the zooms.
int AmpliacaoGuardada() {
    bool ok = false;
    const int p = LeConfiguracao(ChaveAmpliacao).toInt(&ok);
    return ok && AmpliacaoValida(p) ? p : 100;
}

}  // namespace

void TPrincipal::MontaAmpliacao(QMenu* exibir) {
    Ampliacao1 = exibir->addMenu(QString());
    Ampliacao1->setObjectName(QStringLiteral("Ampliacao1"));
    auto* grupo = new QActionGroup(this);
    QAction** itens[] = {&Ampliacao100, &Ampliacao150, &Ampliacao200, &Ampliacao300};
    for (std::size_t k = 0; k < Ampliacoes.size(); ++k) {
        const int p = Ampliacoes[k];
        QAction* a = *itens[k] = Ampliacao1->addAction(QStringLiteral("%1%").arg(p));
        a->setObjectName(QStringLiteral("Ampliacao%1").arg(p));
        a->setCheckable(true);
        grupo->addAction(a);
        connect(a, &QAction::triggered, this, [this, p] { AmpliacaoClick(p); });
    }
    Ampliacao100->setShortcut(QKeySequence(QStringLiteral("Ctrl+0")));
    // outside the menu, as the keys alone: Ctrl++ (Ctrl+= on keyboards where + needs Shift)
    AmpliacaoMais1 = new QAction(this);
    AmpliacaoMais1->setObjectName(QStringLiteral("AmpliacaoMais1"));
    AmpliacaoMais1->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    AmpliacaoMenos1 = new QAction(this);
    AmpliacaoMenos1->setObjectName(QStringLiteral("AmpliacaoMenos1"));
    AmpliacaoMenos1->setShortcut(QKeySequence(QStringLiteral("Ctrl+-")));
    addAction(AmpliacaoMais1);
    addAction(AmpliacaoMenos1);
    connect(AmpliacaoMais1, &QAction::triggered, this, [this] { PassoAmpliacao(1); });
    connect(AmpliacaoMenos1, &QAction::triggered, this, [this] { PassoAmpliacao(-1); });

    // before the first picture, which is drawn at this zoom
    ampliacao_ = AmpliacaoGuardada();
    for (QAction* a : grupo->actions())
        a->setChecked(a->objectName() == QStringLiteral("Ampliacao%1").arg(ampliacao_));
}

void TPrincipal::AmpliacaoClick(int percentual) {
    if (!AmpliacaoValida(percentual)) return;
    for (QAction* a : {Ampliacao100, Ampliacao150, Ampliacao200, Ampliacao300})
        a->setChecked(a->objectName() == QStringLiteral("Ampliacao%1").arg(percentual));
    if (percentual == ampliacao_) return;
    ampliacao_ = percentual;
    RefazVisao(true);
    // the zoom changes even when the settings cannot keep it; the box says so
    Protege([percentual] { GravaConfiguracao(ChaveAmpliacao, percentual); });
}

void TPrincipal::PassoAmpliacao(int passo) {
    const auto atual = std::find(Ampliacoes.begin(), Ampliacoes.end(), ampliacao_);
    const auto indice = atual - Ampliacoes.begin() + passo;
    if (atual == Ampliacoes.end() || indice < 0 ||
        indice >= static_cast<std::ptrdiff_t>(Ampliacoes.size()))
        return;
    AmpliacaoClick(Ampliacoes[static_cast<std::size_t>(indice)]);
}
