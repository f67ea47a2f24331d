/*
 * Fills the 128 hues with integer ramps and derives shades by mixing a hue with white or grey.
 */
#include "ui/widgets/paleta.h"

#include <cmath>

void MontaPaleta(TPaleta& p) {
    for (int n = 0; n < 32; ++n) p[n] = RGB(255, (255 * n) / 32, 0);
    for (int n = 0; n < 24; ++n) p[32 + n] = RGB(255 - (128 * n) / 24, 255, 0);
    for (int n = 0; n < 24; ++n) p[56 + n] = RGB(0, 255, 127 + (128 * n) / 24);
    // The ramp ends at green 135 (n = 15); the next one starts from (127, 0, 255).
    for (int n = 0; n < 16; ++n) p[80 + n] = RGB(0, 255 - 8 * n, 255);
    for (int n = 0; n < 32; ++n) p[96 + n] = RGB(127 + 4 * n, 0, 255 - 2 * n);
}

namespace {

// c + (w - c) * k / 15 is a multiple of 1/15, never a tie: rounding exactly is enough.
std::uint32_t Aproxima(std::uint32_t c, int w, int k) {
    const int num = static_cast<int>(c) * 15 + (w - static_cast<int>(c)) * k;
    return static_cast<std::uint32_t>(std::lround(num / 15.0));
}

}  // namespace

TCor TonalizaCor(const TPaleta& paleta, int indice, int coluna) {
    const TCor c = paleta[indice];
    if (coluna == 16) return c;
    const int w = coluna < 16 ? 255 : 150;
    const int k = coluna < 16 ? 15 - coluna : coluna - 15;
    // Column 0 gives pure white (k = 15). Column 31 has k = 16, one step past the grey: 255
    // becomes 143 and 0 becomes 160.
    return RGB(Aproxima(Vermelho(c), w, k), Aproxima(Verde(c), w, k), Aproxima(Azul(c), w, k)) |
           CorRelativa;
}
