#pragma once
// How S(s, t) is built, as labelled lines in the --pipeline format: S, dS/ds, dS/dt, N,
// B[1] to B[4] (row k of the weights), each de Casteljau level's points ("s1[2,3]": the
// first step along s, curve 2, point 3), and the pixel of S's marker. The "Superfície"
// sheet shows the same lines.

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

std::vector<TLinhaTexto> LinhasSuperficie(const TConstrucao& c, const std::optional<TPixel>& pixel);

// Each line as "rótulo\tvalor\t…\n".
std::string TextoLinhas(const std::vector<TLinhaTexto>& linhas);

// "S/T" with S and T number texts from 0 to 1 ("0,3/0,7"); throws EErro naming the text.
std::pair<double, double> InterpretaParametros(const QString& texto);
// One parameter's text, from 0 to 1; throws EErro naming the text.
double InterpretaParametro(const std::string& texto);
