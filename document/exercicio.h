#pragma once
// Exercises drawn from a seed, with their answers from the program's own pipeline, the check of
// typed answers, and the sheets for paper (text in --pipeline's format, or a LaTeX document).
//
// A seed gives the same exercises everywhere: the draws are std::mt19937_64's, whose output the
// C++ standard fixes, mapped to ranges here (the library's distributions differ between
// implementations). Cameras are multiples of 50 within the bars' range, off the vertical through
// the view point; nets are the examples with round coordinates.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/arquivo_cena.h"

enum class TTipoExercicio { Vetores, Matriz, Ponto, Superficie };

// "vetores", "matriz", "ponto", "superficie", as --tipos takes them.
const char* NomeTipo(TTipoExercicio tipo);
// A comma-separated list of those names; throws EErro naming a bad one.
std::vector<TTipoExercicio> InterpretaTipos(const std::string& texto);

// One labelled line: a given or an answer's row.
struct TLinhaNumeros {
    std::string Rotulo;
    std::vector<long double> Valores;
};

struct TExercicio {
    TTipoExercicio Tipo = TTipoExercicio::Vetores;
    int Item = 0;        // which matrix, stage, or surface item (see Pedido)
    std::string Pedido;  // what is asked, as a label: "n, v, u", "R·T", "P·R·T·p", "S(s, t)"…
    std::string Enunciado;                 // the task in the interface language
    TDadosCena Cena;                       // camera and net the exercise is set on
    int Exemplo = 0;                       // the example the net is
    int I = 0, J = 0;                      // the control point followed (ponto)
    int CentesimosS = 0, CentesimosT = 0;  // s and t in hundredths (superficie)
    int Passo = 0, Coluna = 0;             // the de Casteljau level asked, along s (superficie)
    std::vector<TLinhaNumeros> Dados;      // the givens
    std::vector<TLinhaNumeros> Respostas;  // what is asked, row by row
    bool Inteiros = false;                 // a pixel: checked exactly

    double S() const { return CentesimosS / 100.0; }
    double T() const { return CentesimosT / 100.0; }
};

// The view size a pixel is asked for: the view's design size.
inline constexpr int LarguraExercicio = 708, AlturaExercicio = 400;

// n exercises from the seed, the kinds taken in turn from tipos (all four when empty).
std::vector<TExercicio> GeraExercicios(int n, std::uint64_t semente,
                                       const std::vector<TTipoExercicio>& tipos);
// The first exercise of that kind from the seed: what "Novo exercício…" sets.
TExercicio GeraExercicio(TTipoExercicio tipo, std::uint64_t semente);

// A typed answer against the right value: right within half a unit of the last place asked,
// or exactly for an integer; an empty or non-number text is wrong.
bool ConfereResposta(const std::string& digitado, long double certo, int casas, bool inteiro);

// The answer's values as the key writes them.
std::string TextoResposta(long double valor, int casas, bool inteiro);

// The sheet: each exercise's number, kind, what is asked, its camera as --camera takes it, the
// givens and (with the key) the answers, in --pipeline's format, blocks split by an empty line.
std::string FolhaTexto(const std::vector<TExercicio>& exercicios, int casas, bool gabarito);
// The same as a LaTeX document (article, A4, amsmath) for pdflatex.
std::string FolhaLatex(const std::vector<TExercicio>& exercicios, int casas, bool gabarito,
                       std::uint64_t semente);
