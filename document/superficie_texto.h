#pragma once
// How S(s, t) is built, as labelled lines in the --pipeline format: S, dS/ds, dS/dt, N,
// B[1] to B[4] (row k of the weights), each de Casteljau level's points ("s1[2,3]": the
// first step along s, row 2, column 3, as the net is indexed), and the pixel of S's marker.
// The "Superfície" sheet shows the same lines, and the weights' sum beside them.

#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "render/canvas/canvas.h"
#include "surface/construcao.h"

struct TLinhaTexto {
    std::string Rotulo;
    std::vector<std::string> Valores;
};

// A value that does not exist (the normal of parallel tangents, a pixel with no place).
inline constexpr const char* SemValor = "—";

// The weights' sum, after B[4] when asked for.
inline constexpr const char* RotuloSomaPesos = "ΣB";

// With casas, every number rounded to that many places (TextoCasas).
std::vector<TLinhaTexto> LinhasSuperficie(const TConstrucao& c, const std::optional<TPixel>& pixel,
                                          std::optional<int> casas = {}, bool comSoma = false);
// Their last line: the pixel of S(s, t), or none.
TLinhaTexto LinhaPixel(const std::optional<TPixel>& pixel);

// Each line as "rótulo\tvalor\t…\n".
std::string TextoLinhas(const std::vector<TLinhaTexto>& linhas);
// Each line as a display equation, its values a row (amsmath's bmatrix).
std::string LatexLinhas(const std::vector<TLinhaTexto>& linhas);

// "S/T" with S and T number texts from 0 to 1 ("0,3/0,7"); throws EErro naming the text.
std::pair<double, double> InterpretaParametros(const QString& texto);
// One parameter's text, from 0 to 1; throws EErro naming the text.
double InterpretaParametro(const std::string& texto);
