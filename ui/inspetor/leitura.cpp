/*
 * Ties the menu's "Valores completos" box to the object that widens the inspector, and keeps the
 * choice in the settings. Monta creates the action, so it must run before Restaura, Retraduz and
 * Letras. A click takes effect first and is stored afterwards.
 */
#include "ui/inspetor/leitura.h"

#include <QAction>
#include <QMenu>

#include "language/configuracao.h"
#include "ui/access/aceleradores.h"
#include "ui/inspetor/copia.h"
#include "ui/inspetor/valores_completos.h"
#include "ui/window/guarda.h"

namespace {

const QString ChaveValoresCompletos = QStringLiteral("inspetor/valoresCompletos");

}  // namespace

TLeituraInspetor::TLeituraInspetor(TInspetor& inspetor, TFolhaPonto& ponto, QWidget* painel,
                                   TLarguraJanela& largura, QObject* dono)
    : QObject(dono) {
    ValoresCompletos = new TValoresCompletos(inspetor, ponto, painel, largura);
    CopiaInspetor = new TCopiaInspetor(inspetor, ponto, dono);
}

void TLeituraInspetor::Monta(QMenu* exibir) {
    ValoresCompletos1 = exibir->addAction(QString());
    ValoresCompletos1->setObjectName(QStringLiteral("ValoresCompletos1"));
    ValoresCompletos1->setCheckable(true);
    // triggered is not emitted by setChecked, so Restaura can tick the box without storing the
    // choice again; it therefore calls Define itself.
    connect(ValoresCompletos1, &QAction::triggered, this, [this] { ValoresCompletos1Click(); });
}

void TLeituraInspetor::Restaura() {
    if (!LeConfiguracao(ChaveValoresCompletos).toBool()) return;
    ValoresCompletos1->setChecked(true);
    ValoresCompletos->Define(true);
}

void TLeituraInspetor::ValoresCompletos1Click() {
    // Qt flips a checkable action before it emits triggered, so this is already the new state.
    const bool ligado = ValoresCompletos1->isChecked();
    ValoresCompletos->Define(ligado);
    // the inspector changes even when the settings cannot keep it; the box says so
    Protege([ligado] { GravaConfiguracao(ChaveValoresCompletos, ligado); });
}

void TLeituraInspetor::Retraduz() {
    ValoresCompletos1->setText(tr("Valores completos"));
}

std::vector<std::pair<QAction*, char>> TLeituraInspetor::Letras() const {
    return {{ValoresCompletos1, Letra(tr("C", "letra: Valores completos"))}};
}
