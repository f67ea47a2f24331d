#pragma once
// Where a window opens on a screen: whole within the screen's free area, title and menu
// bar included, and no larger than fits.

#include <QMargins>
#include <QRect>
#include <QSize>

// The client area of a window of the given client size with a frame of moldura, centred in
// livre (the screen's available area) and shrunk where it does not fit, so that the frame
// lies inside livre whenever it can; its top left corner never leaves livre.
QRect LugarNaTela(const QRect& livre, QSize cliente, const QMargins& moldura);
