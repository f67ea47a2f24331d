/*
 * Pins the homogeneous 4×4 arithmetic to exact doubles: snapping to zero, matrix by vector, matrix
 * by matrix, division by w and the transformation of a whole point table. Small vectors and
 * matrices are built by the two helpers, passed through one operation and mostly compared with
 * EXPECT_EQ, so a different rounding order can fail a case. The snapping tolerance is shared
 * state: the cases expect 1e-6, and the one test that changes it must put it back.
 */
#include "geometry/homogeneo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/cena.h"
#include "geometry/erros.h"

namespace {

TVetor V(double x, double y, double z, double w, std::uint8_t d = 4) {
    TVetor v;
    v.Dimensao = d;
    v.Elem = {x, y, z, w};
    return v;
}

// The offset sits in the fourth column, so points are column vectors: (1, 2, 3, 1) through
// Translacao(-10, -20, -30) gives (-9, -18, -27, 1).
TMatriz Translacao(double x, double y, double z) {
    TMatriz m = MatrizIdentidade();
    m(1, 4) = x;
    m(2, 4) = y;
    m(3, 4) = z;
    return m;
}

TEST(AjustaZero, CorteEstritoNaTolerancia) {
    struct Caso {
        double x, esperado;
    };
    // The comparison is strict: 1e-6 itself survives, while the next double towards zero becomes
    // 0.
    const Caso casos[] = {{1e-7, 0},      {-1e-7, 0}, {1e-6, 1e-6},
                          {-1e-6, -1e-6}, {0.5, 0.5}, {std::nextafter(1e-6, 0.0), 0}};
    for (const Caso& c : casos) EXPECT_EQ(AjustaZero(c.x), c.esperado) << c.x;
    // EXPECT_EQ takes -0.0 for 0.0, so only the sign bit shows that a snapped value comes out as
    // positive zero.
    EXPECT_FALSE(std::signbit(AjustaZero(-0.0)));
    EXPECT_FALSE(std::signbit(AjustaZero(-1e-300)));
}

TEST(MultMatrizVetor, LinhasUmATresEWIgualAUm) {
    struct Caso {
        TMatriz m;
        TVetor esperado;
    };
    TMatriz persp = MatrizIdentidade();
    // Used in full, this fourth row would turn (1, 2, 3, 1) into w = -0.5·3 = -1.5; the expected w
    // stays 1.
    persp(4, 3) = -0.5;
    persp(4, 4) = 0;
    TMatriz pequena;
    pequena.Dimensao = 4;
    pequena(1, 1) = 1e-7;
    const Caso casos[] = {
        {MatrizIdentidade(), V(1, 2, 3, 1)},
        {Translacao(-10, -20, -30), V(-9, -18, -27, 1)},
        {persp, V(1, 2, 3, 1)},  // the fourth row is never used
    };
    for (const Caso& c : casos) {
        TVetor r;
        MultMatrizVetor(V(1, 2, 3, 1), c.m, r);
        EXPECT_EQ(r.Elem, c.esperado.Elem);
        EXPECT_EQ(r.Dimensao, 4);
    }
    TVetor r;
    // The product 1e-7·1 lies under the tolerance, so the sum for row 1 has to come out as exactly
    // 0.
    MultMatrizVetor(V(1, 0, 0, 1), pequena, r);
    EXPECT_EQ(r[1], 0.0);
}

TEST(MultMatrizVetor, DimensoesDiferentesSoEscrevemADimensao) {
    // The odd starting contents are markers: 7 to 10 must survive, and the 2 must become 4 to
    // prove that the dimension was written.
    TVetor r = V(7, 8, 9, 10, 2);
    MultMatrizVetor(V(1, 2, 3, 1, 3), MatrizIdentidade(), r);
    EXPECT_EQ(r.Dimensao, 4);
    EXPECT_EQ(r.Elem, (std::array<double, 4>{7, 8, 9, 10}));
}

TEST(MultMatrizVetor, SomaCorrenteArredondadaACadaTermo) {
    // 1 + 2^-60 - 1: a single extended sum would give 2^-60; the running double gives 0.
    TMatriz m;
    m.Dimensao = 4;
    m(1, 1) = 1;
    m(1, 2) = std::ldexp(1.0, -60);
    m(1, 3) = -1;
    // With the usual tolerance 2^-60, about 8.7e-19, would be snapped to 0 and the test would pass
    // whichever way the sum was rounded.
    DefineTolerancia(0);
    TVetor r;
    MultMatrizVetor(V(1, 1, 1, 1), m, r);
    DefineTolerancia(1e-6);
    EXPECT_EQ(r[1], 0.0);
}

TEST(MultMatrizes, IdentidadeAjustaEntradasPequenas) {
    TMatriz b;
    b.Dimensao = 4;
    double x = 1;
    for (auto& linha : b.Elem)
        for (double& e : linha) e = (x *= -3.7);
    // The filling grows in magnitude from 3.7, so these two planted values are the only ones below
    // 1e-6 and the only ones expected to change.
    b(2, 3) = 5e-7;
    b(4, 1) = -9e-7;
    TMatriz r;
    MultMatrizes(MatrizIdentidade(), b, r);
    TMatriz esperado = b;
    esperado(2, 3) = 0;
    esperado(4, 1) = 0;
    EXPECT_EQ(r.Elem, esperado.Elem);
    EXPECT_EQ(r.Dimensao, 4);
}

TEST(MultMatrizes, ResultadoNoProprioOperando) {
    TMatriz a = Translacao(1, 2, 3), b = MatrizIdentidade();
    a(1, 2) = 4;
    b(2, 1) = 5;
    b(3, 4) = -6;
    TMatriz separado;
    MultMatrizes(a, b, separado);
    // Each aliased call gets its own copy, so overwriting one operand cannot disturb the other
    // call.
    TMatriz a2 = a, b2 = b;
    MultMatrizes(a2, b, a2);
    MultMatrizes(a, b2, b2);
    EXPECT_EQ(a2.Elem, separado.Elem);
    EXPECT_EQ(b2.Elem, separado.Elem);
    EXPECT_EQ(separado(1, 1), 21.0);  // 1·1 + 4·5
}

TEST(MultMatrizes, EstouroELevantado) {
    TMatriz a = MatrizIdentidade();
    // The square, 1e600, is far beyond the largest double, about 1.8e308.
    a(1, 1) = 1e300;
    TMatriz r;
    try {
        MultMatrizes(a, a, r);
        FAIL();
    } catch (const EErro& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}

TEST(Homogeneiza, DivisaoPorWComWAjustado) {
    struct Caso {
        TVetor v, esperado;
    };
    // A w of zero, given or snapped, yields four zeros instead of an error; any other w divides
    // the coordinates and leaves w = 1.
    const Caso casos[] = {
        {V(2, 4, 6, 2), V(1, 2, 3, 1)},
        {V(5, 5, 5, 0), V(0, 0, 0, 0)},
        {V(5, 5, 5, 1e-7), V(0, 0, 0, 0)},  // w snapped to zero escapes the division
        {V(1e-7, 2, 3, 1), V(0, 2, 3, 1)},
        {V(-2, 4, 6, -2), V(1, -2, -3, 1)},
        {V(1, 1, 1, 3), V(1.0 / 3, 1.0 / 3, 1.0 / 3, 1)},
    };
    for (const Caso& c : casos) {
        TVetor r;
        Homogeneiza(c.v, r);
        EXPECT_EQ(r.Elem, c.esperado.Elem);
    }
}

TEST(Homogeneiza, ResultadoNoOperandoEDimensaoPreservada) {
    TVetor v = V(2, 4, 6, 2, 3);
    Homogeneiza(v, v);
    EXPECT_EQ(v.Elem, (std::array<double, 4>{1, 2, 3, 1}));
    EXPECT_EQ(v.Dimensao, 3);
}

TEST(Homogeneiza, QuocienteGrandeDemaisEstoura) {
    TVetor r;
    // The w of 1e-5 is above the tolerance, so the division does happen, and 1e305 / 1e-5 = 1e310
    // does not fit a double.
    EXPECT_THROW(Homogeneiza(V(1e305, 0, 0, 1e-5), r), EErro);
}

TEST(TransformaPontos, TodasAsColunasLinhaQuatroCalculada) {
    TMatrizPontos p;
    for (int j = 1; j <= MaxPontos; ++j) {
        p(1, j) = j;
        p(2, j) = -2.0 * j;
        p(3, j) = 0.5 * j;
        p(4, j) = 1;
    }
    TMatrizPontos r;
    TransformaPontos(MatrizIdentidade(), p, r);
    EXPECT_EQ(r.Elem, p.Elem);

    TMatriz m = MatrizIdentidade();
    // Unlike MultMatrizVetor, the fourth row counts here: column 4 holds z = 2, so its w becomes
    // -0.5·2 = -1. Source and result are the same table.
    m(4, 3) = -0.5;
    m(4, 4) = 0;
    m(1, 1) = 1e-9;  // nothing is snapped here
    TransformaPontos(m, p, p);
    for (int j = 1; j <= MaxPontos; ++j) {
        EXPECT_EQ(p(4, j), -0.5 * (0.5 * j)) << j;
        EXPECT_EQ(p(1, j), 1e-9 * j) << j;
    }
}

}  // namespace
