#pragma once
// How S(s, t) is built, drawn in the view: the isoparametric curves through it, each de
// Casteljau level's polygons in its own colour, the tangents and the normal as arrows, and
// S(s, t) as a marker of its own. Points are placed as the markers are.

#include <array>
#include <optional>

#include "render/canvas/canvas.h"
#include "surface/construcao.h"

// The levels' colours in the construction's order (three along the first direction, then
// three along the other); the curves', the arrows' and the point's.
inline constexpr std::array<TCor, 6> CoresNiveis = {RGB(255, 140, 0), RGB(0, 160, 0),
                                                    RGB(0, 120, 255), RGB(200, 0, 200),
                                                    RGB(0, 170, 170), RGB(128, 0, 255)};
inline constexpr TCor CorIsoparametricas = RGB(160, 82, 45);
inline constexpr TCor CorDerivadaS = RGB(200, 0, 0), CorDerivadaT = RGB(0, 0, 200);
inline constexpr TCor CorNormal = RGB(0, 0, 0);
inline constexpr TCor CorPontoS = RGB(128, 0, 255);

// The pixel of a point placed as the markers are; none where it has no place or its pixel
// lies beyond 64 bits.
std::optional<TPixel> PixelConstrucao(const TPonto& p, const TMatriz& final, TTamanho visao,
                                      bool perspectiva);

void DesenhaConstrucao(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                       const TRede& rede, const TConstrucao& c);

// With the scene's net, parameters and placement, when "Construção de de Casteljau" is on.
void DesenhaConstrucaoSeVisivel(Canvas& tela, TTamanho visao, const TCena& cena,
                                const TMatriz& final);
