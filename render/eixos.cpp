/*
 * Draws each world axis as a line from a point 100 units out to the origin, both projected with
 * the given matrix, and writes its letter next to the outer end.
 */
#include "render/eixos.h"

#include "render/inteiro.h"
#include "render/projecao.h"

TFonte FonteEixos() {
    return {"MS Sans Serif", 11, true, RGB(0, 0, 128)};
}

void Eixos(Canvas& tela, TTamanho visao, const TMatriz& final, const TFonte& rotulo) {
    struct Eixo {
        double x, y, z;
        const char* letra;
    };
    static constexpr Eixo eixos[] = {{100, 0, 0, "X"}, {0, 100, 0, "Y"}, {0, 0, 100, "Z"}};

    const TCor anterior = tela.CorCaneta();
    tela.DefineCorCaneta(RGB(0, 128, 0));
    tela.DefineFonte(rotulo);
    for (const Eixo& e : eixos) {
        const TVetor fim = ProjetaPonto(e.x, e.y, e.z, final);
        const TVetor origem = ProjetaPonto(0, 0, 0, final);
        const TPixel pf = PontoTela(fim[1], fim[2], visao);
        const TPixel po = PontoTela(origem[1], origem[2], visao);
        tela.MoveTo(pf.x, pf.y);
        tela.LineTo(po.x, po.y);
        // The brush is not set here, so CanvasRaster fills the letter's box with whatever brush
        // the canvas already had.
        tela.TextOut(SomaSatura(pf.x, 2), SomaSatura(pf.y, 2), e.letra);
    }
    tela.DefineCorCaneta(anterior);
}
