/*
 * Puts the pieces of the picture on the canvas in the order each sequence needs, later pieces
 * covering earlier ones. What they share is the scene: its MatrizFinal must be ready before
 * anything is drawn, and ProjetaControle must fill RedeProjetada from it before the markers are
 * drawn. The camera sequence can compute the matrix through a callback, while the other entry
 * points take it as they find it.
 */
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
    // Runs before the clearing, so a pipeline that throws leaves the old picture on the canvas.
    calcula(cena.PosCamera, cena.PontoVisao);
    DesenhaCameraCalculada(cena, tela, visao, cena.PosCamera);
}

void DesenhaCameraCalculada(TCena& cena, Canvas& tela, TTamanho visao, const TVetor& camera) {
    LimpaVisao(tela, visao);
    Eixos(tela, visao, cena.MatrizFinal, FonteEixos(), cena.PerspectivaTotal);
    // painter's order: the floor lies under the surface only when seen from above
    // the net, the labels and the construction only where they are switched on
    const auto superficie = [&] {
        DesenhaRedeSeVisivel(tela, visao, cena, cena.MatrizFinal);
        SuperBezier(cena, tela, visao);
        // The discs are placed from RedeProjetada, so without this step they would stay where the
        // previous matrix put them.
        ProjetaControle(cena, cena.RedeControle);
        DesenhaMarcadores(tela, visao, cena);
        DesenhaConstrucaoSeVisivel(tela, visao, cena, cena.MatrizFinal);
    };
    if (camera[2] > 0) {
        DesenharSuperficie(cena, tela, visao);
        superficie();
    } else {
        superficie();
        DesenharSuperficie(cena, tela, visao);
    }
}

void DesenhaMarcadores(Canvas& tela, TTamanho visao, TCena& cena) {
    DesenhaControle(tela, visao, cena, cena.RedeProjetada);
    DesenhaRotulosSeVisiveis(tela, visao, cena, cena.RedeProjetada);
}

void DesenhaInicio(TCena& cena, Canvas& tela, TTamanho visao, bool mostrada) {
    tela.DefineCorPincel(RGB(255, 255, 255));
    Eixos(tela, visao, cena.MatrizFinal, FonteEixos(), cena.PerspectivaTotal);
    // Called directly and not through DesenharSuperficie, so the floor is black whatever
    // cena.CorFundo holds and cena.Superficie is left alone.
    DesenhaPiso(tela, visao, cena.MatrizFinal, RGB(0, 0, 0));
    if (!mostrada) return;
    ProjetaControle(cena, cena.RedeControle);
    DesenhaMarcadores(tela, visao, cena);
    // Here the mesh comes after the markers and so crosses over the discs, the reverse of the
    // camera sequence.
    SuperBezier(cena, tela, visao);
}

void DesenhaComoSetar(TCena& cena, Canvas& tela, TTamanho visao) {
    // the floor always before the markers and the mesh; the aids only where switched on
    LimpaVisao(tela, visao);
    Eixos(tela, visao, cena.MatrizFinal, FonteEixos(), cena.PerspectivaTotal);
    DesenharSuperficie(cena, tela, visao);
    ProjetaControle(cena, cena.RedeControle);
    DesenhaRedeSeVisivel(tela, visao, cena, cena.MatrizFinal);
    DesenhaMarcadores(tela, visao, cena);
    SuperBezier(cena, tela, visao);
    DesenhaConstrucaoSeVisivel(tela, visao, cena, cena.MatrizFinal);
}
