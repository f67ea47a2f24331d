/*
 * Draws the 4 × 4 control net and its index labels on a canvas, from points that are already
 * projected. The two functions that test the scene's switches lead to the drawers: the net is
 * projected on the way, while the labels take a net the caller has projected. Points without a
 * place are skipped in both.
 */
#include "render/aids/rede_controle.h"

#include <string>

#include "render/canvas/inteiro.h"
#include "render/scene/eixos.h"
#include "render/tela.h"

void DesenhaRede(Canvas& tela, TTamanho visao, const TRede& projetada) {
    const auto segmento = [&](const TPonto& a, const TPonto& b) {
        if (!TemLugar(a) || !TemLugar(b)) return;
        const TPixel pa = PontoTela(a.x, a.y, visao);
        const TPixel pb = PontoTela(b.x, b.y, visao);
        // Each segment sets its own start, so one left out cannot join its neighbours with a stray
        // line.
        tela.MoveTo(pa.x, pa.y);
        tela.LineTo(pb.x, pb.y);
    };
    tela.DefineCorCaneta(CorRede);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j) segmento(projetada(i, j), projetada(i, j + 1));
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) segmento(projetada(i, j), projetada(i + 1, j));
}

void DesenhaRotulos(Canvas& tela, TTamanho visao, const TRede& projetada, TSelecao selecao) {
    // the labels grow with the picture, as the axis letters do
    tela.DefineFonte(FonteNaEscala(FonteEixos(), visao));
    tela.DefineCorPincel(RGB(255, 255, 255));
    const std::int64_t dx = Escalado(visao, 4), dy = Escalado(visao, 15);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const TPonto& p = projetada(i, j);
            if (!TemLugar(p)) continue;
            const TPixel s = PontoTela(p.x, p.y, visao);
            std::string texto = "[";
            texto += std::to_string(i);
            texto += ',';
            texto += std::to_string(j);
            texto += ']';
            // The sums saturate because a point projected far outside the view may lie near the
            // 64-bit limits.
            tela.TextOut(SomaSatura(s.x, dx), SubtraiSatura(s.y, dy), texto);
        }
    const bool valida = selecao.I >= 1 && selecao.I <= 4 && selecao.J >= 1 && selecao.J <= 4;
    // Replaces the labels' white: black for a selection within 1 to 4, red otherwise, so {true, 0,
    // 3} gives red.
    tela.DefineCorPincel(selecao.Selecionado && valida ? RGB(0, 0, 0) : RGB(255, 0, 0));
}

void DesenhaRedeSeVisivel(Canvas& tela, TTamanho visao, const TCena& cena, const TMatriz& final) {
    if (cena.RedeVisivel)
        DesenhaRede(tela, visao, ProjetaRede(cena.RedeControle, final, cena.PerspectivaTotal));
}

void DesenhaRotulosSeVisiveis(Canvas& tela, TTamanho visao, const TCena& cena,
                              const TRede& projetada) {
    if (cena.RotulosVisiveis)
        DesenhaRotulos(tela, visao, projetada, {cena.Selecionado, cena.SelI, cena.SelJ});
}
