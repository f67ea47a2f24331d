#pragma once
// One world point carried to its view pixel: MultMatrizVetor with the final matrix, then
// Homogeneiza, then PontoTela. No perspective division: w comes out as 1.

#include "render/tela.h"

inline TVetor ProjetaPonto(double x, double y, double z, const TMatriz& final) {
    TVetor v;
    v.Dimensao = 4;
    v.Elem = {x, y, z, 1.0};
    TVetor r;
    MultMatrizVetor(v, final, r);
    Homogeneiza(r, r);
    return r;
}

inline TPixel PixelDoPonto(const TPonto& p, const TMatriz& final, TTamanho visao) {
    const TVetor r = ProjetaPonto(p.x, p.y, p.z, final);
    return PontoTela(r[1], r[2], visao);
}
