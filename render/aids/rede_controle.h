#pragma once
// The control net as a drawing aid: its 24 segments in grey, and "[i,j]" beside each marker.

#include "render/canvas/canvas.h"
#include "render/scene/marcadores.h"

inline constexpr TCor CorRede = RGB(128, 128, 128);

// [i,j]-[i,j+1] for every row, then [i,j]-[i+1,j] for every column, from the points of
// projetada (placed as the markers are); a segment with an end that has no place is left out.
void DesenhaRede(Canvas& tela, TTamanho visao, const TRede& projetada);

// "[i,j]" at the upper right of each placed marker, in the axes' font on white; the brush is
// then left as DesenhaControle leaves it for selecao.
void DesenhaRotulos(Canvas& tela, TTamanho visao, const TRede& projetada, TSelecao selecao);

// The scene's own aids where they are switched on: the net (projected with final in the
// scene's placement) goes under the mesh and the markers, the labels right after the markers.
void DesenhaRedeSeVisivel(Canvas& tela, TTamanho visao, const TCena& cena, const TMatriz& final);
void DesenhaRotulosSeVisiveis(Canvas& tela, TTamanho visao, const TCena& cena,
                              const TRede& projetada);
