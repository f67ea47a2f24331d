#pragma once
// The bicubic Bézier patch: default control net and evaluation of the 16 × 16 mesh,
// at extended precision with one rounding to double per stored coordinate.

#include <cstdint>

#include "geometry/cena.h"

long double Fatorial(std::int32_t n);
long double Combinacao(std::int32_t n, std::int32_t k);
// b^e for e = 0..3, with 0^0 = 1.
long double Potencia(long double b, int e);

// Point (r, c) of the default net is (250 - 100c, 50, 250 - 100r).
void InicializaControle(TRede& rede);

// malha[i][j] = sum over k, l of B_k(j/15) B_l(i/15) rede(k+1, l+1): stored transposed.
void AvaliaMalha(const TRede& rede, TMalha& malha);

// AvaliaMalha, reusing the last result of this thread while the net is the same bit for bit:
// a redraw that only moves the camera does not work the 256 points out again. A net that
// fails is never kept, so it fails again, with the same error.
void AvaliaMalhaReusando(const TRede& rede, TMalha& malha);
