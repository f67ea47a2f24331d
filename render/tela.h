#pragma once
// Screen mapping and clearing of the view.
//
// One mapping for every drawer, the hit test, the outside view and export: with Wd × Hd the
// image's size, k its scale and (dx, dy) its pan (TTamanho), projected (px, py) lands on image
// pixel (R(k·px) + Wd div 2 + dx, Hd div 2 − R(k·py) + dy), R rounding to nearest, ties to even.

#include <optional>

#include "render/canvas/canvas.h"

// Projected (px, py) to the image pixel: rounding to nearest, ties to even; +y up the screen.
// A rounded value outside the 64-bit range throws "Invalid floating point operation".
TPixel PontoTela(double px, double py, TTamanho visao);
// The same pixel, or none where PontoTela would fail: for questions such as "is it under
// the pointer?", which a point that cannot be placed simply answers no.
std::optional<TPixel> PontoTelaSeCabe(double px, double py, TTamanho visao);

// The projected (px, py) that PontoTela maps to the centre of pixel (sx, sy): its inverse,
// for a point dragged under the pointer.
struct TProjetado {
    double x = 0, y = 0;
};
TProjetado PontoProjetado(int sx, int sy, TTamanho visao);

// Clears the view to white (brush white, Rectangle(-1, -1, W + 1, H + 1)).
void LimpaVisao(Canvas& tela, TTamanho visao);

// A length of n pixels of the unzoomed design at the view's scale: R(n·k).
std::int64_t Escalado(TTamanho visao, double n);
// The width of a line at the view's scale: R(k), at least 1.
int LarguraLinha(TTamanho visao);

// The image pixel under a point of the view control given in the control's own pixels.
TPixel PixelDoPonteiro(double x, double y, TTamanho visao);
// The control pixel that holds the centre of an image pixel: where a press on it is reported.
TPixel PixelDoControle(TPixel imagem, TTamanho visao);

// Largest side of a view image, in image pixels: a picture of 8192 × 8192 takes 256 MiB.
inline constexpr int LadoMaximoImagem = 8192;
