/*
 * Gives two plain widgets, one filled with a colour and one painted by a callback, the same mouse
 * handling. Their event overrides pass the widget's own Eventos to shared helpers, which call the
 * handler that is set or ignore the event so that the parent gets it.
 */
#include "ui/widgets/caixas.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "ui/widgets/controles.h"

namespace {

// A control without a handler lets the event go on to its parent.
void Move(const TEventosMouse& e, QMouseEvent* evento) {
    const QPoint p = evento->position().toPoint();
    if (e.MouseMove)
        e.MouseMove(p.x(), p.y());
    else
        evento->ignore();
}

// The press is kept so that its release comes back to the same control.
void Aperta(const TEventosMouse& e, QMouseEvent* evento) {
    // Qt delivers the event already accepted, and the widget that accepts a press gets the release
    // too, even outside its bounds. So the test is on MouseUp, the handler that needs it.
    if (!e.MouseUp) evento->ignore();
}

void Solta(const TEventosMouse& e, QMouseEvent* evento) {
    const QPoint p = evento->position().toPoint();
    if (e.MouseUp)
        e.MouseUp(evento->button(), p.x(), p.y());
    else
        evento->ignore();
}

void Inicia(QWidget* w, const char* nome, QRect r) {
    w->setObjectName(QLatin1String(nome));
    w->setGeometry(r);
    // Without tracking, Qt sends moves only while a button is held.
    w->setMouseTracking(true);
}

}  // namespace

TForma::TForma(QWidget* pai, const char* nome, QRect r, TCor preenchimento)
    : QWidget(pai), preenchimento_(preenchimento) {
    Inicia(this, nome, r);
}

// Asks for no repaint: a caller that changes the colour calls update() itself, as PoeDados does.
void TForma::DefinePreenchimento(TCor cor) {
    preenchimento_ = cor;
    setAccessibleDescription(
        QCoreApplication::translate("Acessibilidade", "Vermelho %1, verde %2, azul %3")
            .arg(Vermelho(cor))
            .arg(Verde(cor))
            .arg(Azul(cor)));
}

void TForma::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), CorQt(preenchimento_));
}

void TForma::mousePressEvent(QMouseEvent* evento) {
    Aperta(Eventos, evento);
}
void TForma::mouseMoveEvent(QMouseEvent* evento) {
    Move(Eventos, evento);
}
void TForma::mouseReleaseEvent(QMouseEvent* evento) {
    Solta(Eventos, evento);
}

TCaixaPintura::TCaixaPintura(QWidget* pai, const char* nome, QRect r) : QWidget(pai) {
    Inicia(this, nome, r);
}

void TCaixaPintura::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    // The painter lives only for this call, so the callback must not keep it.
    if (Paint) Paint(pintor);
}

void TCaixaPintura::mousePressEvent(QMouseEvent* evento) {
    Aperta(Eventos, evento);
}
void TCaixaPintura::mouseMoveEvent(QMouseEvent* evento) {
    Move(Eventos, evento);
}
void TCaixaPintura::mouseReleaseEvent(QMouseEvent* evento) {
    Solta(Eventos, evento);
}
