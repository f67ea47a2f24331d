/*
 * Tests the step-by-step construction of one surface point at parameters s and t against
 * independent computations. Constroi gives the point twice, as a weighted sum of the net and as
 * the end of six levels of repeated interpolation, along with weights, tangents and an optional
 * normal. Helpers supply an irregular net, a plain Bernstein sum and a comparison whose tolerance
 * grows with the coordinates. Here s runs along the net's first index and t along its second, the
 * reverse of the mesh's index order.
 */
#include "surface/construcao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "surface/bezier.h"

namespace {

// A net with every coordinate its own, so that a swapped index shows.
TRede RedeTorta() {
    TRede r;
    InicializaControle(r);
    // The generator restarts from the same seed, so repeated calls return the same net.
    std::mt19937 g(19);
    std::uniform_real_distribution<double> d(-80, 80);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) r(i, j) = {r(i, j).x + d(g), 50 + 3 * d(g), r(i, j).z + d(g)};
    return r;
}

// The textbook sum in plain double: Σ C(3,k) s^k (1-s)^(3-k) · C(3,l) t^l (1-t)^(3-l) · P[k][l].
TPonto Bernstein(const TRede& r, double s, double t) {
    const double c[4] = {1, 3, 3, 1};
    // pow(0, 0) is 1, which keeps the sum right when s or t is 0 or 1.
    const auto b = [&](int m, double u) { return c[m] * std::pow(u, m) * std::pow(1 - u, 3 - m); };
    TPonto p;
    for (int k = 0; k < 4; ++k)
        for (int l = 0; l < 4; ++l) {
            const double w = b(k, s) * b(l, t);
            p.x += w * r(k + 1, l + 1).x;
            p.y += w * r(k + 1, l + 1).y;
            p.z += w * r(k + 1, l + 1).z;
        }
    return p;
}

// The floor of 1 keeps the tolerance from shrinking to nothing for points near the origin.
double Escala(const TPonto& p) {
    return std::max({1.0, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
}

// Rounding in a sum of 16 terms of size ~300: well inside 1e-12 relative.
void Perto(const TPonto& a, const TPonto& b, double rel = 1e-12) {
    const double e = rel * std::max(Escala(a), Escala(b));
    EXPECT_NEAR(a.x, b.x, e);
    EXPECT_NEAR(a.y, b.y, e);
    EXPECT_NEAR(a.z, b.z, e);
}

double Dot(const TPonto& a, const TPonto& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

const double Parametros[][2] = {{0.3, 0.7}, {0.5, 0.5}, {0.01, 0.99}, {1, 0.25}, {0.125, 0}};

}  // namespace

TEST(Construcao, PontoContraBernsteinSimples) {
    const TRede r = RedeTorta();
    for (const auto& st : Parametros) {
        const TConstrucao c = Constroi(r, st[0], st[1], true);
        Perto(c.Ponto, Bernstein(r, st[0], st[1]));
        for (int k = 0; k < 4; ++k)
            for (int l = 0; l < 4; ++l) {
                const double c3[4] = {1, 3, 3, 1};
                const double bk = c3[k] * std::pow(st[0], k) * std::pow(1 - st[0], 3 - k);
                const double bl = c3[l] * std::pow(st[1], l) * std::pow(1 - st[1], 3 - l);
                // At s = t = 0.5 the cubic weights are 1/8, 3/8, 3/8, 1/8, so Pesos[1][1] is 9/64
                // = 0.140625.
                EXPECT_NEAR(c.Pesos[k][l], bk * bl, 1e-15) << k << l;
            }
        // 16 non-negative weights of a partition of unity, each rounded once
        EXPECT_NEAR(c.SomaPesos, 1.0, 1e-15);
    }
}

TEST(Construcao, AsDuasOrdensDaoOMesmoPontoQueASoma) {
    const TRede r = RedeTorta();
    for (const auto& st : Parametros) {
        const TConstrucao s = Constroi(r, st[0], st[1], true);
        const TConstrucao t = Constroi(r, st[0], st[1], false);
        ASSERT_EQ(s.Niveis.size(), 6u);
        ASSERT_EQ(t.Niveis.size(), 6u);
        EXPECT_EQ(s.Niveis[0].Direcao, 's');
        EXPECT_EQ(t.Niveis[0].Direcao, 't');
        // 4 curves of 3, 2, 1 points, then one curve of 3, 2, 1
        for (int n = 0; n < 6; ++n) {
            EXPECT_EQ(s.Niveis[n].Curvas.size(), n < 3 ? 4u : 1u);
            // Each level loses one point, and the count restarts when the second direction begins:
            // 3 - 4 % 3 = 2 points at level 4.
            EXPECT_EQ(s.Niveis[n].Curvas[0].size(), static_cast<std::size_t>(3 - n % 3));
        }
        Perto(s.Niveis[5].Curvas[0][0], s.Ponto);
        Perto(t.Niveis[5].Curvas[0][0], s.Ponto);
        // the s levels' last points lie on the curves S(s, ·) of each column, at t = 0 and 1
        Perto(s.Niveis[2].Curvas[0][0], PontoSuperficie(r, st[0], 0));
        Perto(s.Niveis[2].Curvas[3][0], PontoSuperficie(r, st[0], 1));
    }
}

TEST(Construcao, CantosExatos) {
    const TRede r = RedeTorta();
    const struct {
        double s, t;
        int i, j;
    } cantos[] = {{0, 0, 1, 1}, {1, 0, 4, 1}, {0, 1, 1, 4}, {1, 1, 4, 4}};
    for (const auto& k : cantos)
        for (const bool sPrimeiro : {true, false}) {
            const TConstrucao c = Constroi(r, k.s, k.t, sPrimeiro);
            const TPonto& p = r(k.i, k.j);
            // The weighted sum and the last level must both be exact at a corner. Interpolating as
            // a + u(b - a) could miss b at u = 1, because b - a rounds.
            for (const TPonto& q : {c.Ponto, c.Niveis[5].Curvas[0][0]}) {
                EXPECT_EQ(q.x, p.x);
                EXPECT_EQ(q.y, p.y);
                EXPECT_EQ(q.z, p.z);
            }
        }
}

TEST(Construcao, ConcordaComAMalha) {
    const TRede r = RedeTorta();
    TMalha m;
    AvaliaMalha(r, m);
    // The mesh's first index follows t and its second follows s, hence j / 15 for s.
    for (int i = 0; i <= 15; ++i)
        for (int j = 0; j <= 15; ++j) Perto(Constroi(r, j / 15.0, i / 15.0, true).Ponto, m[i][j]);
}

TEST(Construcao, TangentesENormal) {
    const TRede r = RedeTorta();
    for (const auto& st : Parametros) {
        // Clamping leaves room for the step h on both sides: the pair {1, 0.25} is tested at s =
        // 0.9999, so its samples stay in the patch.
        const double s = std::clamp(st[0], 1e-4, 1 - 1e-4), t = std::clamp(st[1], 1e-4, 1 - 1e-4);
        const TConstrucao c = Constroi(r, s, t, true);
        // central differences: error h² · |S'''| ~ 1e-8 · 1e4, far below 1e-3
        const double h = 1e-4;
        const TPonto a = PontoSuperficie(r, s + h, t), b = PontoSuperficie(r, s - h, t);
        const TPonto ds{(a.x - b.x) / (2 * h), (a.y - b.y) / (2 * h), (a.z - b.z) / (2 * h)};
        const TPonto e = PontoSuperficie(r, s, t + h), f = PontoSuperficie(r, s, t - h);
        const TPonto dt{(e.x - f.x) / (2 * h), (e.y - f.y) / (2 * h), (e.z - f.z) / (2 * h)};
        // Looser than the default because rounding in the samples is divided by 2h = 2e-4 here.
        Perto(c.DerivadaS, ds, 1e-5);
        Perto(c.DerivadaT, dt, 1e-5);
        ASSERT_TRUE(c.Normal);
        EXPECT_NEAR(Dot(*c.Normal, *c.Normal), 1, 1e-15);
        // The dot product scales with the tangent's length, so the tolerance does too.
        EXPECT_NEAR(Dot(*c.Normal, c.DerivadaS), 0, 1e-12 * std::sqrt(Dot(ds, ds)));
        EXPECT_NEAR(Dot(*c.Normal, c.DerivadaT), 0, 1e-12 * std::sqrt(Dot(dt, dt)));
    }
}

TEST(Construcao, NormalDaRedePlanaApontaParaCimaESemNormalNoDegenerado) {
    TRede r;
    InicializaControle(r);
    const TConstrucao c = Constroi(r, 0.5, 0.5, true);
    ASSERT_TRUE(c.Normal);
    // The tangent along s is (0, 0, -300) and along t (-300, 0, 0); their cross product in that
    // order points to +y, in the other order to -y.
    EXPECT_EQ(c.Normal->y, 1);
    // a whole row on one point: at s = 0 the tangent along t vanishes
    for (int j = 1; j <= 4; ++j) r(1, j) = r(1, 1);
    EXPECT_FALSE(Constroi(r, 0, 0.5, true).Normal);
}
