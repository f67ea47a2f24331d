#pragma once
// The "Camera" redraw as one sequence, shared by the window and the headless export so
// both draw the same picture.

#include <functional>

#include "geometry/transformacao_visao.h"
#include "render/canvas.h"

// View point := origin; the pipeline (shown to observador); clear; axes; then floor,
// surface and markers, the floor first when the camera is above y = 0 and last otherwise.
// pipelinePronto, if given, runs once the pipeline is computed, before anything is drawn.
// A failing step throws and leaves everything after it undone.
void DesenhaCamera(TCena& cena, Canvas& tela, TTamanho visao, TObservadorPerspectiva& observador,
                   const std::function<void()>& pipelinePronto = {});
