#pragma once
// Homogeneous vectors and matrices. Indices count from 1, as the program shows them;
// points are column vectors and a matrix acts from the left, p' = M · p.
// Sums of products are running doubles: each term is formed at extended precision
// and the sum is rounded to double after each term.

#include <array>
#include <cmath>
#include <cstdint>

#include "geometry/aritmetica.h"

inline constexpr int MaxPontos = 40;

// Homogeneous vector (x, y, z, w); v[1] .. v[4].
struct TVetor {
    std::uint8_t Dimensao = 0;
    std::array<double, 4> Elem{};

    double& operator[](int i) { return Elem[i - 1]; }
    double operator[](int i) const { return Elem[i - 1]; }
};

// Square matrix, m(row, column), both 1..4.
struct TMatriz {
    std::uint8_t Dimensao = 0;
    std::array<std::array<double, 4>, 4> Elem{};

    double& operator()(int i, int k) { return Elem[i - 1][k - 1]; }
    double operator()(int i, int k) const { return Elem[i - 1][k - 1]; }
};

// Point set: column j (1..40) is one homogeneous point, rows 1..4 its x, y, z, w.
struct TMatrizPontos {
    std::array<std::array<double, MaxPontos>, 4> Elem{};

    double& operator()(int i, int j) { return Elem[i - 1][j - 1]; }
    double operator()(int i, int j) const { return Elem[i - 1][j - 1]; }
};

// Snapping threshold; 1e-6 from process start.
extern double Tolerancia;

void DefineTolerancia(double t);

// x, or +0.0 when |x| < Tolerancia (strict).
double AjustaZero(double x);

// The first three rows of m · (x, y, z, w) for an order-4 m, each an extended-precision sum
// rounded to double after every term, with the faults left to the end so the rows overlap.
// False when a sum is not finite: the checked sums then raise the fault in order.
inline bool TresLinhas(const TMatriz& m, double x, double y, double z, double w, double (&s)[3]) {
    const double v[4] = {x, y, z, w};
    s[0] = s[1] = s[2] = 0;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i)
            s[i] = static_cast<double>(static_cast<TExtendido>(s[i]) +
                                       static_cast<TExtendido>(m.Elem[i][k]) * v[k]);
    return std::isfinite(s[0]) && std::isfinite(s[1]) && std::isfinite(s[2]);
}

// r := m · v over rows 1 .. d-1, snapped, with r[d] := 1. r must not be v.
// With different dimensions only r.Dimensao is written.
void MultMatrizVetor(const TVetor& v, const TMatriz& m, TVetor& r);

// r := a · b, every cell snapped. r may be a or b.
void MultMatrizes(TMatriz a, TMatriz b, TMatriz& r);

// r := m · p over all four rows, nothing snapped: one column of TransformaPontos.
void TransformaPonto(const TMatriz& m, const TVetor& p, TVetor& r);

// r := m · p, 4 × 4 by 4 × 40, nothing snapped. r may be p.
void TransformaPontos(TMatriz m, TMatrizPontos p, TMatrizPontos& r);

// r := v / w after snapping all four inputs; a zero w gives the zero vector.
void Homogeneiza(TVetor v, TVetor& r);
