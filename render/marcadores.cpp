/*
 * Projects the 4 by 4 control points into the scene and draws points that are already projected as
 * small discs, so ProjetaControle has to run before its result is drawn.
 */
#include "render/marcadores.h"

#include "render/inteiro.h"
#include "render/projecao.h"

namespace {

void Marcador(Canvas& tela, TTamanho visao, const TPonto& p) {
    const TPixel s = PontoTela(p.x, p.y, visao);
    tela.Ellipse(SubtraiSatura(s.x, 2), SubtraiSatura(s.y, 2), SomaSatura(s.x, 2),
                 SomaSatura(s.y, 2));
}

}  // namespace

void ProjetaControle(TCena& cena, TRede rede) {
    // Filled aside and stored at the end, so a projection that throws leaves the scene's earlier
    // points whole.
    TRede projetada;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const TPonto& p = rede(i, j);
            const TVetor h = ProjetaPonto(p.x, p.y, p.z, cena.MatrizFinal);
            projetada(i, j) = {h[1], h[2], h[3]};
        }
    cena.RedeProjetada = projetada;
}

void DesenhaControle(Canvas& tela, TTamanho visao, const TCena& cena, TRede rede) {
    const TCor vermelho = RGB(255, 0, 0), preto = RGB(0, 0, 0);
    tela.DefineCorPincel(vermelho);
    tela.DefineCorCaneta(vermelho);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) Marcador(tela, visao, rede(i, j));
    // The selection is checked against 1 to 4 before it is used as an index into rede.
    const bool valida = cena.SelI >= 1 && cena.SelI <= 4 && cena.SelJ >= 1 && cena.SelJ <= 4;
    if (cena.Selecionado && valida) {
        tela.DefineCorPincel(preto);
        tela.DefineCorCaneta(preto);
        // Drawn after all the red discs, so no neighbour can cover it.
        Marcador(tela, visao, rede(cena.SelI, cena.SelJ));
    }
    tela.DefineCorCaneta(cena.CorFrente);
}
