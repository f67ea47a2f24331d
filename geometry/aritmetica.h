#pragma once
// Checked arithmetic. Values are stored as double and computed as long double
// (64-bit mantissa on x86-64). Every fault the hardware could raise is an explicit
// check that throws EErro: no signal, no silent NaN or infinity, no undefined behaviour.

#include <cmath>

#include "geometry/erros.h"

using TExtendido = long double;

// Rounds an extended value to double where it is stored; too large for a double is an overflow.
inline double Armazena(TExtendido x) {
    if (std::isnan(x)) throw EErro(MsgOperacaoInvalida);
    const double d = static_cast<double>(x);
    if (std::isinf(d)) throw EErro(MsgEstouro);
    return d;
}

// a / b at extended precision: 0/0 is invalid, x/0 a division by zero.
inline TExtendido Divide(TExtendido a, TExtendido b) {
    if (b == 0) throw EErro(a == 0 || std::isnan(a) ? MsgOperacaoInvalida : MsgDivisaoPorZero);
    const TExtendido q = a / b;
    if (std::isnan(q)) throw EErro(MsgOperacaoInvalida);
    if (std::isinf(q)) throw EErro(MsgEstouro);
    return q;
}

// Square root of a non-negative extended value.
inline TExtendido Raiz(TExtendido x) {
    if (std::isnan(x) || x < 0) throw EErro(MsgOperacaoInvalida);
    return std::sqrt(x);
}
