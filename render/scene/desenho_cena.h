#pragma once
// The "Camera" redraw as one sequence, shared by the window and the headless export so
// both draw the same picture.

#include <functional>

#include "geometry/transformacao_visao.h"
#include "render/canvas/canvas.h"

// Computes the pipeline for the camera and the view point, showing it where the caller shows it.
using TCalculaPipeline = std::function<void(TVetor camera, TVetor ponto)>;

// View point := origin; the pipeline; clear; axes; then floor, surface and markers, the floor
// first when the camera is above y = 0 and last otherwise. A failing step throws and leaves
// everything after it undone.
void DesenhaCamera(TCena& cena, Canvas& tela, TTamanho visao, const TCalculaPipeline& calcula);

// The same, with the pipeline shown to observador.
void DesenhaCamera(TCena& cena, Canvas& tela, TTamanho visao, TObservadorPerspectiva& observador);
