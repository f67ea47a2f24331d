#pragma once
// The control points: projection into RedeProjetada and the red discs, black when selected.

#include "render/canvas/canvas.h"

// The point a marker drawer marks in black: none, or point (I, J) of the net, both 1..4.
struct TSelecao {
    bool Selecionado = false;
    int I = -1, J = -1;
};

// A projected point with no place (behind or on the camera plane, in perspective): its
// coordinates are NaN, so no marker is drawn for it and no press can select it.
TPonto SemLugar();
bool TemLugar(const TPonto& p);

// The 16 points of rede carried by final: without division, or divided by w with perspectiva,
// where a point with no place comes out as SemLugar().
TRede ProjetaRede(const TRede& rede, const TMatriz& final, bool perspectiva);

// Projects all 16 points of rede with cena.MatrizFinal in the scene's placement, then stores
// them in cena.RedeProjetada.
void ProjetaControle(TCena& cena, TRede rede);

// One disc per point of rede that has a place, then the selected one again in black; a
// disc's box reaches raio pixels of the design before its point and raio + extra after it
// (4 across for 2 and 0, 3 across for 1 and 1). Leaves the pen at corFrente and the brush
// red, or black with a selection.
void DesenhaControle(Canvas& tela, TTamanho visao, const TRede& rede, TSelecao selecao,
                     TCor corFrente, int raio = 2, int extra = 0);
// The same with the scene's selection and front colour (rede is normally cena.RedeProjetada).
void DesenhaControle(Canvas& tela, TTamanho visao, const TCena& cena, TRede rede);
