#pragma once
// One world point carried to its view pixel: MultMatrizVetor with the final matrix, then
// Homogeneiza, then PontoTela. No perspective division: w comes out as 1.

#include <optional>

#include "geometry/aritmetica.h"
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
    // The usual case in one pass: with three finite rows and w = 1, placing the point only
    // snaps x and y, as MultMatrizVetor and Homogeneiza would.
    double s[3];
    if (final.Dimensao == 4 && TresLinhas(final, p.x, p.y, p.z, 1.0, s))
        return PontoTela(AjustaZero(s[0]), AjustaZero(s[1]), visao);
    const TVetor r = ProjetaPonto(p.x, p.y, p.z, final);
    return PontoTela(r[1], r[2], visao);
}

// One world point as the floor's points go: all four rows of the final matrix, nothing
// snapped, then x, y and z divided by w. A point on or behind the camera plane (w <= 0) has
// no place.
inline std::optional<TVetor> ProjetaPontoDividido(double x, double y, double z,
                                                  const TMatriz& final) {
    TVetor v;
    v.Dimensao = 4;
    v.Elem = {x, y, z, 1.0};
    TVetor r;
    TransformaPonto(final, v, r);
    const double w = r[4];
    if (!(w > 0)) return std::nullopt;
    for (int i = 1; i <= 3; ++i) r[i] = Armazena(Divide(r[i], w));
    r[4] = 1.0;
    return r;
}

// The pixel of a single point in either placement: without division, or divided by w when
// perspectiva. None only for a point with no place in perspective; a pixel beyond 64 bits
// fails as PontoTela does.
inline std::optional<TPixel> PixelColocado(const TPonto& p, const TMatriz& final, TTamanho visao,
                                           bool perspectiva) {
    if (!perspectiva) return PixelDoPonto(p, final, visao);
    const std::optional<TVetor> r = ProjetaPontoDividido(p.x, p.y, p.z, final);
    if (!r) return std::nullopt;
    return PontoTela((*r)[1], (*r)[2], visao);
}
