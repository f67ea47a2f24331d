#pragma once
// The inspector's values kept as they were last shown: each item holds the value of the last
// computation that reached it, so after a failed one the record shows what the panel shows.
// Played back in the pipeline's order, it gives the same text as a computation would.

#include <array>
#include <optional>

#include "geometry/transformacao_visao.h"

class TPipelineGravado : public TObservadorPerspectiva {
  public:
    struct TVetorMostrado {
        TVetor Vetor;
        long double Comprimento = 0;
    };

    std::optional<std::array<double, 3>> Camera, PontoVisao;
    std::optional<TVetorMostrado> N, V, U;
    std::optional<TMatriz> T, R, RT, P, Final;
    std::optional<double> Distancia;

    // The items held, in the order the pipeline computes them.
    void Repete(TObservadorPerspectiva& destino) const;

    void MostraCamera(double x, double y, double z) override;
    void MostraPontoVisao(double x, double y, double z) override;
    void MostraN(const TVetor& n, long double comprimento) override;
    void MostraV(const TVetor& v, long double comprimento) override;
    void MostraU(const TVetor& u, long double comprimento) override;
    void MostraMatrizT(const TMatriz& t) override;
    void MostraMatrizR(const TMatriz& r) override;
    void MostraMatrizWcVcs(const TMatriz& rt) override;
    void MostraDistancia(double d) override;
    void MostraMatrizPersp(const TMatriz& p) override;
    void MostraMatrizFinal(const TMatriz& f) override;
};
