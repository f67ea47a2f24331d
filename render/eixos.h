#pragma once
// The world axes: green lines from each axis end to the origin, with their letters.

#include "render/canvas.h"

// The font the axis letters are written in: MS Sans Serif, 11 px, bold, navy.
TFonte FonteEixos();

// Restores the pen colour it found; leaves the canvas font at `rotulo`.
void Eixos(Canvas& tela, TTamanho visao, const TMatriz& final, const TFonte& rotulo);
