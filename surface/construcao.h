#pragma once
// How one point of the patch is built from the net: the point S(s, t) by the Bernstein sum
// the mesh uses, its 16 weights, the two tangents and the unit normal, and every level of
// the de Casteljau construction. s weights the net's rows (first index), t its columns, so
// mesh point [i][j] is S(j/15, i/15).

#include <array>
#include <optional>
#include <vector>

#include "geometry/cena.h"

// One level of the construction: the curves of one direction after 1, 2 or 3 steps.
struct TNivel {
    char Direcao = 's';  // 's' or 't': the parameter this level interpolates with
    int Passo = 1;       // 1..3
    std::vector<std::vector<TPonto>> Curvas;  // each curve's points, 4 - Passo of them
};

struct TConstrucao {
    double S = 0, T = 0;
    bool SPrimeiro = true;
    TPonto Ponto;                                // S(s, t)
    std::array<std::array<double, 4>, 4> Pesos;  // [k][l] = B_k(s)·B_l(t), k, l from 0
    double SomaPesos = 0;
    TPonto DerivadaS, DerivadaT;   // ∂S/∂s, ∂S/∂t
    std::optional<TPonto> Normal;  // none where the tangents are parallel (or one is zero)
    std::vector<TNivel> Niveis;    // three along the first direction, then three along the other
};

// B_m(u), cubic Bernstein weight, at extended precision.
long double PesoBernstein(int m, long double u);

// S(s, t) = Σ B_k(s)·B_l(t)·rede(k + 1, l + 1), summed as the mesh is.
TPonto PontoSuperficie(const TRede& rede, double s, double t);

// Everything above for s and t in [0, 1]; the de Casteljau levels along s first, or along t
// first. Throws EErro where a value overflows a double.
TConstrucao Constroi(const TRede& rede, double s, double t, bool sPrimeiro);

// What a construction is made from; equal when every bit is (a -0 is not a 0, a NaN is
// itself).
struct TEntradaConstrucao {
    TRede Rede;
    double S = 0, T = 0;
    bool SPrimeiro = true;

    bool operator==(const TEntradaConstrucao& o) const;
};

// Constroi, made again only when its entry differs from the last call's on this thread: a
// camera step draws and lists the same construction in several places. The reference holds
// until the next call.
const TConstrucao& ConstroiGuardada(const TRede& rede, double s, double t, bool sPrimeiro);
