/*
 * Builds the zoom menu and its keys, and turns each choice into a new scale of the picture and a
 * kept setting. Menu items call AmpliacaoClick with their percentage; the step keys go through
 * PassoAmpliacao, which picks the neighbouring zoom and ends in the same call. The current zoom
 * lives in imagem_, and the check marks only follow it. Monta must run before the other non-static
 * methods, since they use the actions it creates.
 */
#include "ui/view/ampliacao.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <algorithm>

#include "language/configuracao.h"
#include "render/ampliacao.h"
#include "ui/access/aceleradores.h"
#include "ui/view/imagem_visao.h"
#include "ui/window/guarda.h"

namespace {

const QString ChaveAmpliacao = QStringLiteral("interface/ampliacao");

}  // namespace

// A missing or non-numeric setting leaves ok false, and a number that is not one of the zooms
// fails AmpliacaoValida; both give 100.
int TMenuAmpliacao::Guardada() {
    bool ok = false;
    const int p = LeConfiguracao(ChaveAmpliacao).toInt(&ok);
    return ok && AmpliacaoValida(p) ? p : 100;
}

TMenuAmpliacao::TMenuAmpliacao(TImagemVisao& imagem, QObject* pai)
    : QObject(pai), imagem_(imagem) {}

void TMenuAmpliacao::Monta(QMenu* exibir, QMainWindow* janela) {
    Ampliacao1 = exibir->addMenu(QString());
    Ampliacao1->setObjectName(QStringLiteral("Ampliacao1"));
    auto* grupo = new QActionGroup(this);
    // Paired by index with Ampliacoes: a zoom added there needs its action here at the same place,
    // or the loop runs past the end of this array.
    QAction** itens[] = {&Ampliacao100, &Ampliacao150, &Ampliacao200, &Ampliacao300};
    for (std::size_t k = 0; k < Ampliacoes.size(); ++k) {
        const int p = Ampliacoes[k];
        QAction* a = *itens[k] = Ampliacao1->addAction(QStringLiteral("%1%").arg(p));
        a->setObjectName(QStringLiteral("Ampliacao%1").arg(p));
        a->setCheckable(true);
        a->setChecked(p == imagem_.Ampliacao());
        grupo->addAction(a);
        connect(a, &QAction::triggered, this, [this, p] { AmpliacaoClick(p); });
    }
    Ampliacao100->setShortcut(QKeySequence(QStringLiteral("Ctrl+0")));
    // outside the menu, as the keys alone: Ctrl++ (Ctrl+= on keyboards where + needs Shift)
    AmpliacaoMais1 = new QAction(janela);
    AmpliacaoMais1->setObjectName(QStringLiteral("AmpliacaoMais1"));
    AmpliacaoMais1->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    AmpliacaoMenos1 = new QAction(janela);
    AmpliacaoMenos1->setObjectName(QStringLiteral("AmpliacaoMenos1"));
    AmpliacaoMenos1->setShortcut(QKeySequence(QStringLiteral("Ctrl+-")));
    janela->addAction(AmpliacaoMais1);
    janela->addAction(AmpliacaoMenos1);
    connect(AmpliacaoMais1, &QAction::triggered, this, [this] { PassoAmpliacao(1); });
    connect(AmpliacaoMenos1, &QAction::triggered, this, [this] { PassoAmpliacao(-1); });
}

void TMenuAmpliacao::AmpliacaoClick(int percentual, std::optional<TImagemVisao::TAncora> fixo) {
    if (!AmpliacaoValida(percentual)) return;
    // The marks are set before the early return below, so they agree with the zoom even when it
    // does not change. setChecked does not emit triggered, so this does not call itself again.
    for (QAction* a : {Ampliacao100, Ampliacao150, Ampliacao200, Ampliacao300})
        a->setChecked(a->objectName() == QStringLiteral("Ampliacao%1").arg(percentual));
    if (percentual == imagem_.Ampliacao()) return;
    imagem_.DefineAmpliacao(percentual, fixo);
    // the zoom changes even when the settings cannot keep it; the box says so
    Protege([percentual] { GravaConfiguracao(ChaveAmpliacao, percentual); });
}

void TMenuAmpliacao::PassoAmpliacao(int passo, std::optional<TImagemVisao::TAncora> fixo) {
    const auto atual = std::find(Ampliacoes.begin(), Ampliacoes.end(), imagem_.Ampliacao());
    // A plain number, so it may leave the range before the check below: at the first zoom, passo
    // -1 gives -1 and nothing happens.
    const auto indice = atual - Ampliacoes.begin() + passo;
    if (atual == Ampliacoes.end() || indice < 0 ||
        indice >= static_cast<std::ptrdiff_t>(Ampliacoes.size()))
        return;
    AmpliacaoClick(Ampliacoes[static_cast<std::size_t>(indice)], fixo);
}

void TMenuAmpliacao::Retraduz() {
    Ampliacao1->setTitle(tr("Ampliação"));
    // shown in the view's context menu
    AmpliacaoMais1->setText(tr("Ampliar"));
    AmpliacaoMenos1->setText(tr("Reduzir"));
}

// Each zoom takes its first digit, except 150, whose 1 already belongs to 100.
std::vector<std::pair<QAction*, char>> TMenuAmpliacao::Letras() const {
    return {{Ampliacao1->menuAction(), Letra(tr("o", "letra: Ampliação"))},
            {Ampliacao100, '1'},
            {Ampliacao150, '5'},
            {Ampliacao200, '2'},
            {Ampliacao300, '3'}};
}
