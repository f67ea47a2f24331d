#include "surface/bezier.h"

#include <cmath>
#include <cstring>

#include "geometry/aritmetica.h"

namespace {

// Iterative, in the order ((1·2)·3)·…·n, so big n costs no stack; wide so n - k fits.
long double FatorialLargo(std::int64_t n) {
    long double f = 1;
    for (std::int64_t i = 2; i <= n; ++i) {
        f = f * i;
        if (std::isinf(f)) throw EErro(MsgEstouro);
    }
    return f;
}

// B_m(u) = (C(3, m) · u^m) · (1 - u)^(3 - m)
long double Bernstein(int m, long double u) {
    return (Combinacao(3, m) * Potencia(u, m)) * Potencia(1 - u, 3 - m);
}

}  // namespace

long double Fatorial(std::int32_t n) {
    return FatorialLargo(n);
}

long double Combinacao(std::int32_t n, std::int32_t k) {
    const long double fn = Fatorial(n);
    const long double fk = Fatorial(k);
    const long double fnk = FatorialLargo(static_cast<std::int64_t>(n) - k);  // k is not checked
    const long double d = fk * fnk;
    if (std::isinf(d)) throw EErro(MsgEstouro);
    return Divide(fn, d);
}

long double Potencia(long double b, int e) {
    if (e == 0) return 1;  // 0^0 too: the ends of the parameter range rely on it
    if (b == 0) return e > 0 ? 0 : Divide(1, 0);
    if (e == 1) return b;
    if (e == 2) return b * b;
    if (e == 3) return b * (b * b);
    const long double p = std::pow(b, static_cast<long double>(e));  // never used by the mesh
    if (std::isinf(p)) throw EErro(MsgEstouro);
    return p;
}

void InicializaControle(TRede& rede) {
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) rede(r, c) = {250.0 - 100 * c, 50, 250.0 - 100 * r};
}

void AvaliaMalha(const TRede& rede, TMalha& malha) {
    // The 4 weights of each of the 16 parameter values, computed once: the same values the
    // sum would compute anew for every term.
    long double peso[16][4];
    for (int p = 0; p <= 15; ++p)
        for (int m = 0; m <= 3; ++m) peso[p][m] = Bernstein(m, p / 15.0L);

    for (int i = 0; i <= 15; ++i)
        for (int j = 0; j <= 15; ++j) {
            long double sx = 0, sy = 0, sz = 0;
            for (int k = 0; k <= 3; ++k)
                for (int l = 0; l <= 3; ++l) {
                    const long double bk = peso[j][k];  // s = j / 15, along the net's rows
                    const long double bl = peso[i][l];  // t = i / 15, along its columns
                    const TPonto& p = rede(k + 1, l + 1);
                    sx = sx + (bk * p.x) * bl;
                    sy = sy + (bk * p.y) * bl;
                    sz = sz + (bk * p.z) * bl;
                }
            malha[i][j] = {Armazena(sx), Armazena(sy), Armazena(sz)};
        }
}

void AvaliaMalhaReusando(const TRede& rede, TMalha& malha) {
    struct Guardada {
        bool valida = false;
        TRede rede;
        TMalha malha;
    };
    static_assert(sizeof(TRede) == 16 * 3 * sizeof(double), "compared as bytes: no padding");
    thread_local Guardada ultima;
    // Bit for bit: -0 and +0, or two NaNs, are told apart as the evaluation might.
    if (ultima.valida && std::memcmp(&ultima.rede, &rede, sizeof rede) == 0) {
        malha = ultima.malha;
        return;
    }
    ultima.valida = false;
    AvaliaMalha(rede, malha);
    ultima.rede = rede;
    ultima.malha = malha;
    ultima.valida = true;
}
