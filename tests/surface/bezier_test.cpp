/*
 * Checks the pieces of a bicubic surface in the order they build on each other: factorial,
 * binomial and power, the default 4 by 4 net, then the 16 by 16 mesh computed from a net. In the
 * mesh the first index runs along the net's columns and the second along its rows, so corner
 * m[0][15] is r(4, 1). Exact equality is asked where weights are exactly 0 or 1, and a tolerance
 * where sums round. The last test compares the reusing evaluation with the plain one over a run of
 * nets whose order matters.
 */
#include "surface/bezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>

#include "geometry/erros.h"

namespace {

TRede RedePadrao() {
    TRede r;
    InicializaControle(r);
    return r;
}

void EsperaIgual(const TPonto& a, const TPonto& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

}  // namespace

TEST(Fatorial, CasosPequenosENegativos) {
    const struct {
        int n;
        long double esperado;
    } casos[] = {{-5, 1}, {0, 1}, {1, 1}, {3, 6}, {10, 3628800}, {20, 2432902008176640000.0L}};
    for (const auto& c : casos) EXPECT_EQ(Fatorial(c.n), c.esperado) << c.n;
}

TEST(Fatorial, GrandeSemRecursaoEEstouroComoErro) {
    // 1700! is near 10^4755, which needs an 80-bit or wider long double; 1800! exceeds the 80-bit
    // range, which ends near 10^4932.
    EXPECT_TRUE(std::isfinite(Fatorial(1700)));
    EXPECT_THROW(Fatorial(1800), EErro);
    try {
        Fatorial(2'000'000'000);
        FAIL();
    } catch (const EErro& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}

TEST(Combinacao, CoeficientesCubicos) {
    const long double esperado[] = {1, 3, 3, 1};
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(Combinacao(3, k), esperado[k]) << k;
    EXPECT_EQ(Combinacao(6, 2), 15);
}

TEST(Potencia, ZeroAZeroEUm) {
    // 0^0 must be 1: at parameter 0 the first weight is 1 · 0^0 · 1^3, and the mesh corners depend
    // on it being exact.
    EXPECT_EQ(Potencia(0, 0), 1);
    EXPECT_EQ(Potencia(0.5L, 0), 1);
    EXPECT_EQ(Potencia(0, 1), 0);
    EXPECT_EQ(Potencia(0, 3), 0);
    // A third is inexact in binary, so the products round and the results must match plain
    // repeated multiplication bit for bit.
    const long double b = 1 / 3.0L;
    EXPECT_EQ(Potencia(b, 1), b);
    EXPECT_EQ(Potencia(b, 2), b * b);
    EXPECT_EQ(Potencia(b, 3), b * (b * b));
}

TEST(InicializaControle, TabelaPadrao) {
    TRede r;
    r(2, 3) = {9, 9, 9};
    InicializaControle(r);
    // Columns set x and rows set z, both counted from 1: r(2, 3) becomes (-50, 50, 50), which also
    // overwrites the 9s put there.
    for (int l = 1; l <= 4; ++l)
        for (int c = 1; c <= 4; ++c) EsperaIgual(r(l, c), {250.0 - 100 * c, 50, 250.0 - 100 * l});
    EsperaIgual(r(1, 1), {150, 50, 150});
    EsperaIgual(r(4, 1), {150, 50, -150});
}

TEST(AvaliaMalha, RedePadraoDaGradePlana) {
    TMalha m{};
    AvaliaMalha(RedePadrao(), m);
    // Up to the last bits of rounding: a few ulps of 150.
    for (int i = 0; i <= 15; ++i)
        for (int j = 0; j <= 15; ++j) {
            // Evenly spaced control points make the cubic linear in its parameter, so x runs from
            // 150 to -150 in 15 steps of 20.
            EXPECT_NEAR(m[i][j].x, 150 - 20 * i, 1e-12) << i << "," << j;
            EXPECT_NEAR(m[i][j].y, 50, 1e-12) << i << "," << j;
            EXPECT_NEAR(m[i][j].z, 150 - 20 * j, 1e-12) << i << "," << j;
        }
}

TEST(AvaliaMalha, CantosReproduzemARedeExatamente) {
    TRede r = RedePadrao();
    r(1, 1) = {1.1, -2.2, 3.3};
    r(4, 1) = {0.1, 0.7, -9.9};
    // With coordinates this far apart in size, a stray weight of 1e-16 on -1e10 would already
    // shift a result by 1e-6.
    r(1, 4) = {-1e10, 1e-10, 7};
    r(4, 4) = {123.456, 0.3, -0.1};
    TMalha m{};
    AvaliaMalha(r, m);
    EsperaIgual(m[0][0], r(1, 1));
    EsperaIgual(m[0][15], r(4, 1));
    EsperaIgual(m[15][0], r(1, 4));
    EsperaIgual(m[15][15], r(4, 4));
}

TEST(AvaliaMalha, MoverUmPontoPreservaABordaOposta) {
    TMalha antes{}, depois{};
    TRede r = RedePadrao();
    AvaliaMalha(r, antes);
    // r(4, 1) is weighted by B_3(j/15) · B_0(i/15), which is exactly 0 at j = 0 and at i = 15, the
    // two edges compared below.
    r(4, 1) = {400, 300, -500};
    AvaliaMalha(r, depois);
    for (int k = 0; k <= 15; ++k) {
        EsperaIgual(depois[15][k], antes[15][k]);
        EsperaIgual(depois[k][0], antes[k][0]);
    }
    EsperaIgual(depois[0][15], r(4, 1));
    // The change is largest where the moved point's weight is 1.
    double maior = 0;
    int mi = -1, mj = -1;
    for (int i = 0; i <= 15; ++i)
        for (int j = 0; j <= 15; ++j) {
            const double d = std::fabs(depois[i][j].y - antes[i][j].y);
            // y moves by 250 times the weight: 250 at [0][15], but only about 203 at [1][15],
            // where the weight is (14/15)^3.
            if (d > maior) maior = d, mi = i, mj = j;
        }
    EXPECT_EQ(mi, 0);
    EXPECT_EQ(mj, 15);
}

// The mesh is the closed form sum B_k(j/15) B_l(i/15) P(k+1, l+1), rounded once.
TEST(AvaliaMalha, FormaFechadaTranspostaEmPrecisaoEstendida) {
    TRede r;
    for (int l = 1; l <= 4; ++l)
        for (int c = 1; c <= 4; ++c) r(l, c) = {l * 10.0 + c / 3.0, l * c * 0.7, c - l / 7.0};
    TMalha m{};
    AvaliaMalha(r, m);
    const auto b = [](int k, long double u) {
        const long double c[] = {1, 3, 3, 1};
        long double p = c[k];
        for (int e = 0; e < k; ++e) p *= u;
        for (int e = 0; e < 3 - k; ++e) p *= 1 - u;
        return p;
    };
    for (int i = 0; i <= 15; ++i)
        for (int j = 0; j <= 15; ++j) {
            long double sx = 0, sy = 0;
            for (int k = 0; k <= 3; ++k)
                for (int l = 0; l <= 3; ++l) {
                    // k goes with j and l with i; the net is not symmetric, so swapping them would
                    // show.
                    const long double w = b(k, j / 15.0L) * b(l, i / 15.0L);
                    sx += w * r(k + 1, l + 1).x;
                    sy += w * r(k + 1, l + 1).y;
                }
            EXPECT_NEAR(m[i][j].x, static_cast<double>(sx), 1e-12);
            EXPECT_NEAR(m[i][j].y, static_cast<double>(sy), 1e-12);
        }
}

TEST(AvaliaMalha, DeterministaEntreChamadas) {
    TRede r = RedePadrao();
    r(2, 3) = {0.1, 0.2, 0.3};
    TMalha a{}, b{};
    AvaliaMalha(r, a);
    AvaliaMalha(r, b);
    for (int i = 0; i <= 15; ++i)
        for (int j = 0; j <= 15; ++j) EsperaIgual(a[i][j], b[i][j]);
}

// The reusing evaluation against a fresh one, over a run of nets where each one differs from
// the last in a way a stale result would show: back to an earlier net, one coordinate moved
// by one ulp, a net that fails, and the same failing net again.
TEST(AvaliaMalhaReusando, IgualAAvaliacaoNovaNumaSequenciaDeRedes) {
    const TRede padrao = RedePadrao();
    TRede movida = padrao;
    movida(2, 3) = {0.1, 0.2, 0.3};
    TRede umUlp = movida;
    umUlp(2, 3).x = std::nextafter(0.1, 1.0);
    TRede invalida = padrao;
    invalida(4, 4).y = std::nan("");

    const TRede sequencia[] = {padrao, padrao,   movida,   padrao, umUlp,
                               movida, invalida, invalida, movida, movida};
    for (std::size_t n = 0; n < std::size(sequencia); ++n) {
        SCOPED_TRACE(n);
        const TRede& rede = sequencia[n];
        TMalha esperada{};
        bool falha = false;
        // The plain evaluation is the reference: whether a net should fail is taken from it, not
        // listed by hand.
        try {
            AvaliaMalha(rede, esperada);
        } catch (const EErro&) {
            falha = true;
        }
        TMalha obtida;
        for (auto& linha : obtida) linha.fill({-7, -7, -7});  // whatever the caller held
        if (falha) {
            EXPECT_THROW(AvaliaMalhaReusando(rede, obtida), EErro);
            continue;
        }
        AvaliaMalhaReusando(rede, obtida);
        // Comparing bytes is stricter than ==, since it tells -0 from 0.
        EXPECT_EQ(std::memcmp(&obtida, &esperada, sizeof obtida), 0);
    }
}
