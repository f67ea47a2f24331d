/*
 * Shows a retained image centred in the widget and turns pointer and key events into signals and
 * the KeyDown callback. Changed regions come in image pixels, go through NaVisao into view pixels,
 * and reach paintEvent as the region to copy. The opaque attribute depends on the image's size and
 * on the view's, so DefineImagem and resizeEvent both work it out again. The mouse handlers share
 * clicando_, which tells a release whether it ends a click.
 */
#include "ui/view/visao_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/access/teclado.h"
#include "ui/view/copia_imagem.h"

TVisao::TVisao(QWidget* pai, const char* nome, QRect r) : QWidget(pai) {
    setObjectName(QLatin1String(nome));
    setGeometry(r);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TVisao::DefineImagem(const QImage* imagem) {
    imagem_ = imagem;
    AjustaOpacidade();
    update();
}

QPoint TVisao::Canto() const {
    if (!imagem_) return {};
    const QSize s = TamanhoNaVisao(*imagem_);
    // An image larger than the view gets a negative corner and is cropped about equally on both
    // sides: width 200 with an image 300 wide gives x = -50.
    return {(width() - s.width()) / 2, (height() - s.height()) / 2};
}

// Where the image covers the whole view the background under it need not be painted first.
void TVisao::AjustaOpacidade() {
    setAttribute(Qt::WA_OpaquePaintEvent, imagem_ && TamanhoNaVisao(*imagem_) == size());
}

// Reads imagem_ without a test, so callers check it for null first.
QRegion TVisao::NaVisao(const QRegion& alterada) const {
    return RegiaoNaVisao(alterada, imagem_->devicePixelRatio(), Canto());
}

void TVisao::RepintaImagem(const QRegion& alterada) {
    if (imagem_ && !alterada.isEmpty()) repaint(NaVisao(alterada));
}

void TVisao::AtualizaImagem(const QRegion& alterada) {
    if (imagem_ && !alterada.isEmpty()) update(NaVisao(alterada));
}

void TVisao::paintEvent(QPaintEvent* evento) {
    if (!imagem_) return;
    // moved to a screen of another ratio: the image is made again for it
    if (imagem_->devicePixelRatio() != devicePixelRatioF()) emit MudouTamanho();
    // Measured after the signal, because a directly connected slot may have made the image again
    // at another size or ratio.
    const QPoint canto = Canto();
    const QRect imagem(canto, TamanhoNaVisao(*imagem_));
    QPainter pintor(this);
    if (!CopiaDireta(pintor, *imagem_, canto, evento->region())) {
        // a fractional ratio: device pixels straight across, the image's pixels are the screen's
        const qreal razao = imagem_->devicePixelRatio();
        for (const QRect& r : evento->region()) {
            const QRect parte = r & imagem;
            if (parte.isEmpty()) continue;
            // At ratio 1.5 with canto (10, 20), a part at (30, 40) sized 20x10 reads the image
            // from (30, 30), sized 30x15.
            const QRectF fonte(QPointF(parte.topLeft() - canto) * razao,
                               QSizeF(parte.size()) * razao);
            pintor.drawImage(QRectF(parte), *imagem_, fonte);
        }
    }
    if (FocoVisivel(this)) DesenhaFoco(pintor, this);
}

void TVisao::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    AjustaOpacidade();
    emit MudouTamanho();
}

void TVisao::mousePressEvent(QMouseEvent* evento) {
    // Set anew by each press, so pressing another button while the left one is held cancels the
    // click.
    clicando_ = evento->button() == Qt::LeftButton;
    const QPoint p = evento->position().toPoint();
    emit MouseDown(evento->button(), p.x(), p.y());
}

void TVisao::mouseDoubleClickEvent(QMouseEvent* evento) {
    mousePressEvent(evento);
    // Must follow the call above, which sets the flag again for the left button.
    clicando_ = false;
}

void TVisao::mouseReleaseEvent(QMouseEvent* evento) {
    const bool clique = clicando_ && evento->button() == Qt::LeftButton &&
                        rect().contains(evento->position().toPoint());
    if (evento->button() == Qt::LeftButton) clicando_ = false;
    const QPoint p = evento->position().toPoint();
    emit MouseUp(evento->button(), evento->modifiers(), p.x(), p.y());
    if (clique) emit Click();
}

void TVisao::mouseMoveEvent(QMouseEvent* evento) {
    const QPoint p = evento->position().toPoint();
    emit MouseMove(evento->buttons(), evento->modifiers(), p.x(), p.y());
}

void TVisao::keyPressEvent(QKeyEvent* evento) {
    // Keypad keys carry a modifier of their own; other combinations go to the base class, as does
    // a key KeyDown declines.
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
    // The focus frame is part of the paint, so gaining or losing focus needs a new one.
    update();
}

void TVisao::focusOutEvent(QFocusEvent* evento) {
    QWidget::focusOutEvent(evento);
    update();
}
