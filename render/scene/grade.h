#pragma once
// The surface mesh as a wireframe, and its evaluation followed by the drawing.

#include "render/canvas/canvas.h"

// 480 segments: rows of the mesh along j, then along i; pen CorFrente. With perspectiva the
// points are divided by w and a segment with an end that has no place is left out.
void DesenhaGrid(Canvas& tela, TTamanho visao, const TMalha& malha, const TMatriz& final,
                 TCor corFrente, bool perspectiva = false);

// Evaluates cena.Malha from cena.RedeControle, then draws it with DesenhaGrid in the
// scene's placement.
void SuperBezier(TCena& cena, Canvas& tela, TTamanho visao);
