#pragma once
// A view's image painted under a paint event's region, one image pixel on one pixel of the
// screen.
#include <QImage>
#include <QPainter>
#include <QRegion>

// The image's size in the view's pixels: its own size at a device pixel ratio of 1.
QSize TamanhoNaVisao(const QImage& imagem);

// The image's pixels under the region (in the view's pixels), its top-left corner at canto,
// copied straight across with no resampling: at an image ratio of 1, 2, 3…, returns true;
// at a fractional ratio paints nothing and returns false.
bool CopiaDireta(QPainter& pintor, const QImage& imagem, QPoint canto, const QRegion& regiao);
