#pragma once
// Screen mapping and clearing of the view.

#include <optional>

#include "render/canvas.h"

// Projected (px, py) to the view pixel: rounding to nearest, ties to even; +y up the screen.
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
