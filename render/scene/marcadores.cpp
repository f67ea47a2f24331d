/*
 * Projects the sixteen control points and draws a disc for each one that can be placed. Projection
 * and drawing are separate steps joined by a net of projected points, in which NaN coordinates
 * stand for a point without a place. That mark travels with the net, so the drawing need not know
 * the projection mode.
 */
#include "render/scene/marcadores.h"

#include <cmath>
#include <limits>

#include "render/canvas/inteiro.h"
#include "render/projecao.h"
#include "render/tela.h"

namespace {

// The disc's box reaches 2 pixels of the design from the marker's pixel, k times that zoomed.
void Marcador(Canvas& tela, TTamanho visao, const TPonto& p, std::int64_t raio,
              std::int64_t extra) {
    // Must come before PontoTela, where a NaN fails the range test and throws, which would stop
    // the remaining discs.
    if (!TemLugar(p)) return;
    const TPixel s = PontoTela(p.x, p.y, visao);
    tela.Ellipse(SubtraiSatura(s.x, raio), SubtraiSatura(s.y, raio),
                 SomaSatura(s.x, raio + extra), SomaSatura(s.y, raio + extra));
}

}  // namespace

TPonto SemLugar() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan, nan};
}

bool TemLugar(const TPonto& p) {
    return !std::isnan(p.x) && !std::isnan(p.y);
}

TRede ProjetaRede(const TRede& rede, const TMatriz& final, bool perspectiva) {
    TRede projetada;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const TPonto& p = rede(i, j);
            if (!perspectiva) {
                const TVetor h = ProjetaPonto(p.x, p.y, p.z, final);
                projetada(i, j) = {h[1], h[2], h[3]};
            } else if (const std::optional<TVetor> h = ProjetaPontoDividido(p.x, p.y, p.z, final)) {
                projetada(i, j) = {(*h)[1], (*h)[2], (*h)[3]};
            } else {
                projetada(i, j) = SemLugar();
            }
        }
    return projetada;
}

void ProjetaControle(TCena& cena, TRede rede) {
    // all sixteen first: a failure leaves the previous projection whole
    cena.RedeProjetada = ProjetaRede(rede, cena.MatrizFinal, cena.PerspectivaTotal);
}

void DesenhaControle(Canvas& tela, TTamanho visao, const TRede& rede, TSelecao selecao,
                     TCor corFrente, int raioDesenho, int extraDesenho) {
    const TCor vermelho = RGB(255, 0, 0), preto = RGB(0, 0, 0);
    // The two lengths are rounded separately: 1 and 1 at scale 1.5 give 2 and 2, a box from 2
    // pixels before the point to 4 after it.
    const std::int64_t raio = Escalado(visao, raioDesenho), extra = Escalado(visao, extraDesenho);
    tela.DefineCorPincel(vermelho);
    tela.DefineCorCaneta(vermelho);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) Marcador(tela, visao, rede(i, j), raio, extra);
    // Keeps the default -1, or another index outside the net, from reaching rede(I, J).
    const bool valida = selecao.I >= 1 && selecao.I <= 4 && selecao.J >= 1 && selecao.J <= 4;
    // Drawn after all the red discs so that a close neighbour cannot cover it.
    if (selecao.Selecionado && valida) {
        tela.DefineCorPincel(preto);
        tela.DefineCorCaneta(preto);
        Marcador(tela, visao, rede(selecao.I, selecao.J), raio, extra);
    }
    tela.DefineCorCaneta(corFrente);
}

void DesenhaControle(Canvas& tela, TTamanho visao, const TCena& cena, TRede rede) {
    DesenhaControle(tela, visao, rede, {cena.Selecionado, cena.SelI, cena.SelJ}, cena.CorFrente);
}
