#include "render/scene/grade.h"

#include <array>
#include <optional>

#include "render/projecao.h"
#include "surface/bezier.h"

void DesenhaGrid(Canvas& tela, TTamanho visao, const TMalha& malha, const TMatriz& final,
                 TCor corFrente, bool perspectiva) {
    // A point's place is worked out at its first use and reused after: the same pixels, and a
    // fault raised at the same segment as placing the point afresh each time.
    std::array<std::array<std::optional<std::optional<TPixel>>, 16>, 16> lugares;
    const auto lugar = [&](int i, int j) {
        std::optional<std::optional<TPixel>>& l = lugares[i][j];
        if (!l) {
            if (perspectiva)
                l = PixelColocado(malha[i][j], final, visao, true);
            else
                l = std::optional<TPixel>(PixelDoPonto(malha[i][j], final, visao));
        }
        return *l;
    };
    // A segment with an end that has no place is left out.
    const auto segmento = [&](int i0, int j0, int i1, int j1) {
        const std::optional<TPixel> a = lugar(i0, j0);
        const std::optional<TPixel> b = lugar(i1, j1);
        if (!a || !b) return;
        tela.MoveTo(a->x, a->y);
        tela.LineTo(b->x, b->y);
    };
    tela.DefineCorCaneta(corFrente);
    for (int i = 0; i <= 15; ++i)
        for (int j = 0; j <= 14; ++j) segmento(i, j, i, j + 1);
    for (int i = 0; i <= 14; ++i)
        for (int j = 0; j <= 15; ++j) segmento(i, j, i + 1, j);
}

void SuperBezier(TCena& cena, Canvas& tela, TTamanho visao) {
    AvaliaMalhaReusando(cena.RedeControle, cena.Malha);
    DesenhaGrid(tela, visao, cena.Malha, cena.MatrizFinal, cena.CorFrente, cena.PerspectivaTotal);
}
