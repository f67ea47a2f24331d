/*
 * Lays out the construction of a surface point as labelled lines, then writes those lines as
 * tabbed text or as LaTeX equations. LinhasSuperficie fixes the order of the lines, and both
 * writers keep it and work from the texts alone, so numbers are rounded once, when a line is made.
 * The parsers at the end read the parameters s and t from typed text.
 */
#include "document/superficie_texto.h"

#include <QStringList>

#include "document/arquivo_cena.h"
#include "document/pipeline_latex.h"
#include "geometry/erros.h"
#include "geometry/texto_numero.h"

namespace {

TLinhaTexto Ponto(std::string rotulo, const TPonto& p, std::optional<int> casas) {
    return {std::move(rotulo),
            {TextoFolha(p.x, casas), TextoFolha(p.y, casas), TextoFolha(p.z, casas)}};
}

// "s1[2,3]": the level's direction and step, then row and column as in the net: a curve along
// s runs down a column (its points are rows), one along t runs along a row.
std::string RotuloNivel(const TNivel& n, std::size_t curva, std::size_t ponto) {
    // The indices count from 0 and the label from 1. For step 1, curve 2 and point 1 give
    // "s1[2,3]" along s, but "t1[3,2]" along t.
    const std::size_t linha = n.Direcao == 's' ? ponto : curva;
    const std::size_t coluna = n.Direcao == 's' ? curva : ponto;
    std::string r(1, n.Direcao);
    r += std::to_string(n.Passo);
    r += '[';
    r += std::to_string(linha + 1);
    r += ',';
    r += std::to_string(coluna + 1);
    r += ']';
    return r;
}

}  // namespace

std::vector<TLinhaTexto> LinhasSuperficie(const TConstrucao& c, const std::optional<TPixel>& pixel,
                                          std::optional<int> casas, bool comSoma) {
    std::vector<TLinhaTexto> l;
    l.push_back(Ponto("S", c.Ponto, casas));
    l.push_back(Ponto("dS/ds", c.DerivadaS, casas));
    l.push_back(Ponto("dS/dt", c.DerivadaT, casas));
    // The N line is present either way, with SemValor when there is no normal, so the lines after
    // it keep their places.
    if (c.Normal)
        l.push_back(Ponto("N", *c.Normal, casas));
    else
        l.push_back({"N", {SemValor}});
    for (int k = 0; k < 4; ++k) {
        std::string rotulo = "B[";
        rotulo += std::to_string(k + 1);
        rotulo += ']';
        TLinhaTexto b{rotulo, {}};
        for (int j = 0; j < 4; ++j) b.Valores.push_back(TextoFolha(c.Pesos[k][j], casas));
        l.push_back(std::move(b));
    }
    if (comSoma) l.push_back({RotuloSomaPesos, {TextoFolha(c.SomaPesos, casas)}});
    // Level by level, then curve by curve, each curve's points in order; a level with no curves
    // adds nothing.
    for (const TNivel& n : c.Niveis)
        for (std::size_t a = 0; a < n.Curvas.size(); ++a)
            for (std::size_t m = 0; m < n.Curvas[a].size(); ++m)
                l.push_back(Ponto(RotuloNivel(n, a, m), n.Curvas[a][m], casas));
    l.push_back(LinhaPixel(pixel));
    return l;
}

// The pixel's coordinates are whole numbers, so they are written as they are, with no rounding to
// places.
TLinhaTexto LinhaPixel(const std::optional<TPixel>& pixel) {
    if (pixel) return {"Pixel", {std::to_string(pixel->x), std::to_string(pixel->y)}};
    return {"Pixel", {SemValor}};
}

std::string TextoLinhas(const std::vector<TLinhaTexto>& linhas) {
    std::string t;
    for (const TLinhaTexto& l : linhas) {
        t += l.Rotulo;
        for (const std::string& v : l.Valores) t += '\t' + v;
        t += '\n';
    }
    return t;
}

std::string LatexLinhas(const std::vector<TLinhaTexto>& linhas) {
    std::string t = "% needs \\usepackage{amsmath}\n";
    for (const TLinhaTexto& l : linhas) {
        std::vector<std::string> valores;
        // The dash becomes a text-mode one. LatexEquacao passes values through NumeroLatex, which
        // leaves this markup alone, as it holds neither a comma nor an 'E'.
        for (const std::string& v : l.Valores) valores.push_back(v == SemValor ? "\\text{---}" : v);
        // Labels such as "dS/ds" are set as text, not as a product of variables; the weights' sum
        // is the one label written as a formula.
        const std::string nome =
            l.Rotulo == RotuloSomaPesos ? "\\Sigma B" : "\\text{" + l.Rotulo + '}';
        t += LatexEquacao(nome, {valores});
    }
    return t;
}

double InterpretaParametro(const std::string& texto) {
    const double v = ConverteNumero(texto);
    // Written as a negated range so that a NaN, for which every comparison is false, is refused
    // too. Both 0 and 1 are accepted.
    if (!(v >= 0 && v <= 1))
        throw EErro(QStringLiteral("'%1' is not a parameter from 0 to 1")
                        .arg(Citacao(QString::fromStdString(texto)))
                        .toStdString());
    return v;
}

std::pair<double, double> InterpretaParametros(const QString& texto) {
    // The slash can separate because the comma is the decimal mark: "0,3/0,7" splits into "0,3"
    // and "0,7". A text with no slash gives one part and one with two slashes gives three, and
    // both are refused.
    const QStringList partes = texto.split(QLatin1Char('/'));
    const auto erro = [&] {
        return EErro(QStringLiteral("'%1' is not S/T: give two numbers from 0 to 1 with the "
                                    "decimal comma, as 0,3/0,7")
                         .arg(Citacao(texto))
                         .toStdString());
    };
    // as typed in a shell: a blank around it is no part of a number here
    if (partes.size() != 2 || texto != texto.trimmed()) throw erro();
    try {
        return {InterpretaParametro(partes[0].toStdString()),
                InterpretaParametro(partes[1].toStdString())};
    } catch (const EErro&) {
        // An error about one half is replaced by the one that quotes the whole text and shows the
        // expected form.
        throw erro();
    }
}
