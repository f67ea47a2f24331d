#pragma once
// Each sequence's drawing order (start-up, "Camera", "Setar"), shared by the window, its
// redraw at a new size, and the headless export, so all draw the same picture.

#include <functional>

#include "geometry/transformacao_visao.h"
#include "render/canvas/canvas.h"

// Computes the pipeline for the camera and the view point, showing it where the caller shows it.
using TCalculaPipeline = std::function<void(TVetor camera, TVetor ponto)>;

// View point := origin; the pipeline; clear; axes; then floor, surface and markers, the floor
// first when the camera is above y = 0 and last otherwise. A failing step throws and leaves
// everything after it undone.
void DesenhaCamera(TCena& cena, Canvas& tela, TTamanho visao, const TCalculaPipeline& calcula);

// The same drawing with the pipeline already in cena, the floor placed as seen from camera.
void DesenhaCameraCalculada(TCena& cena, Canvas& tela, TTamanho visao, const TVetor& camera);

// The same, with the pipeline shown to observador.
void DesenhaCamera(TCena& cena, Canvas& tela, TTamanho visao, TObservadorPerspectiva& observador);

// The start-up picture drawn again: the axes, the floor in black (the start-up floor comes
// before the background colour is set), the markers and the mesh, with the pipeline in cena.
// Before the window is first shown, the axes and the floor only.
void DesenhaInicio(TCena& cena, Canvas& tela, TTamanho visao, bool mostrada = true);

// "Setar"'s drawing, with the pipeline in cena: clear, axes, floor, the net where shown, the
// markers (and their labels), the mesh, the construction where shown.
void DesenhaComoSetar(TCena& cena, Canvas& tela, TTamanho visao);

// The markers with their labels where these are shown.
void DesenhaMarcadores(Canvas& tela, TTamanho visao, TCena& cena);
