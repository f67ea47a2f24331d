/*
 * Turns the outside view's mouse and key events into moves of the scene's camera. The event filter
 * sees them before the view does: a left press on the marker starts a drag, each mouse move works
 * out a position from that press, and a release, a loss of focus or the undo key ends it. One
 * optional holds the state of the drag, so its presence decides whether an event is swallowed here
 * or goes on to the view's own turning and panning. New positions go out through the track bars
 * and, for the marker, straight to the outside view.
 */
#include "ui/outside/arrasto_camera.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "document/documento_cena.h"
#include "render/outside/passo_plano.h"
#include "render/projecao.h"
#include "render/tela.h"
#include "ui/access/teclas.h"
#include "ui/camera/camera_ao_vivo.h"
#include "ui/outside/vista_externa.h"

namespace {

// Components 1 to 3 are x, y and z; whatever else modelo holds is carried over unchanged.
TVetor Vetor(const TVetor& modelo, const TPonto& p) {
    TVetor v = modelo;
    v[1] = p.x;
    v[2] = p.y;
    v[3] = p.z;
    return v;
}

}  // namespace

TArrastoCamera::TArrastoCamera(TVistaExterna* vista, TDocumentoCena& documento,
                               std::array<QSlider*, 3> barras, QAbstractButton* camera,
                               const TCameraAoVivo& aoVivo, QObject* pai)
    : QObject(pai),
      vista_(vista),
      documento_(documento),
      cena_(documento.Cena()),
      barras_(barras),
      camera_(camera),
      aoVivo_(aoVivo) {
    vista_->Visao->installEventFilter(this);
}

bool TArrastoCamera::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != vista_->Visao) return false;
    // Event positions are in logical pixels and the projection in image pixels: at a ratio of 1.5,
    // a press at (100, 40) is taken as (150, 60).
    const qreal razao = vista_->Visao->devicePixelRatioF();
    switch (evento->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(evento);
            // A second button pressed during the drag is swallowed, or the view would start a pan
            // of its own under it.
            if (Ativo()) return true;
            if (m->button() != Qt::LeftButton || m->modifiers() != Qt::NoModifier) return false;
            return Inicia(m->position() * razao);
        }
        case QEvent::MouseMove:
            if (!Ativo()) return false;
            Move(static_cast<QMouseEvent*>(evento)->position() * razao);
            return true;
        case QEvent::MouseButtonRelease:
            if (!Ativo()) return false;
            if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) Solta();
            return true;
        // Let through during a drag, this would send the view back to its first angles.
        case QEvent::MouseButtonDblClick:
            return Ativo();
        case QEvent::KeyPress:
            if (!Ativo() ||
                AcaoDaTecla(TParteTeclas::ArrastoCamera, static_cast<QKeyEvent*>(evento)->key(),
                            static_cast<QKeyEvent*>(evento)->modifiers()) !=
                    TAcaoTecla::DesfazArrasto)
                return false;
            Cancela();
            return true;
        case QEvent::FocusOut:
            // the drag ends where it is, as at a release
            if (Ativo()) Solta();
            return false;
        default:
            return false;
    }
}

bool TArrastoCamera::Inicia(QPointF ponto) {
    TVisaoExterna* visao = vista_->Visao;
    const TCameraMundo camera = vista_->Camera();
    const TTamanho t = visao->Tamanho();
    std::optional<TPixel> marcador;
    try {
        marcador = PixelColocado(camera.Posicao, MatrizOrbita(visao->Orbita(), t), t,
                                 cena_.PerspectivaTotal);
    } catch (const std::exception&) {
        // With no marker to take hold of, the press goes on to the view, which turns instead.
        return false;
    }
    // on the marker, or within a few pixels of it
    const double alcance = static_cast<double>(Escalado(t, 6));
    // The reach is a square: with 6 pixels of it, a press 5 right and 5 below is a hit, and one 7
    // right is a miss.
    if (!marcador || std::abs(static_cast<double>(marcador->x) - ponto.x()) > alcance ||
        std::abs(static_cast<double>(marcador->y) - ponto.y()) > alcance)
        return false;
    inicio_ = TInicio{{barras_[0]->value(), barras_[1]->value(), barras_[2]->value()},
                      {cena_.PosCamera[1], cena_.PosCamera[2], cena_.PosCamera[3]},
                      camera.Posicao,
                      camera.PontoVisao,
                      ponto};
    // Stays false for a plain click on the marker, so that its release does not press the camera
    // button.
    moveu_ = false;
    // the framing stays as it is while the camera moves, or the view would move under the hand
    visao->DefineOrbita(visao->Orbita());
    visao->setCursor(Qt::SizeAllCursor);
    return true;
}

void TArrastoCamera::Move(QPointF ponto) {
    const TVisaoExterna* visao = vista_->Visao;
    // Measured from the press, not from the last move, so rounding does not pile up: three moves
    // worth 0.4 each reach 1.2 and the bar goes to 1, where rounding each step would leave it at
    // 0.
    const QPointF d = ponto - inicio_->Pixel;
    const std::optional<TPonto> passo = PassoNoPlano(
        visao->Orbita(), visao->Tamanho(), inicio_->Camera, cena_.PerspectivaTotal, d.x(), d.y());
    if (!passo) return;
    const double nova[3] = {inicio_->Camera.x + passo->x, inicio_->Camera.y + passo->y,
                            inicio_->Camera.z + passo->z};
    std::array<int, 3> barras{};
    for (int k = 0; k < 3; ++k) {
        // Held to the range while still a double, since casting a value too large for an int is
        // undefined. On a bar ending at 100, 103.6 rounds to 104 and becomes 100.
        const double v = std::clamp(std::nearbyint(nova[k]), double(barras_[k]->minimum()),
                                    double(barras_[k]->maximum()));
        barras[k] = static_cast<int>(v);
    }
    moveu_ = true;
    PoeCamera(barras);
}

// Reads the view point from inicio_, so it may be called only while a drag is on.
void TArrastoCamera::PoeCamera(const std::array<int, 3>& camera) {
    // each bar as the hand moves it: the camera follows, live when so asked
    for (int k = 0; k < 3; ++k) barras_[k]->setValue(camera[k]);
    // the marker follows the bars; a live redraw will say the same
    vista_->DefineCamera(
        Vetor(cena_.PosCamera, {double(camera[0]), double(camera[1]), double(camera[2])}),
        Vetor(cena_.PontoVisao, inicio_->Ponto));
    vista_->Atualiza();
}

void TArrastoCamera::Solta() {
    const bool moveu = moveu_;
    // Emptied before the click below, so whatever the click sets off finds no drag active.
    inicio_.reset();
    vista_->Visao->setCursor(Qt::OpenHandCursor);
    if (moveu && !aoVivo_.AtualizarAoMover1->isChecked()) camera_->click();
}

void TArrastoCamera::Cancela() {
    if (!inicio_) return;
    const TInicio inicio = *inicio_;
    PoeCamera(inicio.Barras);
    // After the bars, which hold whole numbers only: a camera at 2.5 would not come back from
    // them.
    documento_.DefineCamera(1, inicio.Documento.x);
    documento_.DefineCamera(2, inicio.Documento.y);
    documento_.DefineCamera(3, inicio.Documento.z);
    // Replaces the marker PoeCamera has just put at the bars' values with the camera that was
    // drawn at the press.
    vista_->DefineCamera(Vetor(cena_.PosCamera, inicio.Camera),
                         Vetor(cena_.PontoVisao, inicio.Ponto));
    vista_->Atualiza();
    inicio_.reset();
    vista_->Visao->setCursor(Qt::OpenHandCursor);
}
