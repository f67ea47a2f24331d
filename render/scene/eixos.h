#pragma once
// The world axes: green lines from each axis end to the origin, with their letters.

#include "render/canvas/canvas.h"

// The font the axis letters are written in: MS Sans Serif, 11 px, bold, navy.
TFonte FonteEixos();
// A label's font at the view's scale: it grows with the picture.
TFonte FonteNaEscala(TFonte fonte, TTamanho visao);

// Restores the pen colour it found; leaves the canvas font at `rotulo`, its height times the
// view's scale. With perspectiva the
// ends are divided by w: an axis with an end that has no place is not drawn, and its letter
// only where the axis end has one.
void Eixos(Canvas& tela, TTamanho visao, const TMatriz& final, const TFonte& rotulo,
           bool perspectiva = false);
