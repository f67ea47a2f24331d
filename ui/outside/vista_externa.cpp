/*
 * Draws the scene from outside into a raster image, and docks, floats and places the widget that
 * shows it. Gestures, wheel and keys lead to a new orbit, and each new orbit asks for a redraw,
 * which records the drawing calls and replays them onto the image only when they differ from the
 * last ones. The inner view knows no scene: the dock hands it functions that draw, frame and tell
 * the projection. While framing is on, a redraw works the orbit out again; setting an orbit
 * directly turns framing off. The dock's place and width are kept in the settings.
 */
#include "ui/outside/vista_externa.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <exception>

#include "document/exporta_externa.h"
#include "geometry/erros.h"
#include "language/configuracao.h"
#include "render/canvas/canvas_gravado.h"
#include "render/canvas/canvas_raster.h"
#include "render/outside/imagem_plano.h"
#include "render/outside/passo_plano.h"
#include "render/tela.h"
#include "ui/access/teclas.h"
#include "ui/outside/lugar_solta.h"
#include "ui/view/copia_imagem.h"
#include "ui/view/lugar_janela.h"

namespace {

// The angle per pixel counts logical pixels, so a drag of 100 turns the view 50 degrees at
// whatever screen scale. Two wheel notches multiply by 0.9 twice, giving 0.81.
constexpr double GrausPorPixel = 0.5, GrausPorTecla = 5, FatorPorPasso = 0.9;
constexpr int LarguraPadrao = 440;

const QString ChaveLugar = QStringLiteral("vistaExterna/lugar");
const QString ChaveGeometria = QStringLiteral("vistaExterna/geometria");
const QString ChaveLargura = QStringLiteral("vistaExterna/largura");

}  // namespace

TVisaoExterna::TVisaoExterna(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("VisaoExterna"));
    // The keys below reach the view only while it has the focus; this lets it take it by click as
    // well as by Tab.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 120);
    // the paint covers the whole view: the dock under it is not painted first
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::OpenHandCursor);
    Enquadrar1 = new QAction(this);
    Enquadrar1->setObjectName(QStringLiteral("Enquadrar1"));
    // F is taken by the view's own key handling; the menu only shows it
    Enquadrar1->setShortcut(QKeySequence(Qt::Key_F));
    Enquadrar1->setShortcutContext(Qt::WidgetShortcut);
    connect(Enquadrar1, &QAction::triggered, this, [this] { Enquadra(); });
    ExportarExterna1 = new QAction(this);
    ExportarExterna1->setObjectName(QStringLiteral("ExportarExterna1"));
    Retraduz();
}

void TVisaoExterna::Retraduz() {
    setAccessibleName(tr("Vista externa"));
    setToolTip(
        tr("Arraste para girar, arraste a câmera para movê-la, o botão do meio ou Shift + "
           "arrastar desloca, a roda aproxima ou afasta em torno do ponteiro, clique duas vezes "
           "para voltar ao início, F para enquadrar; o menu de contexto exporta a imagem"));
    Enquadrar1->setText(tr("&Enquadrar"));
    ExportarExterna1->setText(tr("E&xportar imagem…"));
}

// Defined where the canvas types are complete, as unique_ptr needs them to be to delete what it
// holds.
TVisaoExterna::~TVisaoExterna() = default;

const QImage* TVisaoExterna::Imagem() const {
    return tela_ ? &tela_->Imagem() : nullptr;
}

// The size in image pixels, at least 1 by 1 so that a canvas can be made: at a ratio of 1.5, a
// view 301 wide gives 451.5, rounded to 452.
TTamanho TVisaoExterna::Tamanho() const {
    const double razao = devicePixelRatioF();
    const int largura = std::max(1, static_cast<int>(std::lround(width() * razao)));
    const int altura = std::max(1, static_cast<int>(std::lround(height() * razao)));
    return {largura, altura, razao, razao};
}

// Ends the automatic framing even when given the orbit already in use; the camera drag relies on
// that to hold the view still.
void TVisaoExterna::DefineOrbita(const TOrbita& orbita) {
    orbita_ = orbita;
    enquadrando_ = false;
    Redesenha();
}

void TVisaoExterna::Enquadra() {
    enquadrando_ = true;
    Redesenha();
}

void TVisaoExterna::Volta() {
    // the first angles, framed again
    orbita_ = TOrbita{};
    Enquadra();
}

void TVisaoExterna::Redesenha() {
    // A redraw asked for while hidden is dropped, and showEvent makes up for it.
    if (!isVisible() || !Desenha) return;
    const TTamanho t = Tamanho();
    if (!tela_ || tela_->Imagem().width() != t.Largura || tela_->Imagem().height() != t.Altura ||
        tela_->Imagem().devicePixelRatio() != t.Razao) {
        tela_ = std::make_unique<CanvasRaster>(t.Largura, t.Altura, t.Razao);
        tela_->DefineLarguraLinha(LarguraLinha(t));
        // The new image is blank, so the old calls must not count as shown: equal calls would end
        // the redraw early and leave it blank.
        mostradas_.reset();
    }
    // The framed orbit replaces the stored one, so a turn or a pan that ends the framing goes on
    // from what is on the screen.
    if (enquadrando_ && Enquadramento) orbita_ = Enquadramento(orbita_, t);
    // The calls first: most steps change the picture, but a step that changes nothing shown
    // here (the same camera pressed again) makes the same calls, and the picture stands.
    auto chamadas = std::make_unique<CanvasGravado>(vazio_, t.Largura, t.Altura);
    chamadas->DefineLarguraLinha(LarguraLinha(t));
    Desenha(*chamadas, t, orbita_);
    if (mostradas_ && chamadas->MesmasChamadas(*mostradas_)) return;
    const bool nova = !mostradas_;
    chamadas->Reproduz(*tela_);
    mostradas_ = std::move(chamadas);
    // painted again where the pixels may have changed: what this picture or the last one drew
    const QRegion alterada = tela_->TomaAlterada();
    // A new image replaces all of the old one, so updating only what was drawn on it would leave
    // old pixels on the screen.
    if (nova)
        update();
    else
        update(RegiaoNaVisao(alterada, tela_->Imagem().devicePixelRatio(), QPoint(0, 0)));
}

void TVisaoExterna::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    if (!tela_) {
        pintor.fillRect(rect(), palette().window());  // what the dock would show
        return;
    }
    const QImage& imagem = tela_->Imagem();
    // white only where the image does not reach: it covers the view but while a resize waits
    const QSizeF cobre = imagem.deviceIndependentSize();
    // Rounded down, so a column the image only partly reaches is filled as well: 451 image pixels
    // at a ratio of 1.5 cover 300.67, and column 300 gets white before the image goes over it. The
    // widget is marked opaque, so nothing else would fill it.
    const QRect coberto(0, 0, static_cast<int>(std::floor(cobre.width())),
                        static_cast<int>(std::floor(cobre.height())));
    const QRegion fora = QRegion(rect()) - coberto;
    for (const QRect& r : fora) pintor.fillRect(r, Qt::white);
    if (!CopiaDireta(pintor, imagem, QPoint(0, 0), evento->region()))
        pintor.drawImage(QPoint(0, 0), imagem);
}

void TVisaoExterna::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Redesenha();
}

void TVisaoExterna::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    Redesenha();
}

// Takes image pixels, and moves the target in the plane through it that PassoNoPlano works in.
// With no step to be had, the orbit and the framing stay as they are.
void TVisaoExterna::Desloca(double dx, double dy) {
    const bool persp = Perspectiva && Perspectiva();
    const std::optional<TPonto> passo =
        PassoNoPlano(orbita_, Tamanho(), orbita_.Alvo, persp, dx, dy);
    if (!passo) return;
    TOrbita o = orbita_;
    // the target goes the other way: the view follows it
    o.Alvo = {o.Alvo.x - passo->x, o.Alvo.y - passo->y, o.Alvo.z - passo->z};
    DefineOrbita(o);
}

void TVisaoExterna::mousePressEvent(QMouseEvent* evento) {
    const bool desloca =
        evento->button() == Qt::MiddleButton ||
        (evento->button() == Qt::LeftButton && (evento->modifiers() & Qt::ShiftModifier));
    // One gesture at a time: while a turn or a pan is on, another button does not take over.
    if (desloca && !arrasto_ && !deslocamento_) {
        deslocamento_ = evento->position();
        // A pan may start with the middle button or with Shift and the left one; only the release
        // of the same button ends it.
        botaoDeslocamento_ = evento->button();
        setCursor(Qt::SizeAllCursor);
        return;
    }
    if (evento->button() != Qt::LeftButton || deslocamento_) return;
    arrasto_ = evento->position();
    setCursor(Qt::ClosedHandCursor);
}

void TVisaoExterna::mouseMoveEvent(QMouseEvent* evento) {
    if (deslocamento_) {
        // Scaled because the pan works in image pixels; the turn below takes logical ones.
        const QPointF d = (evento->position() - *deslocamento_) * devicePixelRatioF();
        deslocamento_ = evento->position();
        if (!d.isNull()) Desloca(d.x(), d.y());
        return;
    }
    // Moves without the left button held do not turn the view, even if its release never arrived
    // here.
    if (!arrasto_ || !(evento->buttons() & Qt::LeftButton)) return;
    const QPointF d = evento->position() - *arrasto_;
    arrasto_ = evento->position();
    if (d.isNull()) return;
    // A drag of 10 right and 4 down asks for a turn of -5 and 2 degrees.
    DefineOrbita(Gira(orbita_, -d.x() * GrausPorPixel, d.y() * GrausPorPixel));
}

void TVisaoExterna::mouseReleaseEvent(QMouseEvent* evento) {
    if (deslocamento_) {
        if (evento->button() != botaoDeslocamento_) return;
        deslocamento_.reset();
        setCursor(Qt::OpenHandCursor);
        return;
    }
    if (evento->button() != Qt::LeftButton) return;
    arrasto_.reset();
    setCursor(Qt::OpenHandCursor);
}

// The event is not handed to the base class, whose handler would treat it as a press; so moving on
// with the button still down does not turn the view just reset.
void TVisaoExterna::mouseDoubleClickEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) Volta();
}

void TVisaoExterna::wheelEvent(QWheelEvent* evento) {
    // whole notches of 120, whatever pieces a touchpad reports them in
    rodaAcumulada_ += evento->angleDelta().y();
    // Three reports of 50 add up to 150: one notch, with 30 kept for later. Truncating works the
    // same both ways, so -50 waits for more instead of counting as a notch.
    const double passos = std::trunc(rodaAcumulada_ / 120);
    rodaAcumulada_ -= passos * 120;
    if (passos != 0) {
        // about the pointer: the point of the target's plane under it stays there
        TOrbita nova = Aproxima(orbita_, std::pow(FatorPorPasso, passos));
        const TTamanho t = Tamanho();
        const QPointF p = evento->position() * devicePixelRatioF();
        const double qx = p.x() - t.Largura / 2, qy = p.y() - t.Altura / 2;
        const bool persp = Perspectiva && Perspectiva();
        // Both steps run from the target to the point under the pointer, before and after the
        // zoom. If that is 10 before and 9 after, the target moves by 1, and 1 + 9 lands on the
        // same point. Where either step cannot be had, the zoom is still applied, without this
        // correction.
        const std::optional<TPonto> antes = PassoNoPlano(orbita_, t, orbita_.Alvo, persp, qx, qy);
        const std::optional<TPonto> depois = PassoNoPlano(nova, t, nova.Alvo, persp, qx, qy);
        if (antes && depois)
            nova.Alvo = {nova.Alvo.x + antes->x - depois->x, nova.Alvo.y + antes->y - depois->y,
                         nova.Alvo.z + antes->z - depois->z};
        DefineOrbita(nova);
    }
    evento->accept();
}

void TVisaoExterna::keyPressEvent(QKeyEvent* evento) {
    switch (AcaoDaTecla(TParteTeclas::VistaExterna, evento->key(), evento->modifiers())) {
        case TAcaoTecla::GiraEsquerda:
            DefineOrbita(Gira(orbita_, GrausPorTecla, 0));
            break;
        case TAcaoTecla::GiraDireita:
            DefineOrbita(Gira(orbita_, -GrausPorTecla, 0));
            break;
        case TAcaoTecla::GiraAcima:
            DefineOrbita(Gira(orbita_, 0, GrausPorTecla));
            break;
        case TAcaoTecla::GiraAbaixo:
            DefineOrbita(Gira(orbita_, 0, -GrausPorTecla));
            break;
        case TAcaoTecla::Aproxima:
            DefineOrbita(Aproxima(orbita_, FatorPorPasso));
            break;
        case TAcaoTecla::Afasta:
            // The inverse factor, so one step away undoes one step closer.
            DefineOrbita(Aproxima(orbita_, 1 / FatorPorPasso));
            break;
        case TAcaoTecla::AngulosIniciais:
            Volta();
            break;
        case TAcaoTecla::Enquadra:
            Enquadra();
            break;
        default:
            // The base class ignores the key, which lets it go on to the parent widgets.
            QWidget::keyPressEvent(evento);
    }
}

// The two actions of the view itself are not in actions(), so naming them here does not list them
// twice.
void TVisaoExterna::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu menu(this);
    menu.addAction(Enquadrar1);
    menu.addAction(ExportarExterna1);
    // and what its dock gives it while it can be taken
    for (QAction* a : actions())
        if (a->isEnabled()) menu.addAction(a);
    menu.exec(evento->globalPos());
}

TVistaExterna::TVistaExterna(QWidget* pai, const TCena& cena, std::function<TTamanho()> janela,
                             std::function<const CanvasGravado*()> imagem)
    : QDockWidget(pai), cena_(cena), janela_(std::move(janela)), imagem_(std::move(imagem)) {
    setObjectName(QStringLiteral("VistaExterna"));
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    Visao = new TVisaoExterna(this);
    // These functions read the scene, the camera and the main image at each call, so a redraw
    // shows them as they are then, with nothing to pass along when they change.
    Visao->Desenha = [this](Canvas& tela, TTamanho visao, const TOrbita& orbita) {
        // A throw part of the way leaves the calls recorded so far, and Redesenha goes on with
        // those.
        try {
            DesenhaVistaExterna(tela, visao, orbita, cena_, Camera(), janela_(),
                                {imagem_ ? imagem_() : nullptr, &legenda_});
        } catch (const std::exception&) {
            // nothing to report here: the main view shows the same scene and its errors
        }
    };
    Visao->Perspectiva = [this] { return cena_.PerspectivaTotal; };
    Visao->Enquadramento = [this](const TOrbita& orbita, TTamanho visao) {
        const TCameraMundo camera = Camera();
        // The legend's height depends on the ray and on the projection, so it is worked out at
        // each framing, for the framing to take into account.
        const int legenda = AlturaLegenda(visao, TemRaio(cena_, camera), !cena_.PerspectivaTotal);
        try {
            return Enquadra(orbita, cena_, camera, janela_(), visao, legenda);
        } catch (const EErro&) {
            // An orbit that cannot be framed comes back as it was, and the view stays where it is.
            return orbita;
        }
    };
    setWidget(Visao);
    resize(LarguraPadrao, 400);
    AcoplarVistaExterna1 = new QAction(this);
    AcoplarVistaExterna1->setObjectName(QStringLiteral("AcoplarVistaExterna1"));
    AcoplarVistaExterna1->setEnabled(false);
    connect(AcoplarVistaExterna1, &QAction::triggered, this, [this] { setFloating(false); });
    // The action depends on both floating and being shown, and each can change without the other,
    // hence the two signals.
    const auto podeAcoplar = [this] {
        AcoplarVistaExterna1->setEnabled(isFloating() && !isHidden());
    };
    connect(this, &QDockWidget::topLevelChanged, this, podeAcoplar);
    connect(this, &QDockWidget::visibilityChanged, this, podeAcoplar);
    // The view's context menu lists the actions added to it, which is how this one gets there.
    Visao->addAction(AcoplarVistaExterna1);
    // floated again from its dock: wholly on the screen (the first time, beside the window)
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool solta) {
        // The first floating show is placed by showEvent, and Restaura sets the geometry itself;
        // neither may be moved again from here.
        if (!solta || !colocada_ || restaurando_) return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Queued, so it runs once the change to floating is complete; by then the dock may
                // have been docked again, hence the new check.
                if (isFloating()) ColocaSolta(false);
            },
            Qt::QueuedConnection);
    });
    // Last, because it sets the texts of the actions and redraws through the view made above.
    Retraduz();
}

void TVistaExterna::Retraduz() {
    setWindowTitle(tr("Vista externa"));
    AcoplarVistaExterna1->setText(tr("Acoplar vista externa"));
    // Set before Atualiza, since the drawing reads the legend.
    legenda_ = LegendaExterna();
    Visao->Retraduz();
    Atualiza();
}

// Only stores the pair; the picture follows at the next Atualiza.
void TVistaExterna::DefineCamera(const TVetor& camera, const TVetor& ponto) {
    camera_ = {camera, ponto};
}

// Until a camera has been given, the scene's own camera and view point are used.
TCameraMundo TVistaExterna::Camera() const {
    const TVetor& camera = camera_ ? camera_->first : cena_.PosCamera;
    const TVetor& ponto = camera_ ? camera_->second : cena_.PontoVisao;
    return CameraMundo(camera, ponto);
}

void TVistaExterna::Atualiza() {
    Visao->Redesenha();
}

// Frames for the size it is given, into a copy of the orbit, so drawing at another size leaves the
// view on the screen alone. Unlike the view's own drawing, it lets errors through to the caller.
void TVistaExterna::DesenhaEm(Canvas& tela, TTamanho visao) const {
    TOrbita orbita = Visao->Orbita();
    if (Visao->Enquadrando() && Visao->Enquadramento) orbita = Visao->Enquadramento(orbita, visao);
    DesenhaVistaExterna(tela, visao, orbita, cena_, Camera(), janela_(),
                        {imagem_ ? imagem_() : nullptr, &legenda_});
}

// A kept value that is no number converts to 0 and gives the default width, as does one above
// 4000; a kept 500 is used if the dock's minimum allows it.
int TVistaExterna::LarguraDesejada() const {
    const int guardada = LeConfiguracao(ChaveLargura).toInt();
    return guardada >= minimumSizeHint().width() && guardada <= 4000 ? guardada : LarguraPadrao;
}

void TVistaExterna::Restaura(QMainWindow& janela) {
    const QString lugar = LeConfiguracao(ChaveLugar).toString();
    const QRect geometria = LeConfiguracao(ChaveGeometria).toRect();
    if (lugar == QLatin1String("solta") && geometria.isValid()) {
        // floating where it was, if that is still wholly on a screen with its title bar: a
        // place kept from another screen, or written by hand, is no place to open at
        const int titulo = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        // The rectangle is stretched upwards by the title bar before the test: a view at y 20
        // under a bar of 30 would begin at -10, and a screen whose free area starts at 0 does not
        // contain it.
        for (const QScreen* tela : QGuiApplication::screens())
            if (tela->availableGeometry().contains(geometria.adjusted(0, -titulo, 0, 0))) {
                colocada_ = true;  // here, not beside the window
                // Held through setFloating, whose topLevelChanged would otherwise queue a
                // placement over the geometry restored here.
                restaurando_ = true;
                setFloating(true);
                // where the compositor places windows, only its size is the one kept
                if (PlataformaPoeJanelas())
                    setGeometry(geometria);
                else
                    resize(geometria.size());
                restaurando_ = false;
                return;
            }
    }
    // Anything but the left side docks it at the right, including a floating place that no screen
    // holds now.
    const Qt::DockWidgetArea area =
        lugar == QLatin1String("esquerda") ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
    if (janela.dockWidgetArea(this) != area) janela.addDockWidget(area, this);
    setFloating(false);
}

void TVistaExterna::Guarda(bool comLargura) const {
    const auto* janela = qobject_cast<const QMainWindow*>(parentWidget());
    try {
        if (isFloating()) {
            GravaConfiguracao(ChaveLugar, QStringLiteral("solta"));
            // a place the platform does not report is no place to keep
            if (PlataformaPoeJanelas()) GravaConfiguracao(ChaveGeometria, geometry());
        } else {
            // dockWidgetArea takes a pointer to non-const but only looks the dock up, so the cast
            // changes nothing.
            const bool esquerda =
                janela &&
                janela->dockWidgetArea(const_cast<TVistaExterna*>(this)) == Qt::LeftDockWidgetArea;
            GravaConfiguracao(ChaveLugar,
                              esquerda ? QStringLiteral("esquerda") : QStringLiteral("direita"));
            // Only a docked, visible dock has the width worth keeping; while it floats, the last
            // docked width stays in the settings.
            if (comLargura && isVisible()) GravaConfiguracao(ChaveLargura, width());
        }
    } catch (const EErro&) {
        // a settings file that cannot be written only costs the place next time
    }
}

void TVistaExterna::showEvent(QShowEvent* evento) {
    QDockWidget::showEvent(evento);
    if (colocada_ || !isFloating() || !parentWidget()) return;
    // Set even where the platform places windows itself, so the placing beside the window is
    // considered only once.
    colocada_ = true;
    if (!PlataformaPoeJanelas()) return;
    ColocaSolta(true);
}

void TVistaExterna::ColocaSolta(bool aoLado) {
    const QScreen* tela = parentWidget() ? parentWidget()->screen() : screen();
    if (!tela) return;
    // the window system's frame where it has given one, else room for a title bar
    const QRect externo = frameGeometry(), cliente = geometry();
    // The frame's thickness on each side: a frame starting at y 100 around a client area at 130
    // gives a top margin of 30.
    QMargins moldura(cliente.left() - externo.left(), cliente.top() - externo.top(),
                     externo.right() - cliente.right(), externo.bottom() - cliente.bottom());
    if (moldura.isNull())
        moldura.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    // With the frame taken off the free area, what remains is where the client area may lie; that
    // is why both calls below pass a title bar of 0.
    const QRect livre = tela->availableGeometry() - moldura;
    const QSize tamanho = size();
    // The same margins come off the main window's frame, so a view placed beside it starts with
    // its title bar level with the window's.
    const QRect janela = parentWidget()->window()->frameGeometry() - moldura;
    const QRect lugar =
        aoLado ? LugarSolta(janela, livre, tamanho, 0) : DentroDaTela(geometry(), livre, 0);
    if (lugar != geometry()) setGeometry(lugar);
}
