#pragma once
// The inspector's values as plain text, one labelled item a line (a vector, a length, the
// distance, or one matrix row), values after tabs in the program's number text.
//   Camera  1500  1500  1500
//   T[1]    1     0     0     -1500

#include <optional>
#include <string>

#include "geometry/texto_numero.h"
#include "geometry/transformacao_visao.h"

class TPipelineTexto : public TObservadorPerspectiva {
  public:
    std::string Texto;

    // With casas, every number rounded to that many places (TextoCasas).
    explicit TPipelineTexto(std::optional<int> casas = {}) : casas_(casas) {}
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

  private:
    std::string Numero(long double v) const { return TextoFolha(v, casas_); }
    void Linha(const std::string& rotulo, std::initializer_list<std::string> valores);
    void Vetor(const std::string& rotulo, const TVetor& v, long double comprimento);
    void Matriz(const std::string& rotulo, const TMatriz& m);

    std::optional<int> casas_;
};
