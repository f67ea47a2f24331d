/*
 * Adds checkable items to a menu handed in and turns each click into a change of the document
 * followed by a redraw. The two building methods create the items without text and connect them;
 * Retraduz then fills in the captions, so both must have run before it. A click handler copies its
 * item's check state into the document and redraws through Executa, so the drawing reads the new
 * setting.
 */
#include "ui/edit/auxilios.h"

#include <QAction>
#include <QMenu>

#include "document/documento_cena.h"
#include "ui/access/aceleradores.h"
#include "ui/inspetor/folha_superficie.h"
#include "ui/view/passos_cena.h"

namespace {

QAction* Marcavel(QMenu* menu, const char* nome) {
    // The text stays empty until Retraduz sets it; the object name is fixed and does not change
    // with the language.
    QAction* a = menu->addAction(QString());
    a->setObjectName(QLatin1String(nome));
    a->setCheckable(true);
    return a;
}

}  // namespace

TAuxilios::TAuxilios(TDocumentoCena& documento, TPassosCena& passos, QObject* pai)
    : QObject(pai), documento_(documento), passos_(passos) {}

void TAuxilios::MontaPerspectiva(QMenu* exibir) {
    PerspectivaTotal1 = Marcavel(exibir, "PerspectivaTotal1");
    // Qt emits triggered when the user activates the item, not on setChecked, so code can set the
    // mark without causing a redraw.
    connect(PerspectivaTotal1, &QAction::triggered, this, [this] { PerspectivaTotal1Click(); });
}

void TAuxilios::MontaAuxilios(QMenu* exibir) {
    exibir->addSeparator();
    RedeControle1 = Marcavel(exibir, "RedeControle1");
    RotulosPontos1 = Marcavel(exibir, "RotulosPontos1");
    Construcao1 = Marcavel(exibir, "Construcao1");
    connect(RedeControle1, &QAction::triggered, this, [this] { RedeControle1Click(); });
    connect(RotulosPontos1, &QAction::triggered, this, [this] { RotulosPontos1Click(); });
    connect(Construcao1, &QAction::triggered, this, [this] { Construcao1Click(); });
}

void TAuxilios::LigaFolha(TFolhaSuperficie& folha) {
    connect(&folha, &TFolhaSuperficie::Mudou, this, [this] {
        // The flag is read at every change of the sheet, so switching the construction on or off
        // needs no new connection.
        passos_.Executa([this] {
            if (documento_.Cena().ConstrucaoVisivel) passos_.RedesenhaComoSetar();
        });
    });
}

void TAuxilios::PerspectivaTotal1Click() {
    // Qt toggles a checkable item before it emits triggered, so isChecked already gives the new
    // state.
    documento_.DefinePerspectivaTotal(PerspectivaTotal1->isChecked());
    // the picture changes everywhere at once: redraw as the "Camera" command does
    passos_.Executa([this] { passos_.RedesenhaCamera(); });
}

// Each aid shows at once: the view is drawn again as "Setar" draws it.
void TAuxilios::RedeControle1Click() {
    documento_.DefineRedeVisivel(RedeControle1->isChecked());
    passos_.Executa([this] { passos_.RedesenhaComoSetar(); });
}

void TAuxilios::RotulosPontos1Click() {
    documento_.DefineRotulosVisiveis(RotulosPontos1->isChecked());
    passos_.Executa([this] { passos_.RedesenhaComoSetar(); });
}

void TAuxilios::Construcao1Click() {
    documento_.DefineConstrucaoVisivel(Construcao1->isChecked());
    passos_.Executa([this] { passos_.RedesenhaComoSetar(); });
}

void TAuxilios::Retraduz() {
    PerspectivaTotal1->setText(tr("Perspectiva em todos os pontos"));
    RedeControle1->setText(tr("Rede de controle"));
    RotulosPontos1->setText(tr("Rótulos dos pontos"));
    Construcao1->setText(tr("Construção de de Casteljau"));
}

std::vector<std::pair<QAction*, char>> TAuxilios::Letras() const {
    // The second argument keeps one-letter sources apart: "R" also stands for "Refazer" in the
    // same TPrincipal context.
    return {{PerspectivaTotal1, Letra(tr("T", "letra: Perspectiva em todos os pontos"))},
            {RedeControle1, Letra(tr("R", "letra: Rede de controle"))},
            {RotulosPontos1, Letra(tr("l", "letra: Rótulos dos pontos"))},
            {Construcao1, Letra(tr("j", "letra: Construção de de Casteljau"))}};
}
