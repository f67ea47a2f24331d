/*
 * Adds to three sliders a long keyboard step and a tooltip with the position. A filter on each bar
 * takes the key presses that the key table maps to a step and moves the slider through
 * setSliderPosition. With tracking on, that raises actionTriggered, as mouse moves do, and its
 * handler shows the tooltip.
 */
#include "ui/camera/barras_camera.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSlider>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "ui/access/teclas.h"

namespace {

constexpr int PassoLongo = 100;
constexpr int Polegar = 15;  // the bars' thumb length

class TFiltroBarra : public QObject {
  public:
    // The bar is both parent and target, so the filter goes with it and barra_ cannot outlive it.
    explicit TFiltroBarra(QSlider* barra) : QObject(barra), barra_(barra) {}

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(evento);
        int sentido = 0;
        switch (AcaoDaTecla(TParteTeclas::Barras, k->key(), k->modifiers())) {
            case TAcaoTecla::BarraMais:
                sentido = 1;
                break;
            case TAcaoTecla::BarraMenos:
                sentido = -1;
                break;
            default:
                return false;
        }
        // In a right-to-left layout Left raises the value; Up and Down keep their sense.
        if (barra_->isRightToLeft() && (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right))
            sentido = -sentido;
        // setValue would not raise actionTriggered, so no tooltip would follow. The clamp shortens
        // the last step: from 950 with a maximum of 1000 it stops at 1000.
        barra_->setSliderPosition(std::clamp(barra_->value() + sentido * PassoLongo,
                                             barra_->minimum(), barra_->maximum()));
        return true;
    }

  private:
    QSlider* barra_;
};

void MostraValor(QSlider* barra, const char* eixo) {
    const int posicao = barra->sliderPosition();
    // The thumb's centre travels over the width less one thumb: 215 pixels wide, range 0 to 1000,
    // position 500 gives 100 + 7 = 107.
    const int x =
        QStyle::sliderPositionFromValue(barra->minimum(), barra->maximum(), posicao,
                                        barra->width() - Polegar, barra->invertedAppearance()) +
        Polegar / 2;
    const QString texto = QStringLiteral("%1: %2").arg(QLatin1String(eixo)).arg(posicao);
    QToolTip::showText(barra->mapToGlobal(QPoint(x, barra->height())), texto, barra);
}

}  // namespace

void MontaBarrasCamera(QSlider* x, QSlider* y, QSlider* z) {
    const std::pair<QSlider*, const char*> barras[] = {{x, "X"}, {y, "Y"}, {z, "Z"}};
    for (const auto& [barra, eixo] : barras) {
        barra->installEventFilter(new TFiltroBarra(barra));
        // after the position moved, before the value follows: drags, keys, clicks, the wheel
        QObject::connect(barra, &QSlider::actionTriggered, barra,
                         [b = barra, e = eixo] { MostraValor(b, e); });
    }
}
