/*
 * Turns the pipeline's values into text in two stages: numbers first become rows of number texts,
 * then those rows are joined by tabs or wrapped as LaTeX. TPipelineLatex uses the second form, and
 * its Mostra methods append equations to Texto through Equacao, directly or by way of Vetor. The
 * order of the equations is therefore the order in which the observer is called, and nothing
 * clears Texto between runs.
 */
#include "document/pipeline_latex.h"

#include "geometry/texto_numero.h"

TLinhasTexto LinhasMatriz(const TMatriz& m) {
    TLinhasTexto linhas(4);
    // The matrix counts from 1 and the rows from 0, hence the shift on the row index.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) linhas[i - 1].push_back(TextoNumero(m(i, j)));
    return linhas;
}

TLinhasTexto LinhaVetor(double x, double y, double z) {
    return {{TextoNumero(x), TextoNumero(y), TextoNumero(z)}};
}

std::string TextoTabulado(const TLinhasTexto& linhas) {
    std::string t;
    for (const auto& linha : linhas) {
        for (std::size_t k = 0; k < linha.size(); ++k) {
            if (k > 0) t += '\t';
            t += linha[k];
        }
        t += '\n';
    }
    return t;
}

std::string NumeroLatex(const std::string& texto) {
    std::string r;
    // In "-9,5E-5" the E is at 4, so "-9,5" becomes "-9{,}5" and "-5" goes into the exponent.
    // Without an E, find gives npos and substr takes the whole text.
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
        // The row break goes between rows only; the last row gets a bare newline, since a break
        // there would start another row.
        t += i + 1 < linhas.size() ? " \\\\\n" : "\n";
    }
    return t + "\\end{bmatrix}\n";
}

std::string LatexColuna(const std::vector<std::string>& valores) {
    TLinhasTexto coluna;
    // One value to a row, so LatexMatriz writes no column separator.
    for (const std::string& v : valores) coluna.push_back({v});
    return LatexMatriz(coluna);
}

// The text opens with a LaTeX comment, which leaves the output unaffected when pasted into a
// document.
TPipelineLatex::TPipelineLatex() : Texto("% needs \\usepackage{amsmath}\n") {}

void TPipelineLatex::Equacao(const std::string& nome, const std::string& valor) {
    // A matrix already ends in a newline, so the closing bracket starts its own line; a plain
    // number gets a space before it.
    Texto += "\\[ " + nome + " = " + valor + (valor.ends_with('\n') ? "\\]\n" : " \\]\n");
}

void TPipelineLatex::Vetor(const std::string& nome, const TVetor& v, long double comprimento) {
    Equacao(nome, LatexColuna(LinhaVetor(v[1], v[2], v[3])[0]));
    Equacao("\\lvert " + nome + " \\rvert", NumeroLatex(TextoNumero(comprimento)));
}

void TPipelineLatex::MostraCamera(double x, double y, double z) {
    Equacao("\\text{Camera}", LatexColuna(LinhaVetor(x, y, z)[0]));
}
void TPipelineLatex::MostraPontoVisao(double x, double y, double z) {
    Equacao("\\text{Ponto de Visão}", LatexColuna(LinhaVetor(x, y, z)[0]));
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
    Equacao("T", LatexMatriz(LinhasMatriz(t)));
}
void TPipelineLatex::MostraMatrizR(const TMatriz& r) {
    Equacao("R", LatexMatriz(LinhasMatriz(r)));
}
void TPipelineLatex::MostraMatrizWcVcs(const TMatriz& rt) {
    Equacao("R \\cdot T", LatexMatriz(LinhasMatriz(rt)));
}
void TPipelineLatex::MostraDistancia(double d) {
    Equacao("D", NumeroLatex(TextoNumero(d)));
}
void TPipelineLatex::MostraMatrizPersp(const TMatriz& p) {
    Equacao("P", LatexMatriz(LinhasMatriz(p)));
}
void TPipelineLatex::MostraMatrizFinal(const TMatriz& f) {
    Equacao("P \\cdot R \\cdot T", LatexMatriz(LinhasMatriz(f)));
}
