/*
 * Evaluates the surface mesh and draws it as separate segments between neighbouring points. With
 * perspective an end may have no place on the screen, and such a segment is left out whole;
 * otherwise both ends are taken as they come.
 */
#include "render/grade.h"

#include "render/projecao.h"
#include "surface/bezier.h"

namespace {

void Segmento(Canvas& tela, TTamanho visao, const TMatriz& final, const TPonto& a,
              const TPonto& b) {
    const TPixel pa = PixelDoPonto(a, final, visao);
    const TPixel pb = PixelDoPonto(b, final, visao);
    tela.MoveTo(pa.x, pa.y);
    tela.LineTo(pb.x, pb.y);
}

void SegmentoDividido(Canvas& tela, TTamanho visao, const TMatriz& final, const TPonto& a,
                      const TPonto& b) {
    // Both ends are placed before the canvas is touched, so a skipped segment does not move its
    // position.
    const std::optional<TPixel> pa = PixelColocado(a, final, visao, true);
    const std::optional<TPixel> pb = PixelColocado(b, final, visao, true);
    if (!pa || !pb) return;
    tela.MoveTo(pa->x, pa->y);
    tela.LineTo(pb->x, pb->y);
}

}  // namespace

void DesenhaGrid(Canvas& tela, TTamanho visao, const TMalha& malha, const TMatriz& final,
                 TCor corFrente, bool perspectiva) {
    const auto segmento = perspectiva ? SegmentoDividido : Segmento;
    tela.DefineCorCaneta(corFrente);
    // 16 rows of 15 segments here, and 15 times 16 in the loop after it.
    for (int i = 0; i <= 15; ++i)
        for (int j = 0; j <= 14; ++j) segmento(tela, visao, final, malha[i][j], malha[i][j + 1]);
    for (int i = 0; i <= 14; ++i)
        for (int j = 0; j <= 15; ++j) segmento(tela, visao, final, malha[i][j], malha[i + 1][j]);
}

void SuperBezier(TCena& cena, Canvas& tela, TTamanho visao) {
    // Must come first, since the drawing reads the mesh this call fills.
    AvaliaMalha(cena.RedeControle, cena.Malha);
    DesenhaGrid(tela, visao, cena.Malha, cena.MatrizFinal, cena.CorFrente, cena.PerspectivaTotal);
}
