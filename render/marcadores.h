#pragma once
// The control points: projection into RedeProjetada and the red discs, black when selected.

#include "render/canvas.h"

// Projects all 16 points of rede with cena.MatrizFinal, then stores them in cena.RedeProjetada.
void ProjetaControle(TCena& cena, TRede rede);

// One disc per point of rede (normally cena.RedeProjetada), the selected one again in black.
// Leaves the pen at CorFrente and the brush red, or black with a selection.
void DesenhaControle(Canvas& tela, TTamanho visao, const TCena& cena, TRede rede);
