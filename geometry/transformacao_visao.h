#pragma once
// The viewing pipeline: from the camera and the view point to n, v, u, T, R, R·T, d,
// P and the final matrix P·R·T, reporting each value as it is computed.

#include "geometry/cena.h"
#include "geometry/homogeneo.h"

// Receives the values in the order they are computed; the inspector panel shows them.
// Lengths are extended values, shown without rounding to double.
class TObservadorPerspectiva {
  public:
    virtual ~TObservadorPerspectiva() = default;
    virtual void MostraCamera(double x, double y, double z) = 0;
    virtual void MostraPontoVisao(double x, double y, double z) = 0;
    virtual void MostraN(const TVetor& n, long double comprimento) = 0;
    virtual void MostraV(const TVetor& v, long double comprimento) = 0;
    virtual void MostraU(const TVetor& u, long double comprimento) = 0;
    virtual void MostraMatrizT(const TMatriz& t) = 0;
    virtual void MostraMatrizR(const TMatriz& r) = 0;
    virtual void MostraMatrizWcVcs(const TMatriz& rt) = 0;
    virtual void MostraDistancia(double d) = 0;
    virtual void MostraMatrizPersp(const TMatriz& p) = 0;
    virtual void MostraMatrizFinal(const TMatriz& f) = 0;
};

// Computes the pipeline into the scene. On a zero norm it throws EErro at the failing
// division: what was stored and shown before stays, everything later is untouched.
void CalculaPerspectiva(TCena& cena, TVetor camera, TVetor ponto,
                        TObservadorPerspectiva& observador);
