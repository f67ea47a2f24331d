#include "ui/view/lugar_janela.h"

#include <algorithm>

QRect LugarNaTela(const QRect& livre, QSize cliente, const QMargins& moldura) {
    const QSize folga(moldura.left() + moldura.right(), moldura.top() + moldura.bottom());
    const QSize cabe = (livre.size() - folga).expandedTo(QSize(1, 1));
    const QSize tamanho = cliente.boundedTo(cabe).expandedTo(QSize(1, 1));
    const QSize externo = tamanho + folga;
    // centred, then pushed back in so that the title bar and the menu stay on the screen
    QPoint canto = livre.topLeft() + QPoint((livre.width() - externo.width()) / 2,
                                            (livre.height() - externo.height()) / 2);
    canto.setX(std::max(livre.left(), std::min(canto.x(), livre.right() + 1 - externo.width())));
    canto.setY(std::max(livre.top(), std::min(canto.y(), livre.bottom() + 1 - externo.height())));
    return {canto + QPoint(moldura.left(), moldura.top()), tamanho};
}
