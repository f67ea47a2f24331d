// Reading and reusing the inspector's numbers: "Exibir" > "Valores completos" (kept in the
// settings), copying out of the inspector, the camera typed or chosen, the bars' read-out.
#include <QAction>
#include <QFrame>
#include <QMenu>

#include "language/configuracao.h"
#include "ui/access/aceleradores.h"
#include "ui/inspetor/copia.h"
#include "ui/inspetor/valores_completos.h"
#include "ui/window/guarda.h"
#include "ui/window/principal.h"

namespace {

const QString ChaveValoresCompletos = QStringLiteral("inspetor/valoresCompletos");

}  // namespace

void TPrincipal::MontaExibirLeitura(QMenu* exibir) {
    ValoresCompletos1 = exibir->addAction(QString());
    ValoresCompletos1->setObjectName(QStringLiteral("ValoresCompletos1"));
    ValoresCompletos1->setCheckable(true);
    connect(ValoresCompletos1, &QAction::triggered, this, [this] { ValoresCompletos1Click(); });
    MontaCameraPredefinida(exibir);
}

void TPrincipal::MontaLeitura() {
    ValoresCompletos = new TValoresCompletos(*Inspetor, *FolhaPonto, Panel2, this);
    CopiaInspetor = new TCopiaInspetor(*Inspetor, *FolhaPonto, this);
    MontaCameraDigitada();
    MontaBarrasCamera();
    if (LeConfiguracao(ChaveValoresCompletos).toBool()) {
        ValoresCompletos1->setChecked(true);
        ValoresCompletos->Define(true);
    }
}

void TPrincipal::ValoresCompletos1Click() {
    const bool ligado = ValoresCompletos1->isChecked();
    ValoresCompletos->Define(ligado);
    // the inspector changes even when the settings cannot keep it; the box says so
    Protege([ligado] { GravaConfiguracao(ChaveValoresCompletos, ligado); });
}

void TPrincipal::RetraduzLeitura() {
    ValoresCompletos1->setText(tr("Valores completos"));
    RetraduzCameraPredefinida();
    // the letters of these items, in the interface language
    TrocaLetras(this, LetrasLeitura());
}

std::vector<std::pair<QAction*, char>> TPrincipal::LetrasLeitura() const {
    const auto letra = [](const QString& t) { return t.isEmpty() ? '\0' : t.at(0).toLatin1(); };
    const QList<QAction*> c = CameraPredefinida1->actions();
    return {{ValoresCompletos1, letra(tr("C", "letra: Valores completos"))},
            {CameraPredefinida1->menuAction(), letra(tr("m", "letra: Câmera"))},
            {c[0], letra(tr("P", "letra: Padrão"))},
            {c[1], letra(tr("F", "letra: Frente"))},
            {c[2], letra(tr("L", "letra: Lado"))},
            {c[3], letra(tr("C", "letra: Cima"))},
            {c[4], letra(tr("B", "letra: Baixo"))}};
}
