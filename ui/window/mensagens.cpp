#include "ui/window/mensagens.h"

#include <QEvent>
#include <QLabel>

TMensagens::TMensagens(QLabel* painel, QObject* pai) : QObject(pai), painel_(painel) {
    painel_->installEventFilter(this);
}

void TMensagens::Mostra(const QObject* autor, const QString& texto) {
    if (!texto.isEmpty()) {
        ultimas_[autor] = {texto, {}};
        painel_->setText(texto);
        return;
    }
    const auto ultima = ultimas_.find(autor);
    if (ultima == ultimas_.end()) return;
    if (painel_->text() == ultima->second.texto) painel_->clear();
    ultimas_.erase(ultima);
}

void TMensagens::Mostra(const QObject* autor, std::function<QString()> texto) {
    const QString agora = texto ? texto() : QString();
    Mostra(autor, agora);
    if (!agora.isEmpty()) ultimas_[autor].traduz = std::move(texto);
}

bool TMensagens::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == painel_ && evento->type() == QEvent::LanguageChange)
        for (auto& [autor, m] : ultimas_)
            if (m.traduz && painel_->text() == m.texto) {
                m.texto = m.traduz();
                painel_->setText(m.texto);
                break;
            }
    return QObject::eventFilter(objeto, evento);
}
