#pragma once
// A view's image painted under a paint event's region, one image pixel on one pixel of the
// screen.
#include <QImage>
#include <QPainter>
#include <QRegion>

// The image's size in the view's pixels: its own size at a device pixel ratio of 1.
QSize TamanhoNaVisao(const QImage& imagem);

// The view's pixels that show any part of the image's pixels in alterada (in the image's own
// pixels, at its device pixel ratio razao), the image's top-left corner at canto.
QRegion RegiaoNaVisao(const QRegion& alterada, qreal razao, QPoint canto);

// The image's pixels under the region (in the view's pixels), its top-left corner at canto,
// copied straight across with no resampling: at an image ratio of 1, 2, 3…, returns true;
// at a fractional ratio paints nothing and returns false.
bool CopiaDireta(QPainter& pintor, const QImage& imagem, QPoint canto, const QRegion& regiao);
