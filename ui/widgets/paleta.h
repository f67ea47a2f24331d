#pragma once
// The shaded palette of the colour panel: 128 hues, each in 32 shades from white to grey.

#include "geometry/cena.h"

// Five ramps of plain colours: red-yellow, yellow-green, green-cyan, cyan-blue, violet-pink.
void MontaPaleta(TPaleta& paleta);

// Column 16 is the hue itself (plain); columns < 16 go toward white and > 16 toward
// grey 150, by k/15 with k = 15 - coluna or coluna - 15; the result is palette-relative.
TCor TonalizaCor(const TPaleta& paleta, int indice, int coluna);
