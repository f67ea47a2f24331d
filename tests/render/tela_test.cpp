/*
 * Pins the arithmetic that turns a projected point into a view pixel and back. PontoTela rounds
 * the scaled coordinate with ties to even, adds it to the integer half of the width or subtracts
 * it from the integer half of the height, and then applies the pan. PontoTelaSeCabe has to give
 * the same pixel where PontoTela succeeds and an empty result where it throws, and PontoProjetado
 * has to undo the mapping. The other tests cover line widths and lengths under scale, the pointer
 * and control pixels, and the clearing of the view, read back from a canvas that records its
 * calls.
 */
#include "render/tela.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/erros.h"
#include "tests/render/canvas/canvas_gravador.h"

namespace {

constexpr TTamanho Projeto{708, 400};
using Tipo = CanvasGravador::Tipo;

}  // namespace

TEST(PontoTela, ExemplosComEmpateParaOPar) {
    const struct {
        double px, py;
        TTamanho visao;
        std::int64_t sx, sy;
    } casos[] = {
        {0, 0, Projeto, 354, 200},
        {0.5, 0.5, Projeto, 354, 200},
        {1.5, -1.5, Projeto, 356, 202},
        {2.5, 2.5, Projeto, 356, 198},
        {-2.5, -2.5, Projeto, 352, 202},
        {-150, 50, Projeto, 204, 150},
        {0.5, -0.5, Projeto, 354, 200},
        {2.5, 0, Projeto, 356, 200},
        {0.4999999, 0.5000001, Projeto, 354, 199},
        {0, 0, {707, 401}, 353, 200},
        {-1, 1, {707, 401}, 352, 199},
        {0, 0, {1, 1}, 0, 0},
    };
    for (const auto& c : casos) {
        const TPixel p = PontoTela(c.px, c.py, c.visao);
        EXPECT_EQ(p.x, c.sx) << c.px << "," << c.py;
        EXPECT_EQ(p.y, c.sy) << c.px << "," << c.py;
    }
}

// Pixels far outside the view keep their true 64-bit value.
TEST(PontoTela, ValoresGrandesNaoSaoTruncadosA32Bits) {
    const TPixel p = PontoTela(1e15, -1e15, Projeto);
    EXPECT_EQ(p.x, 1'000'000'000'000'354);
    EXPECT_EQ(p.y, 1'000'000'000'000'200);
    // The low 32 bits of 2^32 are all zero, so a result cut to 32 bits would give 354, the
    // plausible-looking centre.
    const TPixel q = PontoTela(4294967296.0, 0, Projeto);
    EXPECT_EQ(q.x, 4294967296 + 354);
}

TEST(PontoTela, LimitesDe64BitsSemTransbordar) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    const double quase = std::nextafter(0x1p63, 0);  // largest double below 2^63
    const TPixel p = PontoTela(quase, -quase, Projeto);
    // quase is 2^63 - 1024, which leaves room to add 354 or 200 without passing the maximum.
    EXPECT_EQ(p.x, static_cast<std::int64_t>(quase) + 354);
    EXPECT_EQ(p.y, static_cast<std::int64_t>(quase) + 200);
    // -2^63 is in range; the sums saturate instead of wrapping.
    const TPixel q = PontoTela(-0x1p63, -0x1p63, Projeto);
    // Only y saturates here: min + 354 fits, but 200 + 2^63 lies above max and stops there.
    EXPECT_EQ(q.x, min + 354);
    EXPECT_EQ(q.y, max);
}

TEST(PontoTela, ForaDe64BitsEOperacaoInvalida) {
    // The accepted range is half open: -2^63 converts and 2^63 does not, which is why the negative
    // sample is -2^64. Each value goes to one axis with 0 on the other, so a range check on a
    // single axis would fail the test.
    const double fora[] = {0x1p63,
                           -0x1p64,
                           1e19,
                           1e300,
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
    for (double v : fora) {
        for (int eixo = 0; eixo < 2; ++eixo) {
            try {
                PontoTela(eixo == 0 ? v : 0, eixo == 1 ? v : 0, Projeto);
                ADD_FAILURE() << v;
            } catch (const EErro& e) {
                EXPECT_STREQ(e.what(), "Invalid floating point operation");
            }
        }
    }
}

TEST(PontoTelaSeCabe, NenhumPixelOndePontoTelaFalha) {
    const double fora[] = {0x1p63, -0x1p64, 1e300, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
    for (double v : fora) {
        EXPECT_FALSE(PontoTelaSeCabe(v, 0, Projeto).has_value()) << v;
        EXPECT_FALSE(PontoTelaSeCabe(0, v, Projeto).has_value()) << v;
    }
    // These include both ends of the rule: -2^63 is the lowest value that still yields a pixel,
    // and its y saturates the same way in both functions.
    const double dentro[][2] = {{0, 0}, {-0x1p63, -0x1p63}, {2.5, -3.5}, {1e18, -1e18}};
    for (const auto& d : dentro) {
        const std::optional<TPixel> p = PontoTelaSeCabe(d[0], d[1], Projeto);
        ASSERT_TRUE(p.has_value()) << d[0] << ' ' << d[1];
        const TPixel q = PontoTela(d[0], d[1], Projeto);
        EXPECT_EQ(p->x, q.x);
        EXPECT_EQ(p->y, q.y);
    }
}

TEST(LimpaVisao, PincelBrancoERetanguloAlemDasBordas) {
    CanvasGravador g;
    g.caneta = RGB(1, 2, 3);
    g.pincel = RGB(255, 0, 0);
    LimpaVisao(g, Projeto);
    // Exactly two recorded calls means the brush is set once and the pen is left alone.
    ASSERT_EQ(g.chamadas.size(), 2u);
    EXPECT_EQ(g.chamadas[0].tipo, Tipo::Pincel);
    EXPECT_EQ(g.chamadas[0].cor, RGB(255, 255, 255));
    const auto& r = g.chamadas[1];
    EXPECT_EQ(r.tipo, Tipo::Rectangle);
    // The corners are -1 and size + 1 (708 + 1 = 709, 400 + 1 = 401), so the outline in the
    // leftover pen falls outside the visible pixels and only the white fill shows.
    EXPECT_EQ(r.a, -1);
    EXPECT_EQ(r.b, -1);
    EXPECT_EQ(r.c, 709);
    EXPECT_EQ(r.d, 401);
    EXPECT_EQ(r.cor, RGB(1, 2, 3));  // the outline uses whatever pen was left
    EXPECT_EQ(g.caneta, RGB(1, 2, 3));
}

// Zoomed, the projected point is scaled by k before it is rounded, and the centre stays the
// image's: R(k·px) + W div 2, H div 2 − R(k·py).
TEST(PontoTela, EscalaAntesDeArredondar) {
    // The size is given in scaled pixels, so its half is not multiplied by k. With k = 1.5 in a
    // 1061 by 601 view, the point (-150, 50) gives 530 - 225 = 305 and 300 - 75 = 225.
    const struct {
        double px, py;
        TTamanho visao;
        std::int64_t sx, sy;
    } casos[] = {
        {0, 0, {1416, 800, 2, 2}, 708, 400},
        {0.25, 0.75, {1416, 800, 2, 2}, 708, 398},  // 0.5 → 0 and 1.5 → 2, ties to even
        {-0.25, -0.75, {1416, 800, 2, 2}, 708, 402},
        {1, 3, {708, 400, 1.5}, 356, 196},  // 1.5 → 2, 4.5 → 4
        {-150, 50, {708, 400, 3}, -96, 50},
        {-150, 50, {1061, 601, 1.5, 1.5}, 305, 225},  // odd sizes keep the integer halves
        {0.5, 0.5, Projeto, 354, 200},                // k = 1 as ever
    };
    for (const auto& c : casos) {
        const TPixel p = PontoTela(c.px, c.py, c.visao);
        EXPECT_EQ(p.x, c.sx) << c.px << "," << c.py << " k " << c.visao.Escala;
        EXPECT_EQ(p.y, c.sy) << c.px << "," << c.py << " k " << c.visao.Escala;
    }
}

// The product k·px is exact enough and may leave the 64-bit range where px alone does not.
TEST(PontoTela, EscalaQueSaiDos64Bits) {
    // 3 · 2^61 is still below 2^63, while 3 · 2^62 is above it; the same -2^62 fits at scale 1.
    const TTamanho triplo{708, 400, 3};
    EXPECT_EQ(PontoTela(0x1p61, 0, triplo).x, 3 * (std::int64_t{1} << 61) + 354);
    EXPECT_THROW(PontoTela(0x1p62, 0, triplo), EErro);
    EXPECT_FALSE(PontoTelaSeCabe(0, -0x1p62, triplo).has_value());
    EXPECT_TRUE(PontoTelaSeCabe(0, -0x1p62, Projeto).has_value());
}

// Lengths are k·n rounded with ties to even: 1.5 · 11 = 16.5 gives 16, and 4.5 · 11 = 49.5 gives
// 50. The line width follows k the same way but has a floor of 1, so k = 0.5 still draws a line.
TEST(Escala, LarguraDaLinhaEComprimentos) {
    const struct {
        double k;
        int largura;
        std::int64_t dois, onze;
    } casos[] = {{1, 1, 2, 11}, {1.5, 2, 3, 16}, {2, 2, 4, 22}, {2.25, 2, 4, 25},
                 {3, 3, 6, 33}, {4.5, 4, 9, 50}, {0.5, 1, 1, 6}};
    for (const auto& c : casos) {
        const TTamanho t{100, 100, c.k};
        EXPECT_EQ(LarguraLinha(t), c.largura) << c.k;
        EXPECT_EQ(Escalado(t, 2), c.dois) << c.k;
        EXPECT_EQ(Escalado(t, 11), c.onze) << c.k;
    }
}

// A press on a control pixel lands on the image pixel under it; the control pixel that shows
// an image pixel's centre is where a press on that image pixel is reported. Both ways agree.
TEST(Escala, PixelDoPonteiroEDoControle) {
    for (double razao : {1.0, 1.5, 2.0, 3.0}) {
        const TTamanho t{3000, 2000, razao, razao};
        for (int x = 0; x < 40; ++x) {
            const TPixel imagem = PixelDoPonteiro(x, 2 * x, t);
            EXPECT_EQ(imagem.x, static_cast<std::int64_t>(std::floor(x * razao)));
            const TPixel controle = PixelDoControle(imagem, t);
            EXPECT_EQ(controle.x, x) << razao;
            EXPECT_EQ(controle.y, 2 * x) << razao;
        }
    }
    // The centre of image pixel -3 is -2.5, and -2.5 / 2 = -1.25 floors to -2; truncating towards
    // zero would give -1.
    EXPECT_EQ(PixelDoControle({-3, 1'000'000'000'000}, {1, 1, 2, 2}).x, -2);
    EXPECT_EQ(PixelDoControle({-3, 1'000'000'000'000}, {1, 1, 2, 2}).y, 500'000'000'000);
}

// The inverse mapping lands back on the same pixel, for even and odd view sizes.
TEST(PontoProjetado, VoltaAoMesmoPixel) {
    // Pixels outside the view, such as -40 and 2000, must survive the round trip too, since
    // nothing is clipped to the size.
    for (const TTamanho v : {Projeto, TTamanho{707, 401}, TTamanho{1, 1}})
        for (const int sx : {0, 1, 353, 354, 707, -40, 2000})
            for (const int sy : {0, 199, 200, 399, -7}) {
                const TProjetado p = PontoProjetado(sx, sy, v);
                const TPixel s = PontoTela(p.x, p.y, v);
                EXPECT_EQ(s.x, sx);
                EXPECT_EQ(s.y, sy);
            }
    const TProjetado centro = PontoProjetado(354, 200, Projeto);
    EXPECT_EQ(centro.x, 0);
    EXPECT_EQ(centro.y, 0);
}

// The pan moves every pixel by (dx, dy) and nothing else; its inverse undoes it.
TEST(PontoTela, DeslocamentoSomaAoPixel) {
    for (const TTamanho base : {Projeto, TTamanho{1416, 800, 2, 2}, TTamanho{707, 401, 1.5}})
        for (const TPixel d : {TPixel{1, -1}, TPixel{-300, 45}, TPixel{1 << 30, -(1 << 30)}}) {
            TTamanho t = base;
            t.Dx = d.x;
            t.Dy = d.y;
            for (const auto& [px, py] :
                 {std::pair{0.0, 0.0}, std::pair{2.5, -2.5}, std::pair{-150.25, 50.75}}) {
                const TPixel a = PontoTela(px, py, base), b = PontoTela(px, py, t);
                EXPECT_EQ(b.x, a.x + d.x);
                EXPECT_EQ(b.y, a.y + d.y);
                // Stepping back by half the pan asks the inverse about a pixel that, for the
                // larger pans, is far from the one just computed, so it must take the whole pan
                // into account.
                const TProjetado q = PontoProjetado(static_cast<int>(b.x - d.x / 2),
                                                    static_cast<int>(b.y - d.y / 2), t);
                const TPixel volta = PontoTela(q.x, q.y, t);
                EXPECT_EQ(volta.x, b.x - d.x / 2);
                EXPECT_EQ(volta.y, b.y - d.y / 2);
            }
        }
}
