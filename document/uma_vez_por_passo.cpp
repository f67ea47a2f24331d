/*
 * Merges repeated requests into one queued run: pendente_ says a run is wanted, naFila_ that a
 * call is already posted.
 */
#include "document/uma_vez_por_passo.h"

TUmaVezPorPasso::TUmaVezPorPasso(QObject* pai, std::function<void()> acao)
    : QObject(pai), acao_(std::move(acao)) {}

void TUmaVezPorPasso::Agenda() {
    pendente_ = true;
    if (naFila_) return;
    naFila_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            naFila_ = false;
            ExecutaPendente();
        },
        Qt::QueuedConnection);
}

void TUmaVezPorPasso::ExecutaPendente() {
    if (!pendente_) return;
    // Cleared first, so that the action may call Agenda again.
    pendente_ = false;
    acao_();
}
