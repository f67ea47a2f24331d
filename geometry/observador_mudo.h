/*
 * Lets CalculaPerspectiva run purely for what it stores in the TCena, since its reports land in
 * empty bodies.
 */
#pragma once
// An observer that shows nothing: for computing a pipeline that no panel displays.

#include "geometry/transformacao_visao.h"

// A new pure virtual in TObservadorPerspectiva needs an empty body here too, or this class turns
// abstract and cannot be instantiated.
class TObservadorMudo : public TObservadorPerspectiva {
  public:
    void MostraCamera(double, double, double) override {}
    void MostraPontoVisao(double, double, double) override {}
    void MostraN(const TVetor&, long double) override {}
    void MostraV(const TVetor&, long double) override {}
    void MostraU(const TVetor&, long double) override {}
    void MostraMatrizT(const TMatriz&) override {}
    void MostraMatrizR(const TMatriz&) override {}
    void MostraMatrizWcVcs(const TMatriz&) override {}
    void MostraDistancia(double) override {}
    void MostraMatrizPersp(const TMatriz&) override {}
    void MostraMatrizFinal(const TMatriz&) override {}
};
