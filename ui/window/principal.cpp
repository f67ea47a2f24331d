/*
 * Joins the main window's controls to the scene document, the step runner and the view's picture.
 * A typical handler passes its work to Executa; the document and Passos answer with signals, and
 * the lambdas in Liga then bring the status texts, colour shapes, sheets, picture and outside view
 * up to date. Start-up has two stages: FormCreate prepares the scene and the picture during
 * construction, and FormActivate adds the control net at the first showing. Cena is the read-only
 * way to the scene, while steps that write into it take Documento.Calculo().
 */
#include "ui/window/principal.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>

#include "document/documento_cena.h"
#include "language/configuracao.h"
#include "render/canvas/canvas_raster.h"
#include "render/scene/desenho_cena.h"
#include "render/scene/eixos.h"
#include "render/scene/grade.h"
#include "render/scene/marcadores.h"
#include "render/scene/piso.h"
#include "render/tela.h"
#include "surface/bezier.h"
#include "ui/access/acessibilidade.h"
#include "ui/access/interfaces_acessiveis.h"
#include "ui/camera/barras_camera.h"
#include "ui/camera/camera_ao_vivo.h"
#include "ui/edit/arrasto_ponto.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/inspetor/folha_superficie.h"
#include "ui/inspetor/inspetor.h"
#include "ui/inspetor/leitura.h"
#include "ui/outside/arrasto_camera.h"
#include "ui/outside/doca_externa.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/imagem_visao.h"
#include "ui/view/lugar_janela.h"
#include "ui/view/navegacao.h"
#include "ui/view/passos_cena.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"
#include "ui/widgets/controles.h"
#include "ui/widgets/paleta.h"
#include "ui/window/arquivos.h"
#include "ui/window/guarda.h"

// The order of the calls matters. The control and part pointers start null, so MontaLayout has to
// fill them before Liga connects them, and FormCreate already draws through Passos and Imagem.
// Documento is declared before Cena in the class, so the reference taken from it here is bound to
// an existing document.
TPrincipal::TPrincipal(QWidget* pai)
    : QMainWindow(pai), Documento(*new TDocumentoCena(this)), Cena(Documento.Cena()) {
    InstalaInterfacesAcessiveis();
    MontaLayout();
    Liga();
    MontaTeclado();
    Leitura->Restaura();
    MontaBarrasCamera(TrackBarX, TrackBarY, TrackBarZ);
    FormCreate();
    TrackBarY->setFocus();
}

// This body runs while the children still exist; the window's own members go next, and the base
// class deletes the remaining child objects last. A signal sent that late would reach lambdas that
// read members already gone, so the connections are cut here. disconnect() without arguments drops
// every receiver of that object's signals, not just this window.
TPrincipal::~TPrincipal() {
    RetiraAvisoConfiguracao(this);
    // the document's history is cleared as it goes, after the menus it would caption; the
    // outside view reports its hiding as it goes, after this window's members
    Documento.Historico().disconnect();
    if (Doca) Doca->VistaExterna->disconnect();
    if (Doca) Doca->VistaExterna1->disconnect();
    // a view that goes sends no more events to the parts that filter them
    if (Navegacao) Visao->removeEventFilter(Navegacao);
    if (Doca && ArrastoCamera) Doca->VistaExterna->Visao->removeEventFilter(ArrastoCamera);
}

void TPrincipal::Executa(const std::function<void()>& handler) {
    Passos->Executa(handler);
}

void TPrincipal::Liga() {
    // set after the bars' design position, so that it raises no change
    connect(TrackBarX, &QSlider::valueChanged, this, [this] { TrackBarXChange(); });
    connect(TrackBarY, &QSlider::valueChanged, this, [this] { TrackBarYChange(); });
    connect(TrackBarZ, &QSlider::valueChanged, this, [this] { TrackBarZChange(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpBtSel, &QToolButton::clicked, this, [this] { SpBtSelClick(); });
    connect(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    // Qt flips a checkable action before it emits triggered. An unchecked item therefore arrives
    // checked, is put back to unchecked, and Camera1Click starts from the state the user saw
    // before the click.
    connect(Camera1, &QAction::triggered, this, [this] {
        // the handler, not the menu, decides the checked state
        Camera1->setChecked(!Camera1->isChecked());
        Camera1Click();
    });
    // the press selects first; the drag then finds the selection
    connect(Visao, &TVisao::MouseDown, this, [this](Qt::MouseButton b, int x, int y) {
        // another button during a drag changes nothing
        if (!Arrasto->Ativo()) VisaoMouseDown(b, x, y);
    });
    connect(Visao, &TVisao::Click, this, [this] { VisaoClick(); });
    connect(Visao, &TVisao::MudouTamanho, Imagem, &TImagemVisao::AgendaRefaz);
    PaintBox1->Paint = [this](QPainter& p) { PaintBox1Paint(p); };
    PaintBox2->Paint = [this](QPainter& p) { PaintBox2Paint(p); };
    PaintBox1->Eventos.MouseMove = [this](int x, int y) { PaintBox1MouseMove(x, y); };
    PaintBox2->Eventos.MouseMove = [this](int x, int y) { PaintBox2MouseMove(x, y); };
    Preto->Eventos.MouseMove = [this](int x, int y) { PretoMouseMove(x, y); };
    // One release handler serves all three boxes. It is not told which box sent the event, and x
    // and y are relative to that box.
    const auto solta = [this](Qt::MouseButton b, int x, int y) { PaintBox1MouseUp(b, x, y); };
    PaintBox1->Eventos.MouseUp = solta;
    PaintBox2->Eventos.MouseUp = solta;
    Preto->Eventos.MouseUp = solta;

    // what shows the scene follows the document and the picture
    connect(&Documento, &TDocumentoCena::CameraMudou, this, [this] {
        const char* eixos[] = {"X: ", "Y: ", "Z: "};
        // Panels 0 to 2 match the camera's axes by index: a camera of {1500, -200, 0} shows "X:
        // 1500", "Y: -200" and "Z: 0".
        const std::array<int, 3> camera = Documento.Dados().Camera;
        for (int k = 0; k < 3; ++k)
            StatusPanels[k]->setText(QLatin1String(eixos[k]) + QString::number(camera[k]));
    });
    connect(&Documento, &TDocumentoCena::CoresMudaram, this, [this] {
        FrenteShp->DefinePreenchimento(Cena.CorFrente);
        FundoShp->DefinePreenchimento(Cena.CorFundo);
        FrenteShp->update();
        FundoShp->update();
    });
    connect(&Documento, &TDocumentoCena::CenaPosta, this, [this] {
        // a new scene: the bars at its camera, nothing selected, nothing typed
        PoeBarras(Documento.Dados().Camera);
        for (QLineEdit* e : {PtControleX, PtControleY, PtControleZ}) e->clear();
        SelCoord->setText(QStringLiteral("[i,j]"));
        AutoDimensionaAoLado(CamPanel->findChild<QLabel*>(QStringLiteral("SelLabel")), SelCoord, 8,
                             48);
    });
    // A restored state is redrawn through the same step as "Setar", inside Executa like any user
    // command.
    connect(&Documento, &TDocumentoCena::EstadoRestaurado, this,
            [this] { Executa([this] { Passos->RedesenhaComoSetar(); }); });
    connect(Passos, &TPassosCena::Calculado, this, [this] { FolhaPonto->PipelineCalculado(Cena); });
    // Calculado hands the scene to the point sheet, while this later refresh covers everything
    // that reads the finished scene. A new reader of the scene belongs here, so that it follows
    // every concluded step.
    connect(Passos, &TPassosCena::Concluido, this, [this] {
        FolhaPonto->Atualiza();
        FolhaSuperficie->Atualiza();
        Imagem->Mostra();
        DescreveSelecao(Visao, Cena);
        Doca->VistaExterna->Atualiza();
    });
    connect(
        Imagem, &TImagemVisao::CameraMudou, this,
        [this](const TVetor& camera, const TVetor& ponto) { DescreveVisao(Visao, camera, ponto); });
}

void TPrincipal::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // activation comes once, after the first showing, whatever the window system reports
    if (ativado_) return;
    // Set before the work below, so that a show event arriving during it returns early. Hiding and
    // showing the window again does not repeat the start-up either, which would reset the control
    // net.
    ativado_ = true;
    ColocaNaTela(this);
    ColocaComMoldura(this);
    // the window system may add its frame only once the window is up: checked once more then
    QMetaObject::invokeMethod(
        this,
        [this] {
            // frameGeometry includes the title bar and borders, so a window whose client area fits
            // can still fail this test. Having the window as its context, the queued call is
            // dropped if the window is destroyed first.
            if (const QScreen* s = screen(); s && !s->availableGeometry().contains(frameGeometry()))
                ColocaNaTela(this);
        },
        Qt::QueuedConnection);
    FormActivate();
}

void TPrincipal::FormCreate() {
    Executa([this] {
        TCena& cena = Documento.Calculo();
        MontaPaleta(cena.Paleta);
        Imagem->Cria();
        Imagem->Desenho().DefineCorPincel(RGB(255, 255, 255));
        IniciaCena(cena);
        // These texts are literals, not read from the scene, so a different starting camera needs
        // them changed as well.
        StatusPanels[0]->setText(QStringLiteral("X: 1500"));
        StatusPanels[1]->setText(QStringLiteral("Y: 1500"));
        StatusPanels[2]->setText(QStringLiteral("Z: 1500"));
        Panel2->hide();
        // Comes before Eixos, which draws with the scene's MatrizFinal and PerspectivaTotal.
        CalculaPerspectiva(Cena.PosCamera, Cena.PontoVisao);
        Eixos();
        // At start-up the colours go from the shapes to the scene; afterwards CoresMudaram carries
        // them the other way.
        cena.CorFrente = FrenteShp->Preenchimento();
        DesenharSuperficie();
        cena.CorFundo = FundoShp->Preenchimento();
    });
}

// Each step feeds the next: the net is filled, its points are projected, and only then can the
// markers be drawn at the projected places. SuperBezier works on the same scene, so it too comes
// after the net.
void TPrincipal::FormActivate() {
    Executa([this] {
        InicializaControle(Documento.Calculo().RedeControle);
        ProjetaControle();
        DesenhaControle();
        SuperBezier();
        Imagem->Desenhou(TImagemVisao::TSequencia::Inicio);
    });
    // Started once the initial net is in place, so the history begins from that state and not from
    // an empty scene.
    Documento.IniciaHistorico();
}

TTamanho TPrincipal::TamanhoVisao() const {
    return Imagem->Tamanho();
}

const CanvasRaster& TPrincipal::Tela() const {
    return Imagem->Tela();
}

void TPrincipal::PoeBarras(const std::array<int, 3>& camera) {
    // setValue emits valueChanged only on a real change. With the bars at 1500, 1500, 1500 and a
    // camera of {1500, 1500, 200}, only TrackBarZ runs its handler by signal; the direct calls
    // below then run all three. A handler may thus run twice, or while a later bar still holds its
    // old value. A value outside a bar's range is clamped by the slider.
    TrackBarX->setValue(camera[0]);
    TrackBarY->setValue(camera[1]);
    TrackBarZ->setValue(camera[2]);
    // a bar already there raises no change: the camera follows the bars all the same
    TrackBarXChange();
    TrackBarYChange();
    TrackBarZChange();
}

void TPrincipal::CalculaPerspectiva(TVetor camera, TVetor ponto) {
    Passos->CalculaPerspectiva(camera, ponto);
}

// The leading :: picks the free drawing function; without it the member of the same name would
// hide it. The wrappers below do the same, each passing the picture's current size so that drawing
// follows zoom and resizing.
void TPrincipal::Eixos() {
    ::Eixos(Imagem->Desenho(), TamanhoVisao(), Cena.MatrizFinal, FonteEixos(),
            Cena.PerspectivaTotal);
}
void TPrincipal::DesenharSuperficie() {
    ::DesenharSuperficie(Documento.Calculo(), Imagem->Desenho(), TamanhoVisao());
}
void TPrincipal::SuperBezier() {
    ::SuperBezier(Documento.Calculo(), Imagem->Desenho(), TamanhoVisao());
}
// The net to project is passed separately from the scene that receives the result; here it is the
// scene's own net.
void TPrincipal::ProjetaControle() {
    ::ProjetaControle(Documento.Calculo(), Cena.RedeControle);
}
void TPrincipal::LimpaVisao() {
    ::LimpaVisao(Imagem->Desenho(), TamanhoVisao());
}
void TPrincipal::DesenhaControle() {
    DesenhaMarcadores(Imagem->Desenho(), TamanhoVisao(), Documento.Calculo());
}
