/*
 * Checks a zoom against the offered list and derives a view's image size and scale.
 */
#include "render/ampliacao.h"

#include <algorithm>
#include <cmath>

#include "render/tela.h"

bool AmpliacaoValida(int percentual) {
    return std::find(Ampliacoes.begin(), Ampliacoes.end(), percentual) != Ampliacoes.end();
}

TTamanho TamanhoDaVisao(int largura, int altura, int ampliacao, double razao) {
    // The negated comparison also catches NaN, which razao <= 0 would let through.
    if (!(razao > 0) || !std::isfinite(razao)) razao = 1;
    const auto lado = [razao](int v) {
        const long double d = std::ceil(static_cast<long double>(std::max(v, 0)) * razao);
        // Clamped before the cast, which is undefined for values beyond int. With razao 1.5, 101
        // pixels become 151.5, then 152.
        return static_cast<int>(std::clamp<long double>(d, 1, LadoMaximoImagem));
    };
    TTamanho t;
    t.Largura = lado(largura);
    t.Altura = lado(altura);
    t.Razao = razao;
    t.Escala = static_cast<double>(ampliacao / 100.0L * razao);
    return t;
}
