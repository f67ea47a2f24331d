// A point's road through the pipeline: each stage against the closed form of the viewing
// transformation, the placements against the markers' own, and the stages that cannot be
// computed.
#include "render/rota_ponto.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/transformacao_visao.h"
#include "render/projecao.h"
#include "render/scene/marcadores.h"
#include "surface/bezier.h"
#include "tests/render/cena_teste.h"

namespace {

constexpr TTamanho Vista{708, 400};

TMatrizesVisao Matrizes(const TCena& c) {
    return {c.MatrizT, c.MatrizWcVcs, c.MatrizFinal};
}

long double Ponto3(const TVetor& a, const double b[3]) {
    return static_cast<long double>(a[1]) * b[0] + static_cast<long double>(a[2]) * b[1] +
           static_cast<long double>(a[3]) * b[2];
}

struct TCaso {
    double camera[3];
    TPonto ponto;
};

const TCaso Casos[] = {
    {{1500, 1500, 1500}, {150, 50, 150}},  {{1500, 1500, 1500}, {-150, 50, -50}},
    {{1000, 500, 2000}, {100, 0, 0}},      {{700, 1300, 1900}, {-150, 50, 150}},
    {{1500, 0, 0}, {50, 50, -150}},        {{300, -800, 100}, {12.5, -300, 0.0001}},
    {{-1000, 2500, -1000}, {150, 50, 150}}};

}  // namespace

// The stages are p, p - C, the viewing coordinates (u, v, n) · (p - C), and those with
// w = -zv / d; the view places (xv, yv, zv) and the division gives d / -zv times them.
TEST(RotaPonto, SegueAFormaFechada) {
    for (const TCaso& k : Casos) {
        const TCena c = CenaComCamera(k.camera[0], k.camera[1], k.camera[2]);
        const TPonto& p = k.ponto;
        const TRotaPonto r = RotaPonto(p, Matrizes(c), Vista, false);
        const double q[3] = {p.x - k.camera[0], p.y - k.camera[1], p.z - k.camera[2]};
        const long double xv = Ponto3(c.VetorUUnitario, q), yv = Ponto3(c.VetorVUnitario, q),
                          zv = Ponto3(c.VetorNUnitario, q);
        const long double d = c.Distancia;
        // rounding in the matrices' cells and sums: far below a millionth of the scale
        const double tol = 1e-9 * (d + std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z));
        ASSERT_EQ(r.T.Falta, TFalta::Nenhuma);
        EXPECT_EQ(r.Mundo.Valor.Elem, (std::array<double, 4>{p.x, p.y, p.z, 1}));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(r.T.Valor[i + 1], q[i]);
        EXPECT_EQ(r.T.Valor[4], 1);
        const long double vcs[3] = {xv, yv, zv};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(r.RT.Valor[i + 1], vcs[i], tol);
            EXPECT_NEAR(r.PRT.Valor[i + 1], vcs[i], tol);
            EXPECT_NEAR(r.Colocado.Valor[i + 1], vcs[i], tol);
        }
        EXPECT_EQ(r.RT.Valor[4], 1);
        EXPECT_NEAR(r.PRT.Valor[4], -zv / d, 1e-12);
        EXPECT_EQ(r.Colocado.Valor[4], 1);
        ASSERT_EQ(r.Dividido.Falta, TFalta::Nenhuma);
        EXPECT_NEAR(r.Dividido.Valor[1], d * xv / -zv, tol);
        EXPECT_NEAR(r.Dividido.Valor[2], d * yv / -zv, tol);
        EXPECT_NEAR(r.Dividido.Valor[3], -d, tol);
    }
}

// The rows the program shares: the final matrix's rows 1 to 3 are those of R·T, and the view
// places the point at those rows snapped, where the markers land.
TEST(RotaPonto, PixelDoMarcadorNosDoisModos) {
    for (const TCaso& k : Casos) {
        TCena c = CenaComCamera(k.camera[0], k.camera[1], k.camera[2]);
        ProjetaControle(c, c.RedeControle);
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j) {
                const TPonto& p = c.RedeControle(i, j);
                const TRotaPonto r = RotaPonto(p, Matrizes(c), Vista, false);
                for (int m = 1; m <= 3; ++m) {
                    EXPECT_EQ(r.PRT.Valor[m], r.RT.Valor[m]);
                    EXPECT_EQ(r.Colocado.Valor[m], AjustaZero(r.PRT.Valor[m]));
                }
                const TPonto& marcador = c.RedeProjetada(i, j);
                const TPixel s = PontoTela(marcador.x, marcador.y, Vista);
                ASSERT_EQ(r.Pixel.Falta, TFalta::Nenhuma);
                EXPECT_EQ(r.Pixel.Valor.x, s.x);
                EXPECT_EQ(r.Pixel.Valor.y, s.y);

                const TRotaPonto rp = RotaPonto(p, Matrizes(c), Vista, true);
                const std::optional<TPixel> sp = PixelColocado(p, c.MatrizFinal, Vista, true);
                ASSERT_TRUE(sp.has_value());
                ASSERT_EQ(rp.Pixel.Falta, TFalta::Nenhuma);
                EXPECT_EQ(rp.Pixel.Valor.x, sp->x);
                EXPECT_EQ(rp.Pixel.Valor.y, sp->y);
                EXPECT_EQ(PontoTela(rp.Dividido.Valor[1], rp.Dividido.Valor[2], Vista).x, sp->x);
            }
    }
}

// Behind the camera there is no division and no perspective pixel; the view still places
// the point without division.
TEST(RotaPonto, SemLugarAtrasDaCamera) {
    const TCena c = CenaComCamera(1500, 1500, 1500);
    for (const TPonto p : {TPonto{3000, 3000, 3000}, TPonto{1600, 1600, 1600},
                           TPonto{1500 - 900, 1500 + 200, 1500 + 800}}) {
        const TRotaPonto r = RotaPonto(p, Matrizes(c), Vista, true);
        EXPECT_LE(r.PRT.Valor[4], 0);
        EXPECT_EQ(r.Dividido.Falta, TFalta::SemLugar);
        EXPECT_EQ(r.Pixel.Falta, TFalta::SemLugar);
        EXPECT_EQ(r.Colocado.Falta, TFalta::Nenhuma);
        const TRotaPonto sem = RotaPonto(p, Matrizes(c), Vista, false);
        EXPECT_EQ(sem.Pixel.Falta, TFalta::Nenhuma);
        EXPECT_EQ(sem.Dividido.Falta, TFalta::SemLugar);
    }
}

// Far beyond the pixel range, and beyond what a double holds: words, never an exception.
TEST(RotaPonto, ForaDoAlcance) {
    const TCena c = CenaComCamera(1500, 1500, 1500);
    const TRotaPonto longe = RotaPonto({1e300, 0, 0}, Matrizes(c), Vista, false);
    EXPECT_EQ(longe.Colocado.Falta, TFalta::Nenhuma);
    EXPECT_EQ(longe.Pixel.Falta, TFalta::Alem64Bits);
    EXPECT_THROW(PixelColocado({1e300, 0, 0}, c.MatrizFinal, Vista, false), EErro);
    // in front of the camera (w near 1) and divided, still too far along u for 64 bits
    const TRotaPonto dividido = RotaPonto({7e19, 0, -7e19}, Matrizes(c), Vista, true);
    EXPECT_EQ(dividido.Dividido.Falta, TFalta::Nenhuma);
    EXPECT_GT(dividido.PRT.Valor[4], 0.5);
    EXPECT_EQ(dividido.Pixel.Falta, TFalta::Alem64Bits);

    const TRotaPonto estouro = RotaPonto({1.7e308, 1.7e308, 1.7e308}, Matrizes(c), Vista, false);
    EXPECT_EQ(estouro.T.Falta, TFalta::Nenhuma);
    for (const TEtapa* e : {&estouro.RT, &estouro.PRT, &estouro.Colocado, &estouro.Dividido}) {
        EXPECT_EQ(e->Falta, TFalta::Erro);
        EXPECT_EQ(e->Erro, MsgEstouro);
    }
    EXPECT_EQ(estouro.Pixel.Falta, TFalta::Erro);
    EXPECT_EQ(estouro.Pixel.Erro, MsgEstouro);
}
