#include "ui/outside/vista_externa.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <exception>

#include "render/canvas/canvas_raster.h"

namespace {

constexpr double GrausPorPixel = 0.5, GrausPorTecla = 5, FatorPorPasso = 0.9;

}  // namespace

TVisaoExterna::TVisaoExterna(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("VisaoExterna"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 120);
    setCursor(Qt::OpenHandCursor);
    Retraduz();
}

void TVisaoExterna::Retraduz() {
    setAccessibleName(tr("Vista externa"));
    setToolTip(
        tr("Arraste para girar, use a roda para aproximar ou afastar, "
           "clique duas vezes para voltar ao início"));
}

TVisaoExterna::~TVisaoExterna() = default;

const QImage* TVisaoExterna::Imagem() const {
    return tela_ ? &tela_->Imagem() : nullptr;
}

void TVisaoExterna::DefineOrbita(const TOrbita& orbita) {
    orbita_ = orbita;
    Redesenha();
}

void TVisaoExterna::Redesenha() {
    if (!isVisible() || !Desenha) return;
    if (!tela_ || tela_->Imagem().size() != size())
        tela_ = std::make_unique<CanvasRaster>(std::max(1, width()), std::max(1, height()));
    Desenha(*tela_, {tela_->Imagem().width(), tela_->Imagem().height()}, orbita_);
    update();
}

void TVisaoExterna::paintEvent(QPaintEvent*) {
    if (!tela_) return;
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    pintor.drawImage(QPoint(0, 0), tela_->Imagem());
}

void TVisaoExterna::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Redesenha();
}

void TVisaoExterna::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    Redesenha();
}

void TVisaoExterna::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return;
    arrasto_ = evento->position();
    setCursor(Qt::ClosedHandCursor);
}

void TVisaoExterna::mouseMoveEvent(QMouseEvent* evento) {
    if (!arrasto_ || !(evento->buttons() & Qt::LeftButton)) return;
    const QPointF d = evento->position() - *arrasto_;
    arrasto_ = evento->position();
    DefineOrbita(Gira(orbita_, -d.x() * GrausPorPixel, d.y() * GrausPorPixel));
}

void TVisaoExterna::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return;
    arrasto_.reset();
    setCursor(Qt::OpenHandCursor);
}

void TVisaoExterna::mouseDoubleClickEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) DefineOrbita(TOrbita{});
}

void TVisaoExterna::wheelEvent(QWheelEvent* evento) {
    // whole notches of 120, whatever pieces a touchpad reports them in
    rodaAcumulada_ += evento->angleDelta().y();
    const double passos = std::trunc(rodaAcumulada_ / 120);
    rodaAcumulada_ -= passos * 120;
    if (passos != 0) DefineOrbita(Aproxima(orbita_, std::pow(FatorPorPasso, passos)));
    evento->accept();
}

void TVisaoExterna::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
        case Qt::Key_Left:
            DefineOrbita(Gira(orbita_, GrausPorTecla, 0));
            break;
        case Qt::Key_Right:
            DefineOrbita(Gira(orbita_, -GrausPorTecla, 0));
            break;
        case Qt::Key_Up:
            DefineOrbita(Gira(orbita_, 0, GrausPorTecla));
            break;
        case Qt::Key_Down:
            DefineOrbita(Gira(orbita_, 0, -GrausPorTecla));
            break;
        case Qt::Key_Plus:
            DefineOrbita(Aproxima(orbita_, FatorPorPasso));
            break;
        case Qt::Key_Minus:
            DefineOrbita(Aproxima(orbita_, 1 / FatorPorPasso));
            break;
        case Qt::Key_Home:
            DefineOrbita(TOrbita{});
            break;
        default:
            QWidget::keyPressEvent(evento);
    }
}

TVistaExterna::TVistaExterna(QWidget* pai, const TCena& cena, std::function<TTamanho()> janela)
    : QDockWidget(pai), cena_(cena), janela_(std::move(janela)) {
    setObjectName(QStringLiteral("VistaExterna"));
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    Visao = new TVisaoExterna(this);
    Visao->Desenha = [this](Canvas& tela, TTamanho visao, const TOrbita& orbita) {
        Desenha(tela, visao, orbita);
    };
    setWidget(Visao);
    resize(520, 380);
    Retraduz();
}

void TVistaExterna::Retraduz() {
    setWindowTitle(tr("Vista externa"));
    Visao->Retraduz();
}

void TVistaExterna::DefineCamera(const TVetor& camera, const TVetor& ponto) {
    camera_ = {camera, ponto};
}

void TVistaExterna::Atualiza() {
    Visao->Redesenha();
}

void TVistaExterna::Desenha(Canvas& tela, TTamanho visao, const TOrbita& orbita) const {
    const TVetor& camera = camera_ ? camera_->first : cena_.PosCamera;
    const TVetor& ponto = camera_ ? camera_->second : cena_.PontoVisao;
    try {
        DesenhaVistaExterna(tela, visao, orbita, cena_, CameraMundo(camera, ponto), janela_());
    } catch (const std::exception&) {
        // nothing to report here: the main view shows the same scene and its errors
    }
}

void TVistaExterna::showEvent(QShowEvent* evento) {
    QDockWidget::showEvent(evento);
    if (colocada_ || !isFloating() || !parentWidget()) return;
    colocada_ = true;
    // beside the main window where the screen has room, else over its right-hand side
    const QRect janela = parentWidget()->window()->frameGeometry();
    const QScreen* tela = parentWidget()->screen();
    const QRect livre = tela ? tela->availableGeometry() : QRect();
    QPoint lugar(janela.right() + 8, janela.top());
    if (!livre.isNull() && lugar.x() + width() > livre.right()) {
        lugar.setX(janela.left() - width() - 8);
        if (lugar.x() < livre.left()) lugar = {janela.right() - width() - 8, janela.top() + 60};
    }
    move(lugar);
}
