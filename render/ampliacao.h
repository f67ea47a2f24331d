#pragma once
// The view's zoom, in per cent of the design, and the image a view control needs for it.

#include <array>

#include "render/canvas/canvas.h"

// The zooms the view offers, smallest first; 100 is the design's.
inline constexpr std::array<int, 4> Ampliacoes = {100, 150, 200, 300};

// Whether percentual is one of Ampliacoes.
bool AmpliacaoValida(int percentual);

// The image for a control of largura × altura pixels at a zoom, on a screen of razao device
// pixels per pixel: the control's size times razao (rounded up, at least 1 × 1, at most
// LadoMaximoImagem a side), and k = zoom × razao.
TTamanho TamanhoDaVisao(int largura, int altura, int ampliacao, double razao);
