#pragma once
// Where a floating outside view goes: wholly within the screen's free area, title bar
// included, and clear of the main window where the screen has room beside it.

#include <QRect>
#include <QSize>

// The floating view's client area for a view of the given size, with a title bar of titulo
// pixels, beside janela (the main window's frame) within livre: at its right, else at its left,
// else at the free area's right edge; no larger than livre holds.
QRect LugarSolta(const QRect& janela, const QRect& livre, QSize tamanho, int titulo);

// The same view pushed back and shrunk into livre, where it already is.
QRect DentroDaTela(const QRect& lugar, const QRect& livre, int titulo);
