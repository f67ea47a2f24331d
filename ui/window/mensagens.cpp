/*
 * Keeps each author's last text in a map and compares it with the label's, so an empty text clears
 * the label only on a match.
 */
#include "ui/window/mensagens.h"

#include <QLabel>

TMensagens::TMensagens(QLabel* painel, QObject* pai) : QObject(pai), painel_(painel) {}

void TMensagens::Mostra(const QObject* autor, const QString& texto) {
    if (!texto.isEmpty()) {
        ultimas_[autor] = texto;
        painel_->setText(texto);
        return;
    }
    const auto ultima = ultimas_.find(autor);
    if (ultima == ultimas_.end()) return;
    if (painel_->text() == ultima->second) painel_->clear();
    ultimas_.erase(ultima);
}
