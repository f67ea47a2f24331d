#pragma once
// The surface mesh as a wireframe, and its evaluation followed by the drawing.

#include "render/canvas.h"

// 480 segments: rows of the mesh along j, then along i; pen CorFrente.
void DesenhaGrid(Canvas& tela, TTamanho visao, const TMalha& malha, const TMatriz& final,
                 TCor corFrente);

// Evaluates cena.Malha from cena.RedeControle, then draws it with DesenhaGrid.
void SuperBezier(TCena& cena, Canvas& tela, TTamanho visao);
