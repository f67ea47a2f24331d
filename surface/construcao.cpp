#include "surface/construcao.h"

#include <cstring>
#include <optional>

#include "geometry/aritmetica.h"
#include "surface/bezier.h"

namespace {

struct TPontoL {
    long double x = 0, y = 0, z = 0;
};

TPontoL Largo(const TPonto& p) {
    return {p.x, p.y, p.z};
}

TPonto Guarda(const TPontoL& p) {
    return {Armazena(p.x), Armazena(p.y), Armazena(p.z)};
}

// (1 - u)·a + u·b: at u = 0 exactly a, at u = 1 exactly b.
TPontoL Interpola(const TPontoL& a, const TPontoL& b, long double u) {
    const long double v = 1 - u;
    return {v * a.x + u * b.x, v * a.y + u * b.y, v * a.z + u * b.z};
}

// Quadratic Bernstein weight; zero outside 0..2.
long double Quadratico(int m, long double u) {
    if (m < 0 || m > 2) return 0;
    return (Combinacao(2, m) * Potencia(u, m)) * Potencia(1 - u, 2 - m);
}

// Σ a_k(s)·b_l(t)·rede(k + 1, l + 1), in the mesh's order of operations.
// Each weight is worked out once: the sum asked for it at every term.
template <class A, class B>
TPonto Soma(const TRede& rede, A a, B b) {
    const long double pa[4] = {a(0), a(1), a(2), a(3)}, pb[4] = {b(0), b(1), b(2), b(3)};
    long double sx = 0, sy = 0, sz = 0;
    for (int k = 0; k <= 3; ++k)
        for (int l = 0; l <= 3; ++l) {
            const long double bk = pa[k], bl = pb[l];
            const TPonto& p = rede(k + 1, l + 1);
            sx = sx + (bk * p.x) * bl;
            sy = sy + (bk * p.y) * bl;
            sz = sz + (bk * p.z) * bl;
        }
    return {Armazena(sx), Armazena(sy), Armazena(sz)};
}

// The hodograph: ∂S/∂s = 3·Σ B²_k(s)·B_l(t)·(P[k+1][l] - P[k][l]) (from 0), and alike along
// t. Differences of equal coordinates are exactly 0, so a flat net has exactly flat tangents.
TPonto Derivada(const TRede& rede, double s, double t, bool aoLongoDeS) {
    long double dx = 0, dy = 0, dz = 0;
    for (int k = 0; k <= (aoLongoDeS ? 2 : 3); ++k)
        for (int l = 0; l <= (aoLongoDeS ? 3 : 2); ++l) {
            const TPonto& a = rede(k + 1, l + 1);
            const TPonto& b = aoLongoDeS ? rede(k + 2, l + 1) : rede(k + 1, l + 2);
            const long double w = aoLongoDeS ? Quadratico(k, s) * PesoBernstein(l, t)
                                             : PesoBernstein(k, s) * Quadratico(l, t);
            dx = dx + w * (static_cast<long double>(b.x) - a.x);
            dy = dy + w * (static_cast<long double>(b.y) - a.y);
            dz = dz + w * (static_cast<long double>(b.z) - a.z);
        }
    return {Armazena(3 * dx), Armazena(3 * dy), Armazena(3 * dz)};
}

// Three de Casteljau steps on each curve, appended as three levels; returns each curve's end.
std::vector<TPontoL> DeCasteljau(const std::vector<std::array<TPontoL, 4>>& curvas, long double u,
                                 char direcao, std::vector<TNivel>& niveis) {
    std::vector<std::array<TPontoL, 4>> atual = curvas;
    for (int passo = 1; passo <= 3; ++passo) {
        TNivel nivel{direcao, passo, {}};
        for (auto& c : atual) {
            std::vector<TPonto> pontos;
            for (int m = 0; m + passo <= 3; ++m) {
                c[m] = Interpola(c[m], c[m + 1], u);
                pontos.push_back(Guarda(c[m]));
            }
            nivel.Curvas.push_back(std::move(pontos));
        }
        niveis.push_back(std::move(nivel));
    }
    std::vector<TPontoL> fins;
    for (const auto& c : atual) fins.push_back(c[0]);
    return fins;
}

}  // namespace

long double PesoBernstein(int m, long double u) {
    // C(3, m) worked out once, by the same sum of factorials
    static const long double combinacoes[4] = {Combinacao(3, 0), Combinacao(3, 1), Combinacao(3, 2),
                                               Combinacao(3, 3)};
    const long double c = m >= 0 && m <= 3 ? combinacoes[m] : Combinacao(3, m);
    return (c * Potencia(u, m)) * Potencia(1 - u, 3 - m);
}

TPonto PontoSuperficie(const TRede& rede, double s, double t) {
    return Soma(
        rede, [&](int k) { return PesoBernstein(k, s); },
        [&](int l) { return PesoBernstein(l, t); });
}

TConstrucao Constroi(const TRede& rede, double s, double t, bool sPrimeiro) {
    TConstrucao c;
    c.S = s;
    c.T = t;
    c.SPrimeiro = sPrimeiro;
    c.Ponto = PontoSuperficie(rede, s, t);
    for (int k = 0; k <= 3; ++k)
        for (int l = 0; l <= 3; ++l) {
            c.Pesos[k][l] = Armazena(PesoBernstein(k, s) * PesoBernstein(l, t));
            c.SomaPesos = Armazena(static_cast<long double>(c.SomaPesos) + c.Pesos[k][l]);
        }
    c.DerivadaS = Derivada(rede, s, t, true);
    c.DerivadaT = Derivada(rede, s, t, false);

    const TPontoL a = Largo(c.DerivadaS), b = Largo(c.DerivadaT);
    const TPontoL n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    const long double na = Raiz(a.x * a.x + a.y * a.y + a.z * a.z);
    const long double nb = Raiz(b.x * b.x + b.y * b.y + b.z * b.z);
    const long double nn = Raiz(n.x * n.x + n.y * n.y + n.z * n.z);
    // parallel within rounding: the sine of the angle between them below 1e-12
    if (na > 0 && nb > 0 && nn > 1e-12L * na * nb)
        c.Normal = Guarda({n.x / nn, n.y / nn, n.z / nn});

    // First direction: along s the curves are the net's columns (k runs), along t its rows.
    std::vector<std::array<TPontoL, 4>> curvas(4);
    for (int a1 = 1; a1 <= 4; ++a1)
        for (int m = 1; m <= 4; ++m)
            curvas[a1 - 1][m - 1] = Largo(sPrimeiro ? rede(m, a1) : rede(a1, m));
    const std::vector<TPontoL> fins =
        DeCasteljau(curvas, sPrimeiro ? s : t, sPrimeiro ? 's' : 't', c.Niveis);
    std::vector<std::array<TPontoL, 4>> ultima(1);
    for (int m = 0; m < 4; ++m) ultima[0][m] = fins[m];
    DeCasteljau(ultima, sPrimeiro ? t : s, sPrimeiro ? 't' : 's', c.Niveis);
    return c;
}

bool TEntradaConstrucao::operator==(const TEntradaConstrucao& o) const {
    return std::memcmp(&Rede, &o.Rede, sizeof Rede) == 0 && std::memcmp(&S, &o.S, sizeof S) == 0 &&
           std::memcmp(&T, &o.T, sizeof T) == 0 && SPrimeiro == o.SPrimeiro;
}

const TConstrucao& ConstroiGuardada(const TRede& rede, double s, double t, bool sPrimeiro) {
    struct TGuardada {
        TEntradaConstrucao entrada;
        TConstrucao c;
    };
    thread_local std::optional<TGuardada> guardada;
    const TEntradaConstrucao entrada{rede, s, t, sPrimeiro};
    if (!guardada || !(guardada->entrada == entrada)) {
        guardada.reset();  // a construction that throws leaves nothing behind
        guardada = TGuardada{entrada, Constroi(rede, s, t, sPrimeiro)};
    }
    return guardada->c;
}
