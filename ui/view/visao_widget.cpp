#include "ui/view/visao_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/access/teclado.h"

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
    return imagem_ ? QPoint((width() - imagem_->width()) / 2, (height() - imagem_->height()) / 2)
                   : QPoint();
}

// Where the image covers the whole view the background under it need not be painted first.
void TVisao::AjustaOpacidade() {
    setAttribute(Qt::WA_OpaquePaintEvent, imagem_ && imagem_->size() == size());
}

void TVisao::RepintaImagem(const QRegion& alterada) {
    if (imagem_ && !alterada.isEmpty()) repaint(alterada.translated(Canto()));
}

void TVisao::AtualizaImagem(const QRegion& alterada) {
    if (imagem_ && !alterada.isEmpty()) update(alterada.translated(Canto()));
}

void TVisao::paintEvent(QPaintEvent* evento) {
    if (!imagem_) return;
    const QPoint canto = Canto();
    const QRect imagem(canto, imagem_->size());
    QPainter pintor(this);
    // Clipped to one rectangle at a time the paint engine copies rows straight across; under
    // the region of several it would blend them pixel by pixel through the clip's spans.
    const bool variasPartes = evento->region().rectCount() > 1;
    for (const QRect& r : evento->region()) {
        const QRect parte = r & imagem;
        if (parte.isEmpty()) continue;
        if (variasPartes) pintor.setClipRect(parte);
        pintor.drawImage(parte.topLeft(), *imagem_, parte.translated(-canto));
    }
    if (variasPartes) pintor.setClipping(false);
    if (FocoVisivel(this)) DesenhaFoco(pintor, this);
}

void TVisao::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    AjustaOpacidade();
}

void TVisao::mousePressEvent(QMouseEvent* evento) {
    clicando_ = evento->button() == Qt::LeftButton;
    const QPoint p = evento->position().toPoint();
    if (MouseDown) MouseDown(evento->button(), p.x(), p.y());
}

void TVisao::mouseDoubleClickEvent(QMouseEvent* evento) {
    mousePressEvent(evento);
    clicando_ = false;
}

void TVisao::mouseReleaseEvent(QMouseEvent* evento) {
    const bool clique = clicando_ && evento->button() == Qt::LeftButton &&
                        rect().contains(evento->position().toPoint());
    if (evento->button() == Qt::LeftButton) clicando_ = false;
    if (MouseUp) {
        const QPoint p = evento->position().toPoint();
        MouseUp(evento->button(), evento->modifiers(), p.x(), p.y());
    }
    if (clique && Click) Click();
}

void TVisao::mouseMoveEvent(QMouseEvent* evento) {
    const QPoint p = evento->position().toPoint();
    if (MouseMove) MouseMove(evento->buttons(), evento->modifiers(), p.x(), p.y());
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
