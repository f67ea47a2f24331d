/*
 * Draws an image held elsewhere in the centre of the widget and passes presses, clicks and keys on
 * through callbacks. A press records in clicando_ whether the left button went down, and the
 * release reads that flag to decide on a click.
 */
#include "ui/visao_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/teclado.h"

TVisao::TVisao(QWidget* pai, const char* nome, QRect r) : QWidget(pai) {
    setObjectName(QLatin1String(nome));
    setGeometry(r);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TVisao::paintEvent(QPaintEvent*) {
    if (!imagem_) return;
    QPainter pintor(this);
    // An image larger than the view gets a negative corner and is cropped on both sides: 300
    // pixels of view and 400 of image give -50.
    pintor.drawImage(QPoint((width() - imagem_->width()) / 2, (height() - imagem_->height()) / 2),
                     *imagem_);
    if (FocoVisivel(this)) DesenhaFoco(pintor, this);
}

void TVisao::mousePressEvent(QMouseEvent* evento) {
    clicando_ = evento->button() == Qt::LeftButton;
    const QPoint p = evento->position().toPoint();
    if (MouseDown) MouseDown(evento->button(), p.x(), p.y());
}

void TVisao::mouseDoubleClickEvent(QMouseEvent* evento) {
    mousePressEvent(evento);
    // Undoes what the press handler just set, so the second release of a double click raises no
    // second Click.
    clicando_ = false;
}

void TVisao::mouseReleaseEvent(QMouseEvent* evento) {
    const bool clique = clicando_ && evento->button() == Qt::LeftButton &&
                        rect().contains(evento->position().toPoint());
    if (evento->button() == Qt::LeftButton) clicando_ = false;
    if (clique && Click) Click();
}

void TVisao::keyPressEvent(QKeyEvent* evento) {
    if (evento->modifiers() == Qt::NoModifier || evento->modifiers() == Qt::KeypadModifier) {
        if (KeyDown && KeyDown(evento->key())) {
            MostraFocoDoTeclado(this);
            return;
        }
    }
    QWidget::keyPressEvent(evento);
}

void TVisao::focusInEvent(QFocusEvent* evento) {
    QWidget::focusInEvent(evento);
    update();
}

void TVisao::focusOutEvent(QFocusEvent* evento) {
    QWidget::focusOutEvent(evento);
    update();
}
