#pragma once
// The inspector's values for notes and slides: tab-separated rows for a spreadsheet or a text,
// and LaTeX (amsmath's bmatrix) with the decimal comma written {,} so that it does not space
// like a list separator, and 1E-5 written 1 \cdot 10^{-5}.

#include <optional>
#include <string>
#include <vector>

#include "geometry/transformacao_visao.h"

// Number texts, row by row.
using TLinhasTexto = std::vector<std::vector<std::string>>;

// With casas, each number rounded to that many places (TextoCasas).
TLinhasTexto LinhasMatriz(const TMatriz& m, std::optional<int> casas = {});
// A vector's x, y, z as one row.
TLinhasTexto LinhaVetor(double x, double y, double z, std::optional<int> casas = {});

// Each row's values joined by tabs, one row a line.
std::string TextoTabulado(const TLinhasTexto& linhas);

// "-9,5E-5" as "-9{,}5 \cdot 10^{-5}".
std::string NumeroLatex(const std::string& texto);

// A bmatrix of the rows, one row a line.
std::string LatexMatriz(const TLinhasTexto& linhas);
// A column vector: the row's values one under the other.
std::string LatexColuna(const std::vector<std::string>& valores);

// "\[ nome = matrix \]" for a page of the article class's A4 text width (345 pt at 10 pt):
// a matrix too wide for it is set in the largest smaller type in which it fits.
std::string LatexEquacao(const std::string& nome, const TLinhasTexto& linhas);

// The whole pipeline as display equations, in --pipeline's order: vectors as columns, each
// length after its vector, then the matrices.
class TPipelineLatex : public TObservadorPerspectiva {
  public:
    std::string Texto;

    explicit TPipelineLatex(std::optional<int> casas = {});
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
    void Equacao(const std::string& nome, const std::string& valor);
    void Vetor(const std::string& nome, const TVetor& v, long double comprimento);
    void Matriz(const std::string& nome, const TMatriz& m);

    std::optional<int> casas_;
};
