/*
 * Turns pipeline values into text in two stages: LinhasMatriz and LinhaVetor make rows of number
 * texts through TextoFolha, then TextoTabulado joins them with tabs or LatexMatriz sets them as a
 * bmatrix. LatexEquacao wraps such a matrix in a display equation and estimates its width to
 * choose the type size. TPipelineLatex receives the values one call at a time and appends their
 * equations to Texto, so the order of the calls is the order on the page.
 */
#include "document/pipeline_latex.h"

#include <algorithm>
#include <utility>

#include "geometry/texto_numero.h"

// TMatriz is indexed from 1 and the rows from 0, hence linhas[i - 1]; the rows start empty and
// grow to four texts each.
TLinhasTexto LinhasMatriz(const TMatriz& m, std::optional<int> casas) {
    TLinhasTexto linhas(4);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) linhas[i - 1].push_back(TextoFolha(m(i, j), casas));
    return linhas;
}

// The outer braces make the list of rows and the inner ones its single row, which callers needing
// a plain list of values take back with [0].
TLinhasTexto LinhaVetor(double x, double y, double z, std::optional<int> casas) {
    return {{TextoFolha(x, casas), TextoFolha(y, casas), TextoFolha(z, casas)}};
}

std::string TextoTabulado(const TLinhasTexto& linhas) {
    std::string t;
    for (const auto& linha : linhas) {
        for (std::size_t k = 0; k < linha.size(); ++k) {
            // The tab goes before each value but the first, so a row never ends in a tab; an empty
            // row is a bare line end.
            if (k > 0) t += '\t';
            t += linha[k];
        }
        t += '\n';
    }
    return t;
}

std::string NumeroLatex(const std::string& texto) {
    std::string r;
    // Without an 'E', e is npos and substr(0, e) takes the whole text. In "-9,5E-5" e is 4, so the
    // loop sees "-9,5" and the exponent is what follows the 'E', "-5".
    const std::size_t e = texto.find('E');
    for (char c : texto.substr(0, e)) {
        if (c == ',')
            r += "{,}";
        else
            r += c;
    }
    if (e != std::string::npos) r += " \\cdot 10^{" + texto.substr(e + 1) + '}';
    return r;
}

std::string LatexMatriz(const TLinhasTexto& linhas) {
    std::string t = "\\begin{bmatrix}\n";
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        for (std::size_t k = 0; k < linhas[i].size(); ++k) {
            if (k > 0) t += " & ";
            t += NumeroLatex(linhas[i][k]);
        }
        // The row separator stands only between rows: after the last one it would open another
        // row.
        t += i + 1 < linhas.size() ? " \\\\\n" : "\n";
    }
    return t + "\\end{bmatrix}\n";
}

std::string LatexColuna(const std::vector<std::string>& valores) {
    TLinhasTexto coluna;
    // Each value becomes a row of its own, so LatexMatriz sets them in one column.
    for (const std::string& v : valores) coluna.push_back({v});
    return LatexMatriz(coluna);
}

namespace {

// Width in points at 10 pt of a number as NumeroLatex sets it: digits 5 pt, the comma 2.8, the
// minus 7.8, "\cdot 10^{e}" about 23 with a small exponent.
double LarguraNumero(const std::string& texto) {
    double w = 0;
    const std::size_t e = texto.find('E');
    for (char c : texto.substr(0, e)) w += c == ',' ? 2.8 : c == '-' ? 7.8 : 5;
    // The exponent's characters are counted after the 'E' at a smaller width. "-9,5E-5" gives 7.8
    // + 5 + 2.8 + 5 = 20.6 for "-9,5", then 18 + 4.5 * 2 = 27, in all 47.6 pt.
    if (e != std::string::npos) w += 18 + 4.5 * static_cast<double>(texto.size() - e - 1);
    return w;
}

// A name such as "P \cdot R \cdot T": letters 7.5 pt, each \cdot 7.8.
double LarguraNome(const std::string& nome) {
    double w = 0;
    for (std::size_t k = 0; k < nome.size(); ++k) {
        if (nome[k] == '\\') {
            std::size_t fim = nome.find_first_not_of("abcdefghijklmnopqrstuvwxyz", k + 1);
            w += 7.8;
            // Stops on the command's last letter, since the loop's ++k then moves to the character
            // after it. "P \cdot R \cdot T" comes to 3 * 7.5 + 2 * 7.8 = 38.1 pt.
            k = (fim == std::string::npos ? nome.size() : fim) - 1;
        } else if (nome[k] != ' ' && nome[k] != '{' && nome[k] != '}') {
            w += 7.5;
        }
    }
    return w;
}

}  // namespace

std::string LatexEquacao(const std::string& nome, const TLinhasTexto& linhas) {
    std::vector<double> colunas;
    for (const auto& linha : linhas)
        for (std::size_t k = 0; k < linha.size(); ++k) {
            // Rows may differ in length: a column is added when a row first reaches it, and its
            // width is that of its widest number.
            if (colunas.size() <= k) colunas.push_back(0);
            colunas[k] = std::max(colunas[k], LarguraNumero(linha[k]));
        }
    // what the type size scales (the name, " = ", the numbers), and the space between columns
    // and around the brackets, which it does not
    double texto = LarguraNome(nome) + 16;
    for (double c : colunas) texto += c;
    // The separation counts twice a column, once on each side, and the closing 8 is not scaled by
    // the type size either.
    const auto largura = [&](double fator, double separacao) {
        return texto * fator + separacao * 2 * static_cast<double>(colunas.size()) + 8;
    };
    // Built once, as the same source serves every size; LatexMatriz ends its text with a line end,
    // so the closing bracket starts a line.
    const std::string equacao = "\\[ " + nome + " = " + LatexMatriz(linhas) + "\\]\n";
    // the article class's smaller sizes, by how wide their digits are beside 10 pt's
    static const std::pair<const char*, double> tamanhos[] = {
        {"\\small", 0.92}, {"\\footnotesize", 0.85}, {"\\scriptsize", 0.8}, {"\\tiny", 0.7}};
    // Ten points under the text width the header gives, as the widths are estimates. With the name
    // "P \cdot R \cdot T" and four columns of 13 digits, texto is 38.1 + 16 + 260 = 314.1: 362.1
    // pt at full size and about 337 in \small are too wide, and about 315 in \footnotesize fits.
    constexpr double cabe = 335;
    if (largura(1, 5) <= cabe) return equacao;
    // The sizes run from large to small, so the first that fits is the largest. The braces around
    // the equation keep the size from reaching the text after it.
    for (const auto& [comando, fator] : tamanhos)
        if (largura(fator, 5) <= cabe) return std::string("{") + comando + '\n' + equacao + "}\n";
    // the columns closer, as a last resort
    return std::string("{\\tiny\\setlength{\\arraycolsep}{1.5pt}\n") + equacao + "}\n";
}

TPipelineLatex::TPipelineLatex(std::optional<int> casas)
    : Texto("% needs \\usepackage{amsmath}\n"), casas_(casas) {}

void TPipelineLatex::Matriz(const std::string& nome, const TMatriz& m) {
    Texto += LatexEquacao(nome, LinhasMatriz(m, casas_));
}

// Takes valor as finished LaTeX and does no measuring, unlike Matriz. A matrix already ends in a
// line end, so the closing bracket follows it directly; a plain number gets a space first.
void TPipelineLatex::Equacao(const std::string& nome, const std::string& valor) {
    Texto += "\\[ " + nome + " = " + valor + (valor.ends_with('\n') ? "\\]\n" : " \\]\n");
}

// Appends two equations, the vector as a column and then its length. The length is the one handed
// in, not worked out again from v, whose components are indexed from 1.
void TPipelineLatex::Vetor(const std::string& nome, const TVetor& v, long double comprimento) {
    Equacao(nome, LatexColuna(LinhaVetor(v[1], v[2], v[3], casas_)[0]));
    Equacao("\\lvert " + nome + " \\rvert", NumeroLatex(TextoFolha(comprimento, casas_)));
}

void TPipelineLatex::MostraCamera(double x, double y, double z) {
    Equacao("\\text{Camera}", LatexColuna(LinhaVetor(x, y, z, casas_)[0]));
}
void TPipelineLatex::MostraPontoVisao(double x, double y, double z) {
    Equacao("\\text{Ponto de Visão}", LatexColuna(LinhaVetor(x, y, z, casas_)[0]));
}
void TPipelineLatex::MostraN(const TVetor& n, long double comprimento) {
    Vetor("n", n, comprimento);
}
void TPipelineLatex::MostraV(const TVetor& v, long double comprimento) {
    Vetor("v", v, comprimento);
}
void TPipelineLatex::MostraU(const TVetor& u, long double comprimento) {
    Vetor("u", u, comprimento);
}
void TPipelineLatex::MostraMatrizT(const TMatriz& t) {
    Matriz("T", t);
}
void TPipelineLatex::MostraMatrizR(const TMatriz& r) {
    Matriz("R", r);
}
void TPipelineLatex::MostraMatrizWcVcs(const TMatriz& rt) {
    Matriz("R \\cdot T", rt);
}
// A single number goes through NumeroLatex here, because Equacao leaves its value as given.
void TPipelineLatex::MostraDistancia(double d) {
    Equacao("D", NumeroLatex(TextoFolha(d, casas_)));
}
void TPipelineLatex::MostraMatrizPersp(const TMatriz& p) {
    Matriz("P", p);
}
void TPipelineLatex::MostraMatrizFinal(const TMatriz& f) {
    Matriz("P \\cdot R \\cdot T", f);
}
