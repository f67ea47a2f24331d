// The window's control tree, control by control, at the designed places.
#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProxyStyle>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>

#include "document/documento_cena.h"
#include "language/configuracao.h"
#include "ui/access/teclado.h"
#include "ui/camera/camera_ao_vivo.h"
#include "ui/camera/camera_digitada.h"
#include "ui/edit/arrasto_ponto.h"
#include "ui/edit/auxilios.h"
#include "ui/edit/caixas_ponto.h"
#include "ui/edit/menu_editar.h"
#include "ui/exercicio/exercicios.h"
#include "ui/inspetor/copia.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/inspetor/folha_superficie.h"
#include "ui/inspetor/inspetor.h"
#include "ui/inspetor/leitura.h"
#include "ui/outside/arrasto_camera.h"
#include "ui/outside/doca_externa.h"
#include "ui/view/ampliacao.h"
#include "ui/view/imagem_visao.h"
#include "ui/view/lugar_janela.h"
#include "ui/view/menu_contexto.h"
#include "ui/view/navegacao.h"
#include "ui/view/passos_cena.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/alinhamento.h"
#include "ui/widgets/caixas.h"
#include "ui/widgets/controles.h"
#include "ui/widgets/legendas.h"
#include "ui/window/ajuda.h"
#include "ui/window/arquivos.h"
#include "ui/window/mensagens.h"
#include "ui/window/principal.h"
#include "ui/window/recentes.h"
#include "ui/window/soltar.h"
#include "ui/window/vista_arquivo.h"

namespace {

// Track bars: a 15 px thumb, and a click in the channel steps by a page, not to the click.
class TEstiloBarra : public QProxyStyle {
  public:
    // Only the thumb length is replaced. Every other metric goes to the style underneath, so the
    // bars otherwise keep the application's look.
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        return m == PM_SliderLength ? 15 : QProxyStyle::pixelMetric(m, o, w);
    }
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w,
                  QStyleHintReturn* r) const override {
        // Jumping to the click and stepping by a page are two separate hints. Both are answered
        // here, because a style underneath may give the left button to the jump, and the page step
        // would then never be used.
        if (h == SH_Slider_AbsoluteSetButtons) return Qt::NoButton;
        if (h == SH_Slider_PageSetButtons) return Qt::LeftButton;
        return QProxyStyle::styleHint(h, o, w, r);
    }
};

// Builds one camera bar in the caller's style. QWidget::setStyle takes no ownership, so the style
// must outlive the bar and is deleted by someone else; MontaCamPanel gives it to the window.
QSlider* BarraCamera(QWidget* pai, const char* nome, QRect r, QStyle* estilo) {
    auto* b = new QSlider(Qt::Horizontal, pai);
    b->setObjectName(QLatin1String(nome));
    b->setStyle(estilo);
    // The range goes before the value: a new slider runs from 0 to 99, and setValue(1000) would be
    // cut to 99.
    b->setRange(-1000, 2500);
    b->setValue(1000);
    b->setSingleStep(1);
    // With TEstiloBarra this is the step of a click in the channel: from 1000 a click to the right
    // of the thumb gives 1002, while an arrow key gives 1001.
    b->setPageStep(2);
    b->setTickPosition(QSlider::NoTicks);
    b->setTickInterval(10);
    b->setGeometry(r);
    return b;
}

TEstiloTexto Negrito(const char* face, int pixels, TCor cor) {
    return {QString::fromLatin1(face), pixels, true, cor};
}

// Makes a panel's heading without its text. RetraduzLegendas finds the label by the object name
// given here, "Label4" under CamPanel and "LCores" under CPanel, so a name changed here must be
// changed there too. Each call also makes a new layout for pai; CamPanel and CPanel call it once
// each.
QLabel* Cabecalho(QWidget* pai, const char* nome) {
    const TEstiloTexto e = Negrito("Arial", 16, CorMarrom);
    QLabel* l = CriaLegenda(pai, nome, {2, 2, 77, 19}, &e);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    (new TLayoutAlinhado(pai))->Adiciona(l, TAlinha::Topo);
    return l;
}

// The letter is passed in and fixed here, as X, Y and Z read the same in both languages;
// RetraduzLegendas does not touch these labels.
QLabel* LetraBarra(QWidget* pai, const char* nome, const char* letra, QRect r) {
    QLabel* l = CriaRotulo(pai, nome, QLatin1String(letra), r);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

// Builds the window from the inside out, in an order the later steps rely on: status bar and
// panels first, then the inspector, the picture and the sheets, then the parts that take these by
// pointer or reference, then the menus made of the parts' actions, and last the captions and the
// size. A step moved earlier would read pointers that are not yet set.
void TPrincipal::MontaLayout() {
    setFont(Fonte(QStringLiteral("MS Sans Serif"), 11));
    menuBar();  // the menu bar first, as the window has always been built
    // The status panels are needed early: MontaPartes hands StatusPanels[3] to the messages and
    // the first three to the exercises.
    MontaStatus();

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("Principal"));
    area->resize(804, 526);
    setCentralWidget(area);
    // At the design the three panels fill the width of 804 exactly: LPanel from 0 to 81, Panel1
    // from 81 to 671 and Panel2 from 671 to 804, that is 81 + 590 + 133. A new width for one side
    // has to be taken from another.
    LPanel = CriaPainel(area, "LPanel", {0, 0, 81, 526}, TChanfro::Nenhum);
    Panel2 = CriaPainel(area, "Panel2", {671, 0, 133, 526}, TChanfro::Elevado);
    Panel1 = CriaPainel(area, "Panel1", {81, 0, 590, 526}, TChanfro::Nenhum);
    auto* alinha = new TLayoutAlinhado(area);
    alinha->Adiciona(LPanel, TAlinha::Esquerda);
    alinha->Adiciona(Panel2, TAlinha::Direita);
    alinha->Adiciona(Panel1, TAlinha::Cliente);

    // The width of 708 belongs to the design with the inspector hidden. With Panel1 at 590 the
    // anchor of 15 puts the right edge at 575.
    Visao = new TVisao(Panel1, "Visao", {0, 0, 708, 400});
    // its right edge as far from Panel1's as at the design with the inspector hidden (723 − 708)
    (new TLayoutAlinhado(Panel1))->AdicionaAncorado(Visao, 15);
    const TEstiloTexto rotuloEixos = Negrito("MS Sans Serif", 11, CorMarinho);
    Label5 = CriaRotulo(Panel1, "Label5", QStringLiteral("NI!"), {552, 464, 18, 13}, &rotuloEixos);
    Label5->hide();

    // The two boxes share the left column's height of 526: CamPanel takes 0 to 288 and CPanel the
    // 238 below it.
    CPanel = CriaPainel(LPanel, "CPanel", {0, 288, 81, 238}, TChanfro::Duplo);
    CamPanel = CriaPainel(LPanel, "CamPanel", {0, 0, 81, 288}, TChanfro::Duplo);
    auto* alinhaL = new TLayoutAlinhado(LPanel);
    alinhaL->Adiciona(CPanel, TAlinha::Base);
    alinhaL->Adiciona(CamPanel, TAlinha::Cliente);
    // Both boxes are filled before MontaPartes, which copies the pointers of the track bars and of
    // the PtControle edits into the parts it makes.
    MontaCamPanel();
    MontaCPanel();

    // The inspector comes before the steps and the two sheets, which take it, its Paginas or both
    // as they are built.
    Inspetor = std::make_unique<TInspetor>(Panel2);
    // the picture at the zoom an earlier run kept, and the steps that draw it
    Imagem = new TImagemVisao(Documento, Visao, TMenuAmpliacao::Guardada(), this);
    Passos = new TPassosCena(Documento, *Imagem, *Inspetor, this);
    // A function and not a number: the window gets its size only at the end of this method and may
    // be resized later, so the sheets ask for the view's size when they need it.
    const auto tamanho = [this] { return TamanhoVisao(); };
    // before the point sheet: the later-made sheet is built first and would come before it
    FolhaSuperficie = new TFolhaSuperficie(Inspetor->Paginas, Panel2, Documento, tamanho);
    FolhaPonto = new TFolhaPonto(Inspetor->Paginas, Panel2, Cena, tamanho);
    // the point sheet follows S(s, t) while the surface sheet asks it to
    FolhaPonto->PontoSeguido = [this] { return FolhaSuperficie->PontoSeguido(); };
    // The parts come before the menus, since MontaMenu calls Monta on them and lists their
    // actions, and both before RetraduzLegendas, which goes through parts and menus alike without
    // testing for null.
    MontaPartes();
    MontaMenu();
    // the captions before the size: the menu bar's height comes from them
    RetraduzLegendas();
    // 545 is the central area's 526 plus the status bar's fixed 19. With a menu bar of 22, for
    // example, the window becomes 804 by 567. ColocaNaTela follows, once the size is known.
    resize(804, menuBar()->sizeHint().height() + 545);
    ColocaNaTela(this);
}

// Each addition is a part of its own, given what it needs.
void TPrincipal::MontaPartes() {
    // Made first, as many of the parts below report through it. The window is its parent and
    // deletes it, so the parts and lambdas only borrow the pointer.
    auto* mensagens = new TMensagens(StatusPanels[3], this);
    // The message is signed with Imagem, so an empty text from the same signal takes back only the
    // picture's own message and leaves another part's alone.
    connect(Imagem, &TImagemVisao::FalhaRedesenho, mensagens,
            [this, mensagens](const QString& m) { mensagens->Mostra(Imagem, m); });
    // a settings file that cannot be written is no reason to stop the user: it is said here
    DefineAvisoConfiguracao(this,
                            [mensagens](const QString& m) { mensagens->Mostra(mensagens, m); });
    Arrasto = new TArrastoPonto(Documento, Visao, *Imagem, *Passos, this);
    auto* caixas = new TCaixasPonto(Documento, {PtControleX, PtControleY, PtControleZ}, this);
    connect(Arrasto, &TArrastoPonto::AtivoMudou, caixas,
            [caixas](bool ativo) { caixas->Arrastando(ativo); });
    Editar = new TMenuEditar(Documento, *Arrasto, this);
    Auxilios = new TAuxilios(Documento, *Passos, this);
    Auxilios->LigaFolha(*FolhaSuperficie);
    AoVivo = new TCameraAoVivo(Documento, *Passos, *mensagens, this);
    // One object for both the dock and the reading, which are each given a reference to it. It
    // gets its areas before either is made.
    auto* largura = new TLarguraJanela(this);
    largura->DefineAreas(centralWidget(), LPanel, Panel2);
    Doca = new TDocaExterna(this, Documento, *Imagem, *largura, this);
    Leitura = new TLeituraInspetor(*Inspetor, *FolhaPonto, Panel2, *largura, this);
    Leitura->CopiaInspetor->Copiado = [this, mensagens](const QString& texto) {
        // its first line says what it was; the rest follows on the clipboard
        QString inicio = texto.section(QLatin1Char('\n'), 0, 0);
        // One character for one, so the length of inicio can still be compared with that of the
        // full text below.
        inicio.replace(QLatin1Char('\t'), QLatin1Char(' '));
        if (inicio.size() > 60) inicio = inicio.left(60);
        // The mark appears whenever something was left out, be it further lines or the end of a
        // long one. "Matriz", a line break and "1 2" give 6 characters against 10, so "Matriz…"; a
        // single line of 80 is cut to 60 and marked; a single line of exactly 60 stays as it is.
        if (inicio.size() < texto.size()) inicio += QStringLiteral("…");
        // Given as a function so that "Copiado: %1" is translated again when the language changes.
        // It holds its own copy of inicio, because it may run long after this callback has
        // returned.
        mensagens->Mostra(Leitura->CopiaInspetor, std::function<QString()>([inicio] {
                              return TPrincipal::tr("Copiado: %1").arg(inicio);
                          }));
    };
    CameraDigitada = new TCameraDigitada(*Inspetor, this);
    connect(CameraDigitada, &TCameraDigitada::PoeCamera, this,
            [this](const std::array<int, 3>& camera) {
                // The bars first, then the button: "Camera" looks from where the bars stand, so a
                // click before PoeBarras would use the old position.
                PoeBarras(camera);
                SpeedButton1->click();
            });
    Ampliacao = new TMenuAmpliacao(*Imagem, this);
    Arquivos = new TArquivos(this, Documento, *Passos, *Imagem, *Arrasto, *mensagens, this);
    // The track bars and the status panels are passed as pointers and must exist by now. Camera1
    // does not yet: MontaMenu makes it later, so it is reached through a function that reads the
    // member only when called.
    Exercicios = new TExercicios(Documento, *Passos, *Imagem, *Inspetor, *mensagens,
                                 {this,
                                  Panel2,
                                  [this] { Camera1->trigger(); },
                                  {TrackBarX, TrackBarY, TrackBarZ},
                                  {StatusPanels[0], StatusPanels[1], StatusPanels[2]},
                                  [this](const std::array<int, 3>& camera) {
                                      PoeBarras(camera);
                                      SpeedButton1->click();
                                  }},
                                 this);
    Navegacao = new TNavegacaoVisao(Visao, Cena, *Imagem, *Ampliacao, *Arrasto, this);
    MenuVisao = new TMenuContextoVisao(Visao, *Imagem, this);
    Ajuda = new TMenuAjuda(this);
    Recentes = new TRecentes(Documento, *Arquivos, *mensagens, this);
    Soltar = new TSoltarArquivo(this, *Arquivos, *mensagens);
    VistaArquivo =
        new TVistaArquivo(Documento, *Imagem, *Ampliacao, *Auxilios, *Doca, *FolhaSuperficie, this);
    // Arquivos is built before VistaArquivo and so cannot receive it in its constructor. These two
    // functions join them afterwards and look the member up at each call.
    Arquivos->VistaAtual = [this] { return VistaArquivo->Atual(); };
    Arquivos->PoeVista = [this](const TVistaCena& vista) { VistaArquivo->Aplica(vista); };
    ArrastoCamera =
        new TArrastoCamera(Doca->VistaExterna, Documento, {TrackBarX, TrackBarY, TrackBarZ},
                           SpeedButton1, *AoVivo, this);
}

// Menus and actions are made here without a caption, and RetraduzLegendas writes the texts. The
// order of the calls sets the order in which items are added, so moving a Monta call moves its
// items. Arquivo1, Sair1 and Editar's menu must be there before Exercicios->Monta, which is handed
// their pointers.
void TPrincipal::MontaMenu() {
    QMenu* arquivo = Arquivo1 = menuBar()->addMenu(QString());
    arquivo->setObjectName(QStringLiteral("Arquivo1"));
    Arquivos->Monta(arquivo, *Doca);
    Recentes->Monta(arquivo);
    Sair1 = arquivo->addAction(QString());
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Editar->Monta(menuBar());
    QMenu* exibir = Exibir1 = menuBar()->addMenu(QString());
    exibir->setObjectName(QStringLiteral("Exibir1"));
    Camera1 = exibir->addAction(QString());
    Camera1->setObjectName(QStringLiteral("Camera1"));
    Camera1->setCheckable(true);
    // a group that may stay empty: its member shows a radio bullet
    auto* grupo = new QActionGroup(this);
    // Under the default Exclusive policy a click could not uncheck Camera1 once it was checked,
    // since the group would always keep one member on.
    grupo->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    grupo->addAction(Camera1);
    AoVivo->Monta(exibir);
    Doca->Monta(exibir);
    Auxilios->MontaPerspectiva(exibir);
    Leitura->Monta(exibir);
    connect(Leitura->ValoresCompletos1, &QAction::toggled, FolhaSuperficie,
            &TFolhaSuperficie::DefineCompletos);
    CameraDigitada->MontaPredefinidas(exibir);
    Ampliacao->Monta(exibir, this);
    Navegacao->Monta(exibir);
    Auxilios->MontaAuxilios(exibir);
    MontaIdioma(exibir);
    Exercicios->Monta(menuBar(), {Arquivo1, Editar->Editar1}, {Sair1});
    Ajuda->Monta(menuBar());
    // Comes last because the list copies the action pointers of several parts as they are at this
    // moment.
    MenuVisao->Monta(SpeedButton1, {Camera1, nullptr, Auxilios->PerspectivaTotal1,
                                    Auxilios->RedeControle1, Auxilios->RotulosPontos1,
                                    Auxilios->Construcao1, nullptr, Ampliacao->AmpliacaoMais1,
                                    Ampliacao->AmpliacaoMenos1, Ampliacao->Ampliacao100,
                                    Navegacao->Centralizar1, nullptr, Arquivos->ExportarImagem1});
}

void TPrincipal::MontaStatus() {
    Status = new QStatusBar(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setSizeGripEnabled(false);
    // This height is counted in the 545 of MontaLayout; change both together.
    Status->setFixedHeight(19);
    for (int i = 0; i < 4; ++i) {
        // The first three panels show a coordinate each, centred in 50 px. The fourth is the
        // special label for messages, and its stretch of 1 gives it the width the others leave.
        auto* p = i < 3 ? new QLabel(Status) : CriaPainelMensagens(Status);
        p->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i < 3) {
            p->setAlignment(Qt::AlignCenter);
            p->setFixedWidth(50);
            Status->addWidget(p);
        } else {
            p->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            Status->addWidget(p, 1);
        }
        StatusPanels[i] = p;
    }
    setStatusBar(Status);
    // Once the bar is laid out the coordinate panels keep their height as well as their width:
    // a new coordinate then asks for no new layout of the window, which would repaint all of
    // it at each step of a bar.
    Filtra(Status, Status, [this](QEvent* e) {
        // The work is queued because the event arrives before the bar has laid itself out; read at
        // once, the heights would still be the old ones.
        if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show)
            QMetaObject::invokeMethod(
                Status,
                [this] {
                    // Fixing a height asks for a layout again, which brings this code back.
                    // Comparing with the minimum ends the round: a panel laid out at 17 with a
                    // minimum of 0 is fixed at 17, and the next pass finds both equal and does
                    // nothing. Panels that are hidden or have no height yet wait for a later
                    // event.
                    for (int i = 0; i < 3; ++i)
                        if (QLabel* p = StatusPanels[i]; p->isVisible() && p->height() > 0 &&
                                                        p->minimumHeight() != p->height())
                            p->setFixedHeight(p->height());
                },
                Qt::QueuedConnection);
        return false;
    });
}

void TPrincipal::MontaCamPanel() {
    QWidget* p = CamPanel;
    Cabecalho(p, "Label4");
    auto* estilo = new TEstiloBarra;
    // The one style serves all three bars, so it belongs to the window and not to one of them.
    estilo->setParent(this);
    LetraBarra(p, "LTrackX", "X", {28, 25, 7, 13});
    TrackBarX = BarraCamera(p, "TrackBarX", {0, 38, 79, 18}, estilo);
    LetraBarra(p, "LTrackY", "Y", {31, 60, 7, 13});
    TrackBarY = BarraCamera(p, "TrackBarY", {0, 71, 79, 20}, estilo);
    LetraBarra(p, "LTrackZ", "Z", {31, 95, 7, 13});
    TrackBarZ = BarraCamera(p, "TrackBarZ", {0, 108, 79, 20}, estilo);
    SpeedButton1 = CriaBotaoRapido(p, "SpeedButton1", QString(), {6, 130, 70, 21});

    const TEstiloTexto marinho = Negrito("MS Sans Serif", 13, CorMarinho);
    const TEstiloTexto marrom = Negrito("MS Sans Serif", 13, CorMarrom);
    CriaLegenda(p, "SelLabel", {8, 160, 45, 16}, &marinho);
    SelCoord = CriaRotulo(p, "SelCoord", QStringLiteral("[i,j]"), {48, 160, 23, 16}, &marinho);
    CriaRotulo(p, "SelLabelX", QStringLiteral("X"), {12, 183, 10, 16}, &marrom);
    CriaRotulo(p, "SelLabelY", QStringLiteral("Y"), {12, 199, 11, 16}, &marrom);
    CriaRotulo(p, "SelLabelZ", QStringLiteral("Z"), {12, 216, 10, 16}, &marrom);
    // The three edits are 21 px high but start only 16 and 17 px apart, so each covers the bottom
    // edge of the one before: the first ends at 205 and the second starts at 200. The one made
    // later lies on top.
    PtControleX = CriaEdit(p, "PtControleX", {28, 184, 45, 21});
    PtControleY = CriaEdit(p, "PtControleY", {28, 200, 45, 21});
    PtControleZ = CriaEdit(p, "PtControleZ", {28, 217, 45, 21});
    SpBtSel = CriaBotaoRapido(p, "SpBtSel", QString(), {8, 240, 65, 22});
    SpBtSel->setAutoRaise(true);
    SpBtSel->setCursor(Qt::PointingHandCursor);

    // The keyboard order is Y, X, Z and then the three edits, not the order of creation. Each call
    // places its second control after its first, so the calls must follow the chain from its
    // start.
    QWidget::setTabOrder(TrackBarY, TrackBarX);
    QWidget::setTabOrder(TrackBarX, TrackBarZ);
    QWidget::setTabOrder(TrackBarZ, PtControleX);
    QWidget::setTabOrder(PtControleX, PtControleY);
    QWidget::setTabOrder(PtControleY, PtControleZ);
}

void TPrincipal::MontaCPanel() {
    QWidget* p = CPanel;
    PaintBox1 = new TCaixaPintura(p, "PaintBox1", {10, 97, 34, 128});
    PaintBox1->setCursor(Qt::PointingHandCursor);
    PaintBox2 = new TCaixaPintura(p, "PaintBox2", {43, 97, 9, 128});
    PaintBox2->setCursor(Qt::PointingHandCursor);
    CorAux = new TForma(p, "CorAux", {33, 83, 32, 11}, CorBranca);
    Cabecalho(p, "LCores");
    // Made after PaintBox2 and so above it: it covers y 96 and 97, and the grey column starts at
    // 97.
    Preto = new TForma(p, "Preto", {44, 96, 8, 2}, CorPreta);
    CriaLegenda(p, "Label2", {10, 80, 19, 13});
    Panel4 = CriaPainel(p, "Panel4", {9, 20, 49, 57}, TChanfro::Rebaixado);
    MontaPanel4();
}

// Two overlapping pairs, each a button with a colour square set 2 px inside it: 29 px less 2 on
// either side leaves 25. The order of creation is the stacking order: each square must follow its
// button, and the front pair must follow the background pair to lie over it.
void TPrincipal::MontaPanel4() {
    QWidget* p = Panel4;
    FundoBt = CriaBotaoRapido(p, "FundoBt", QString(), {11, 20, 29, 29});
    FundoShp = new TForma(p, "FundoShp", {13, 22, 25, 25}, CorPrata);
    FrenteBt = CriaBotaoRapido(p, "FrenteBt", QString(), {4, 8, 29, 29});
    FrenteShp = new TForma(p, "FrenteShp", {6, 10, 25, 25}, CorAzul);
}
