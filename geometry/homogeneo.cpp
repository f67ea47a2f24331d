#include "geometry/homogeneo.h"

#include <algorithm>
#include <cmath>

#include "geometry/aritmetica.h"

double Tolerancia = 1e-6;

void DefineTolerancia(double t) {
    Tolerancia = t;
}

// Adding +0.0 turns a negative zero into +0.0 even when Tolerancia is 0.
double AjustaZero(double x) {
    return std::fabs(x) < Tolerancia ? 0.0 : x + 0.0;
}

namespace {

// One term of a running sum: s + a·b at extended precision, rounded to double.
double SomaProduto(double s, double a, double b) {
    return Armazena(static_cast<TExtendido>(s) + static_cast<TExtendido>(a) * b);
}

}  // namespace

void MultMatrizVetor(const TVetor& v, const TMatriz& m, TVetor& r) {
    r.Dimensao = m.Dimensao;
    if (v.Dimensao != m.Dimensao || m.Dimensao < 1 || m.Dimensao > 4) return;
    const int d = m.Dimensao;
    if (d == 4) {
        double s[3];
        if (TresLinhas(m, v[1], v[2], v[3], v[4], s)) {
            for (int i = 1; i <= 3; ++i) r[i] = AjustaZero(s[i - 1]);
            r[4] = 1.0;
            return;
        }
    }
    for (int i = 1; i < d; ++i) {
        double s = 0;
        for (int k = 1; k <= d; ++k) s = SomaProduto(s, m(i, k), v[k]);
        r[i] = AjustaZero(s);
    }
    r[d] = 1.0;
}

void MultMatrizes(TMatriz a, TMatriz b, TMatriz& r) {
    // Orders above 4 are outside the model; they are treated as 4 rather than read past the end.
    const int da = std::min<int>(a.Dimensao, 4), db = std::min<int>(b.Dimensao, 4);
    TMatriz p;
    for (int i = 1; i <= da; ++i)
        for (int j = 1; j <= db; ++j) {
            double s = 0;
            for (int k = 1; k <= da; ++k) s = SomaProduto(s, a(i, k), b(k, j));
            p(i, j) = AjustaZero(s);
        }
    p.Dimensao = a.Dimensao;
    r = p;
}

void TransformaPonto(const TMatriz& m, const TVetor& p, TVetor& r) {
    TVetor t;
    t.Dimensao = 4;
    for (int i = 1; i <= 4; ++i) {
        double s = 0;
        for (int k = 1; k <= 4; ++k) s = SomaProduto(s, m(i, k), p[k]);
        t[i] = s;
    }
    r = t;
}

void TransformaPontos(TMatriz m, TMatrizPontos p, TMatrizPontos& r) {
    TMatrizPontos t;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= MaxPontos; ++j) {
            double s = 0;
            for (int k = 1; k <= 4; ++k) s = SomaProduto(s, m(i, k), p(k, j));
            t(i, j) = s;
        }
    r = t;
}

void Homogeneiza(TVetor v, TVetor& r) {
    TVetor t = v;
    for (int i = 1; i <= 4; ++i) t[i] = AjustaZero(t[i]);
    const double w = t[4];
    if (w == 1) {
        // x / 1 is x: only the faults of the division remain to be raised.
        for (int i = 1; i <= 3; ++i) {
            if (std::isnan(t[i])) throw EErro(MsgOperacaoInvalida);
            if (std::isinf(t[i])) throw EErro(MsgEstouro);
        }
    } else if (w == 0) {
        t.Elem = {0, 0, 0, 0};
    } else {
        for (int i = 1; i <= 3; ++i) t[i] = Armazena(Divide(t[i], w));
        t[4] = Armazena(Divide(w, w));
    }
    r = t;
}
