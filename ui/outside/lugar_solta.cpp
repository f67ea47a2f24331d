/*
 * Fits a rectangle into a free area by shrinking it first and moving it after, and picks the place
 * beside a window by trying its right, then its left, then the free area's right edge.
 */
#include "ui/outside/lugar_solta.h"

#include <algorithm>

namespace {

constexpr int Espaco = 8;  // between the window and the view

}  // namespace

QRect DentroDaTela(const QRect& lugar, const QRect& livre, int titulo) {
    const QSize cabe(std::max(1, livre.width()), std::max(1, livre.height() - titulo));
    const QSize tamanho = lugar.size().boundedTo(cabe);
    // QRect's right() is the last pixel inside, hence the + 1: a free area from 0 to 1919 and a
    // width of 440 let x go up to 1480.
    const int x = std::clamp(lugar.x(), livre.left(), livre.right() + 1 - tamanho.width());
    const int y =
        std::clamp(lugar.y(), livre.top() + titulo, livre.bottom() + 1 - tamanho.height());
    return {QPoint(x, y), tamanho};
}

QRect LugarSolta(const QRect& janela, const QRect& livre, QSize tamanho, int titulo) {
    const QSize cabe(std::max(1, livre.width()), std::max(1, livre.height() - titulo));
    tamanho = tamanho.boundedTo(cabe);
    const int y = janela.top() + titulo;
    if (janela.right() + Espaco + tamanho.width() <= livre.right() + 1)
        return DentroDaTela({QPoint(janela.right() + 1 + Espaco, y), tamanho}, livre, titulo);
    if (janela.left() - Espaco - tamanho.width() >= livre.left())
        return DentroDaTela({QPoint(janela.left() - Espaco - tamanho.width(), y), tamanho}, livre,
                            titulo);
    // no room beside it: over the window's right-hand side, away from the controls at its left
    return DentroDaTela({QPoint(livre.right() + 1 - tamanho.width(), y), tamanho}, livre, titulo);
}
