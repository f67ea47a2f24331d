#include "ui/window/principal.h"

#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <cstring>

#include "render/aids/rede_controle.h"
#include "render/canvas/canvas_gravado.h"
#include "render/canvas/canvas_raster.h"
#include "render/scene/eixos.h"
#include "render/scene/grade.h"
#include "render/scene/marcadores.h"
#include "render/scene/piso.h"
#include "render/tela.h"
#include "surface/bezier.h"
#include "ui/access/acessibilidade.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/inspetor/folha_superficie.h"
#include "ui/inspetor/inspetor.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"
#include "ui/widgets/paleta.h"
#include "ui/window/guarda.h"

TPrincipal::TPrincipal(QWidget* pai) : QMainWindow(pai) {
    MontaLayout();
    Liga();
    LigaArquivo();
    LigaEdicao();
    MontaTeclado();
    MontaLeitura();
    FormCreate();
    TrackBarY->setFocus();
}

TPrincipal::~TPrincipal() {
    // the history is cleared as it goes, after the menus it would caption; the outside view
    // reports its hiding as it goes, after this window's members
    if (Historico) Historico->disconnect(this);
    if (VistaExterna) VistaExterna->disconnect(this);
    if (VistaExterna1) VistaExterna1->disconnect(this);
}

void TPrincipal::Executa(const std::function<void()>& handler) {
    Protege(handler);
    FolhaPonto->Atualiza();
    FolhaSuperficie->Atualiza();
    if (tela_) Visao->AtualizaImagem(tela_->TomaAlterada());
    DescreveSelecao(Visao, Cena);
    if (VistaExterna) VistaExterna->Atualiza();
}

void TPrincipal::Liga() {
    // set after the bars' design position, so that it raises no change
    connect(TrackBarX, &QSlider::valueChanged, this, [this] { TrackBarXChange(); });
    connect(TrackBarY, &QSlider::valueChanged, this, [this] { TrackBarYChange(); });
    connect(TrackBarZ, &QSlider::valueChanged, this, [this] { TrackBarZChange(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpBtSel, &QToolButton::clicked, this, [this] { SpBtSelClick(); });
    connect(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    connect(Camera1, &QAction::triggered, this, [this] {
        // the handler, not the menu, decides the checked state
        Camera1->setChecked(!Camera1->isChecked());
        Camera1Click();
    });
    Visao->MouseDown = [this](Qt::MouseButton b, int x, int y) { VisaoMouseDown(b, x, y); };
    Visao->Click = [this] { VisaoClick(); };
    Visao->MudouTamanho = [this] { AgendaRefazVisao(); };
    PaintBox1->Paint = [this](QPainter& p) { PaintBox1Paint(p); };
    PaintBox2->Paint = [this](QPainter& p) { PaintBox2Paint(p); };
    PaintBox1->Eventos.MouseMove = [this](int x, int y) { PaintBox1MouseMove(x, y); };
    PaintBox2->Eventos.MouseMove = [this](int x, int y) { PaintBox2MouseMove(x, y); };
    Preto->Eventos.MouseMove = [this](int x, int y) { PretoMouseMove(x, y); };
    const auto solta = [this](Qt::MouseButton b, int x, int y) { PaintBox1MouseUp(b, x, y); };
    PaintBox1->Eventos.MouseUp = solta;
    PaintBox2->Eventos.MouseUp = solta;
    Preto->Eventos.MouseUp = solta;
}

void TPrincipal::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // activation comes once, after the first showing, whatever the window system reports
    if (ativado_) return;
    ativado_ = true;
    ColocaNaTela();
    // the window system may add its frame only once the window is up: checked once more then
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (const QScreen* s = screen(); s && !s->availableGeometry().contains(frameGeometry()))
                ColocaNaTela();
        },
        Qt::QueuedConnection);
    FormActivate();
}

void TPrincipal::FormCreate() {
    Executa([this] {
        MontaPaleta(Cena.Paleta);
        CriaImagem();
        desenho_->DefineCorPincel(RGB(255, 255, 255));
        IniciaCena(Cena);
        StatusPanels[0]->setText(QStringLiteral("X: 1500"));
        StatusPanels[1]->setText(QStringLiteral("Y: 1500"));
        StatusPanels[2]->setText(QStringLiteral("Z: 1500"));
        Panel2->hide();
        CalculaPerspectiva(Cena.PosCamera, Cena.PontoVisao);
        Eixos();
        Cena.CorFrente = FrenteShp->Preenchimento();
        DesenharSuperficie();
        Cena.CorFundo = FundoShp->Preenchimento();
    });
}

void TPrincipal::FormActivate() {
    Executa([this] {
        InicializaControle(Cena.RedeControle);
        ProjetaControle();
        DesenhaControle();
        SuperBezier();
    });
    IniciaHistorico();
}

TTamanho TPrincipal::TamanhoVisao() const {
    return tamanho_;
}

void TPrincipal::CalculaPerspectiva(TVetor camera, TVetor ponto) {
    if (VistaExterna) VistaExterna->DefineCamera(camera, ponto);
    ::CalculaPerspectiva(Cena, camera, ponto, *Inspetor);
    FolhaPonto->PipelineCalculado(Cena);
    // Writing the numbers out is most of what describing the view costs: only when they moved.
    const auto mesmo = [](const TVetor& a, const TVetor& b) {
        return a.Dimensao == b.Dimensao &&
               std::memcmp(a.Elem.data(), b.Elem.data(), sizeof a.Elem) == 0;
    };
    if (!descrita_ || !mesmo(descrita_->first, camera) || !mesmo(descrita_->second, ponto)) {
        DescreveVisao(Visao, camera, ponto);
        descrita_.emplace(camera, ponto);
    }
}

void TPrincipal::Eixos() {
    ::Eixos(*desenho_, TamanhoVisao(), Cena.MatrizFinal, FonteEixos(), Cena.PerspectivaTotal);
}
void TPrincipal::DesenharSuperficie() {
    ::DesenharSuperficie(Cena, *desenho_, TamanhoVisao());
}
void TPrincipal::SuperBezier() {
    ::SuperBezier(Cena, *desenho_, TamanhoVisao());
}
void TPrincipal::ProjetaControle() {
    ::ProjetaControle(Cena, Cena.RedeControle);
}
void TPrincipal::LimpaVisao() {
    ::LimpaVisao(*desenho_, TamanhoVisao());
}

void TPrincipal::DesenhaControle() {
    ::DesenhaControle(*desenho_, TamanhoVisao(), Cena, Cena.RedeProjetada);
    DesenhaRotulosSeVisiveis(*desenho_, TamanhoVisao(), Cena, Cena.RedeProjetada);
}
