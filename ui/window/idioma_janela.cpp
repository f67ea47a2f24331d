// The window in the interface language: "Exibir" > "Idioma", and every caption, menu item,
// tooltip and accessible text set again when the language changes. The captions of the
// window's own controls are given here, once, for building and for every change after.
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "ui/access/aceleradores.h"
#include "ui/access/acessibilidade.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/outside/vista_externa.h"
#include "ui/widgets/legendas.h"
#include "ui/window/guarda.h"
#include "ui/window/principal.h"

void TPrincipal::MontaIdioma(QMenu* exibir) {
    exibir->addSeparator();
    Idioma1 = exibir->addMenu(QString());
    Idioma1->setObjectName(QStringLiteral("Idioma1"));
    auto* grupo = new QActionGroup(this);
    IdiomaPortugues1 = Idioma1->addAction(QString());
    IdiomaPortugues1->setObjectName(QStringLiteral("IdiomaPortugues1"));
    IdiomaIngles1 = Idioma1->addAction(QString());
    IdiomaIngles1->setObjectName(QStringLiteral("IdiomaIngles1"));
    for (QAction* a : {IdiomaPortugues1, IdiomaIngles1}) {
        a->setCheckable(true);
        grupo->addAction(a);
    }
    connect(IdiomaPortugues1, &QAction::triggered, this,
            [this] { IdiomaClick(TIdioma::Portugues); });
    connect(IdiomaIngles1, &QAction::triggered, this, [this] { IdiomaClick(TIdioma::Ingles); });
}

void TPrincipal::IdiomaClick(TIdioma idioma) {
    // the language changes even when the settings cannot keep it; the box says so
    DefineIdioma(idioma);
    Protege([idioma] { GuardaIdioma(idioma); });
}

void TPrincipal::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::LanguageChange) Retraduz();
    QMainWindow::changeEvent(evento);
}

void TPrincipal::Retraduz() {
    RetraduzLegendas();
    NomeiaControles(*this);
    TrocaLetras(this, LetrasAceleradores());
}

void TPrincipal::RetraduzLegendas() {
    // before the title: the desktop adds the application's name to a title that does not end
    // with it, so both change together
    QGuiApplication::setApplicationDisplayName(TituloTraduzido());
    AtualizaTitulo();
    Arquivo1->setTitle(tr("Arquivo"));
    AbrirCena1->setText(tr("Abrir cena…"));
    SalvarCena1->setText(tr("Salvar cena"));
    SalvarCenaComo1->setText(tr("Salvar cena como…"));
    ExportarImagem1->setText(tr("Exportar imagem…"));
    Sair1->setText(tr("Sair"));
    Exibir1->setTitle(tr("Exibir"));
    Camera1->setText(tr("Propriedades da Camera"));
    AtualizarAoMover1->setText(tr("Atualizar ao mover"));
    PerspectivaTotal1->setText(tr("Perspectiva em todos os pontos"));
    VistaExterna->Retraduz();  // and so its menu item
    RetraduzLeitura();
    Ampliacao1->setTitle(tr("Ampliação"));
    Idioma1->setTitle(tr("Idioma"));
    // each language by its own name, whichever is in use
    IdiomaPortugues1->setText(QString::fromUtf8("Português"));
    IdiomaIngles1->setText(QStringLiteral("English"));
    IdiomaPortugues1->setChecked(IdiomaAtual() == TIdioma::Portugues);
    IdiomaIngles1->setChecked(IdiomaAtual() == TIdioma::Ingles);

    SpeedButton1->setText(tr("Camera"));
    SpBtSel->setText(tr("Setar"));
    DefineLegenda(CamPanel->findChild<QLabel*>(QStringLiteral("Label4")), tr("View"));
    DefineLegenda(CamPanel->findChild<QLabel*>(QStringLiteral("SelLabel")), tr("Ponto "));
    DefineLegenda(CPanel->findChild<QLabel*>(QStringLiteral("LCores")), tr("Cores"));
    DefineLegenda(CPanel->findChild<QLabel*>(QStringLiteral("Label2")), tr("Cor:"));
    Inspetor->Retraduz();
    FolhaPonto->Retraduz();
    RetraduzEdicao();
}

std::vector<std::pair<QAction*, char>> TPrincipal::LetrasDaJanela() const {
    // each caption's letter is chosen with the caption, in each language
    const auto letra = [](const QString& t) { return t.isEmpty() ? '\0' : t.at(0).toLatin1(); };
    return {{Arquivo1->menuAction(), letra(tr("A", "Alt+letra: Arquivo"))},
            {AbrirCena1, letra(tr("A", "letra: Abrir cena…"))},
            {SalvarCena1, letra(tr("S", "letra: Salvar cena"))},
            {SalvarCenaComo1, letra(tr("o", "letra: Salvar cena como…"))},
            {ExportarImagem1, letra(tr("E", "letra: Exportar imagem…"))},
            {Sair1, letra(tr("r", "letra: Sair"))},
            {Exibir1->menuAction(), letra(tr("E", "Alt+letra: Exibir"))},
            {Camera1, letra(tr("P", "letra: Propriedades da Camera"))},
            {AtualizarAoMover1, letra(tr("A", "letra: Atualizar ao mover"))},
            {VistaExterna1, letra(tr("V", "letra: Vista externa"))},
            {PerspectivaTotal1, letra(tr("T", "letra: Perspectiva em todos os pontos"))},
            {Ampliacao1->menuAction(), letra(tr("o", "letra: Ampliação"))},
            {Ampliacao100, '1'},
            {Ampliacao150, '5'},
            {Ampliacao200, '2'},
            {Ampliacao300, '3'},
            {Idioma1->menuAction(), letra(tr("I", "letra: Idioma"))},
            {IdiomaPortugues1, 'P'},
            {IdiomaIngles1, 'E'}};
}
