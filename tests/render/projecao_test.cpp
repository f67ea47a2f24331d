// Placing single points: without division by w, and divided by w as the floor's points are.
#include "render/projecao.h"

#include <gtest/gtest.h>

#include "geometry/transformacao_visao.h"
#include "render/scene/piso.h"
#include "tests/render/cena_teste.h"

namespace {

constexpr TTamanho Vista{708, 400};

}  // namespace

// The comparison is exact, with no tolerance, so a change in how either routine orders its sums
// can fail here. Columns 1 to 16 are the floor's own points; column 17 is overwritten with x =
// 1e308 and z = -1e-300 to hold both routines to the same result at extreme magnitudes.
TEST(TransformaPonto, IgualAUmaColunaDeTransformaPontos) {
    const TCena cena = CenaComCamera(1000, 500, 2000);
    TMatrizPontos p = PontosSuperficie();
    p(1, 17) = 1e308;
    p(3, 17) = -1e-300;
    p(4, 17) = 1;
    TMatrizPontos t;
    TransformaPontos(cena.MatrizFinal, p, t);
    for (int j = 1; j <= 17; ++j) {
        TVetor v;
        v.Dimensao = 4;
        v.Elem = {p(1, j), p(2, j), p(3, j), p(4, j)};
        TVetor r;
        TransformaPonto(cena.MatrizFinal, v, r);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(r[i], t(i, j)) << i << ',' << j;
    }
}

// Divided placement lands every floor corner on the pixel the floor's own drawing gives it.
TEST(PixelColocado, ComDivisaoCaiOndeOPisoCai) {
    const double cameras[][3] = {
        {1500, 1500, 1500}, {1000, 500, 2000}, {1500, 0, 0}, {700, 1300, 1900}, {300, -800, 100}};
    for (const auto& c : cameras) {
        const TCena cena = CenaComCamera(c[0], c[1], c[2]);
        const TMatrizPontos piso = PontosSuperficie();
        TMatrizPontos t;
        TransformaPontos(cena.MatrizFinal, piso, t);
        for (int j = 1; j <= 16; ++j) {
            // An edge from column j to itself yields the node of that single corner, which the
            // floor's own code can then divide.
            const PAresta a = CriaAresta(j, j, t);
            // A corner with w at or below zero has no divided place, so it is left out of the
            // comparison.
            if (!(a->Inicio->W > 0)) continue;
            // X and Y hold the divided values only after this call, so it must come before
            // PontoTela.
            HomogeneizaNos(a->Inicio.get());
            const TPixel esperado = PontoTela(a->Inicio->X, a->Inicio->Y, Vista);
            const std::optional<TPixel> p =
                PixelColocado({piso(1, j), piso(2, j), piso(3, j)}, cena.MatrizFinal, Vista, true);
            ASSERT_TRUE(p.has_value()) << c[0] << ' ' << c[1] << ' ' << c[2] << " col " << j;
            EXPECT_EQ(p->x, esperado.x) << c[0] << ' ' << c[1] << ' ' << c[2] << " col " << j;
            EXPECT_EQ(p->y, esperado.y) << c[0] << ' ' << c[1] << ' ' << c[2] << " col " << j;
        }
    }
}

TEST(PixelColocado, SemDivisaoEOPixelDeSempre) {
    const TCena cena = CenaComCamera(1500, 1500, 1500);
    const TPonto pontos[] = {{0, 0, 0}, {100, 0, 0}, {150, 50, 150}, {-150, 50, -150}};
    for (const TPonto& p : pontos) {
        const std::optional<TPixel> q = PixelColocado(p, cena.MatrizFinal, Vista, false);
        ASSERT_TRUE(q.has_value());
        const TPixel r = PixelDoPonto(p, cena.MatrizFinal, Vista);
        EXPECT_EQ(q->x, r.x);
        EXPECT_EQ(q->y, r.y);
    }
}

// w = 1 - z_view/d: zero on the camera plane, negative behind it.
TEST(PixelColocado, NoPlanoDaCameraOuAtrasNaoTemLugar) {
    // With d = 1000, z = 1500 gives w = -0.5, and z = 1000 gives 0 even off the axis, as at (5,
    // -3). At z = 1e308 w is about -1e305, still finite and negative.
    const TCena cena = CenaComCamera(0, 0, 1000);
    const TPonto semLugar[] = {{0, 0, 1000}, {5, -3, 1000}, {0, 0, 1500}, {0, 0, 1e308}};
    for (const TPonto& p : semLugar)
        EXPECT_FALSE(PixelColocado(p, cena.MatrizFinal, Vista, true).has_value()) << p.z;
    // One unit in front of the camera w = 1 - 999/1000 = 0.001, small but positive, which is
    // enough for a place.
    EXPECT_TRUE(PixelColocado({0, 0, 999}, cena.MatrizFinal, Vista, true).has_value());
    // without division the same points are still placed
    EXPECT_TRUE(PixelColocado({0, 0, 1500}, cena.MatrizFinal, Vista, false).has_value());
}
