#include "render/scene/desenho_cena.h"

#include "render/aids/construcao_desenho.h"
#include "render/aids/rede_controle.h"
#include "render/scene/eixos.h"
#include "render/scene/grade.h"
#include "render/scene/marcadores.h"
#include "render/scene/piso.h"
#include "render/tela.h"

void DesenhaCamera(TCena& cena, Canvas& tela, TTamanho visao, TObservadorPerspectiva& observador) {
    DesenhaCamera(cena, tela, visao, [&](TVetor camera, TVetor ponto) {
        CalculaPerspectiva(cena, camera, ponto, observador);
    });
}

void DesenhaCamera(TCena& cena, Canvas& tela, TTamanho visao, const TCalculaPipeline& calcula) {
    cena.PontoVisao[1] = 0;
    cena.PontoVisao[2] = 0;
    cena.PontoVisao[3] = 0;
    calcula(cena.PosCamera, cena.PontoVisao);
    LimpaVisao(tela, visao);
    Eixos(tela, visao, cena.MatrizFinal, FonteEixos(), cena.PerspectivaTotal);
    // painter's order: the floor lies under the surface only when seen from above
    // the net, the labels and the construction only where they are switched on
    const auto superficie = [&] {
        DesenhaRedeSeVisivel(tela, visao, cena, cena.MatrizFinal);
        SuperBezier(cena, tela, visao);
        ProjetaControle(cena, cena.RedeControle);
        DesenhaControle(tela, visao, cena, cena.RedeProjetada);
        DesenhaRotulosSeVisiveis(tela, visao, cena, cena.RedeProjetada);
        DesenhaConstrucaoSeVisivel(tela, visao, cena, cena.MatrizFinal);
    };
    if (cena.PosCamera[2] > 0) {
        DesenharSuperficie(cena, tela, visao);
        superficie();
    } else {
        superficie();
        DesenharSuperficie(cena, tela, visao);
    }
}
