/*
 * Keeps the last message of each author and shows the newest in one shared label. Mostra writes
 * the label and ultimas_ together; an empty text drops the author's entry and clears the label
 * only if it still shows that text. An event filter on the label catches a change of language and
 * writes the message on show again through its stored function.
 */
#include "ui/window/mensagens.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace {

class TPainelMensagens : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        drawFrame(&pintor);
        // the label's own indent beside a frame: half an x
        const int recuo =
            frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        style()->drawItemText(&pintor, contentsRect().adjusted(recuo, 0, 0, 0),
                              int(alignment()) | Qt::TextDontClip, palette(), isEnabled(), text(),
                              foregroundRole());
    }
};

}  // namespace

QLabel* CriaPainelMensagens(QWidget* pai) {
    return new TPainelMensagens(pai);
}

TMensagens::TMensagens(QLabel* painel, QObject* pai) : QObject(pai), painel_(painel) {
    painel_->installEventFilter(this);
}

void TMensagens::Mostra(const QObject* autor, const QString& texto) {
    if (!texto.isEmpty()) {
        // Replaces the whole entry, with any older traduz, so that a plain text is not later
        // overwritten by a former message's translation.
        ultimas_[autor] = {texto, {}};
        painel_->setText(texto);
        painel_->setToolTip(texto);  // whole, where the panel is too narrow for it
        return;
    }
    const auto ultima = ultimas_.find(autor);
    if (ultima == ultimas_.end()) return;
    if (painel_->text() == ultima->second.texto) {
        painel_->clear();
        painel_->setToolTip(QString());
    }
    ultimas_.erase(ultima);
}

void TMensagens::Mostra(const QObject* autor, std::function<QString()> texto) {
    const QString agora = texto ? texto() : QString();
    Mostra(autor, agora);
    // Set after the call above, which stores the entry with an empty traduz.
    if (!agora.isEmpty()) ultimas_[autor].traduz = std::move(texto);
}

bool TMensagens::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == painel_ && evento->type() == QEvent::LanguageChange)
        for (auto& [autor, m] : ultimas_)
            if (m.traduz && painel_->text() == m.texto) {
                // Entry and panel change together, so a later empty message still matches and can
                // be taken back.
                m.texto = m.traduz();
                painel_->setText(m.texto);
                painel_->setToolTip(m.texto);
                break;
            }
    return QObject::eventFilter(objeto, evento);
}
