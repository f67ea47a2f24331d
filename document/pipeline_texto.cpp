/*
 * Appends each pipeline value to Texto as it is shown, so the lines stand in the order of the
 * calls. Every Mostra method ends in Linha, directly or through Vetor or Matriz, and Numero
 * applies the same rounding to all of them.
 */
#include "document/pipeline_texto.h"

// The tab precedes each value, so the label is always the first column and no line ends in a tab.
void TPipelineTexto::Linha(const std::string& rotulo, std::initializer_list<std::string> valores) {
    Texto += rotulo;
    for (const std::string& v : valores) Texto += '\t' + v;
    Texto += '\n';
}

// Two lines: "n" with its three components, then "|n|" with the length as received.
void TPipelineTexto::Vetor(const std::string& rotulo, const TVetor& v, long double comprimento) {
    Linha(rotulo, {Numero(v[1]), Numero(v[2]), Numero(v[3])});
    Linha('|' + rotulo + '|', {Numero(comprimento)});
}

// One line a row, labelled from 1 as TMatriz is indexed: "T[1]" to "T[4]".
void TPipelineTexto::Matriz(const std::string& rotulo, const TMatriz& m) {
    for (int i = 1; i <= 4; ++i)
        Linha(rotulo + '[' + std::to_string(i) + ']',
              {Numero(m(i, 1)), Numero(m(i, 2)), Numero(m(i, 3)), Numero(m(i, 4))});
}

void TPipelineTexto::MostraCamera(double x, double y, double z) {
    Linha("Camera", {Numero(x), Numero(y), Numero(z)});
}

void TPipelineTexto::MostraPontoVisao(double x, double y, double z) {
    Linha("Ponto de Visão", {Numero(x), Numero(y), Numero(z)});
}

void TPipelineTexto::MostraN(const TVetor& n, long double comprimento) {
    Vetor("n", n, comprimento);
}
void TPipelineTexto::MostraV(const TVetor& v, long double comprimento) {
    Vetor("v", v, comprimento);
}
void TPipelineTexto::MostraU(const TVetor& u, long double comprimento) {
    Vetor("u", u, comprimento);
}
void TPipelineTexto::MostraMatrizT(const TMatriz& t) {
    Matriz("T", t);
}
void TPipelineTexto::MostraMatrizR(const TMatriz& r) {
    Matriz("R", r);
}
void TPipelineTexto::MostraMatrizWcVcs(const TMatriz& rt) {
    Matriz("R·T", rt);
}
void TPipelineTexto::MostraDistancia(double d) {
    Linha("D", {Numero(d)});
}
void TPipelineTexto::MostraMatrizPersp(const TMatriz& p) {
    Matriz("P", p);
}
void TPipelineTexto::MostraMatrizFinal(const TMatriz& f) {
    Matriz("P·R·T", f);
}
