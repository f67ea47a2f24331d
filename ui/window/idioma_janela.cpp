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
#include "ui/camera/camera_ao_vivo.h"
#include "ui/camera/camera_digitada.h"
#include "ui/edit/auxilios.h"
#include "ui/edit/menu_editar.h"
#include "ui/exercicio/exercicios.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/inspetor/folha_superficie.h"
#include "ui/inspetor/inspetor.h"
#include "ui/inspetor/leitura.h"
#include "ui/outside/doca_externa.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/ampliacao.h"
#include "ui/view/menu_contexto.h"
#include "ui/view/navegacao.h"
#include "ui/widgets/legendas.h"
#include "ui/window/ajuda.h"
#include "ui/window/arquivos.h"
#include "ui/window/dicas.h"
#include "ui/window/guarda.h"
#include "ui/window/principal.h"
#include "ui/window/recentes.h"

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
    Arquivo1->setTitle(tr("Arquivo"));
    Arquivos->Retraduz();  // and so the title
    Sair1->setText(tr("Sair"));
    Exibir1->setTitle(tr("Exibir"));
    Camera1->setText(tr("Propriedades da Camera"));
    AoVivo->Retraduz();
    Doca->VistaExterna->Retraduz();  // and so its menu item
    Auxilios->Retraduz();
    Leitura->Retraduz();
    CameraDigitada->Retraduz();
    Ampliacao->Retraduz();
    Navegacao->Retraduz();
    MenuVisao->Retraduz();
    Recentes->Retraduz();
    Ajuda->Retraduz();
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
    Editar->Retraduz();
    FolhaSuperficie->Retraduz();
    Exercicios->Retraduz();
    TDicas::Poe(*this);
}

// Each caption's letter is chosen with the caption, in each language; the parts give theirs.
std::vector<std::pair<QAction*, char>> TPrincipal::LetrasAceleradores() const {
    std::vector<std::pair<QAction*, char>> letras = {
        {Arquivo1->menuAction(), Letra(tr("A", "Alt+letra: Arquivo"))},
        {Sair1, Letra(tr("r", "letra: Sair"))},
        {Exibir1->menuAction(), Letra(tr("E", "Alt+letra: Exibir"))},
        {Camera1, Letra(tr("P", "letra: Propriedades da Camera"))},
        {Doca->VistaExterna1, Letra(tr("V", "letra: Vista externa"))},
        {Doca->VistaExterna->AcoplarVistaExterna1, Letra(tr("x", "letra: Acoplar vista externa"))},
        {Idioma1->menuAction(), Letra(tr("I", "letra: Idioma"))},
        {IdiomaPortugues1, 'P'},
        {IdiomaIngles1, 'E'}};
    for (const auto& parte :
         {Arquivos->Letras(), AoVivo->Letras(), Auxilios->Letras(), Leitura->Letras(),
          CameraDigitada->Letras(), Ampliacao->Letras(), Editar->Letras(), Exercicios->Letras(),
          Ajuda->Letras(),
          std::vector<std::pair<QAction*, char>>{
              {Recentes->Recentes1->menuAction(), Letra(tr("c", "letra: Recentes"))},
              {Navegacao->Centralizar1, Letra(tr("z", "letra: Centralizar"))}}})
        letras.insert(letras.end(), parte.begin(), parte.end());
    return letras;
}
