/*
 * Draws the three world axes as lines of 100 units to the origin, lettered at the far end. Eixos
 * sets pen and font, then runs one of two loops sharing the axis table and lettering: one places
 * points without division, the other divides by w and must allow for points with no place.
 */
#include "render/scene/eixos.h"

#include <algorithm>

#include "render/canvas/inteiro.h"
#include "render/projecao.h"
#include "render/tela.h"

TFonte FonteEixos() {
    return {"MS Sans Serif", 11, true, RGB(0, 0, 128)};
}

namespace {

struct Eixo {
    double x, y, z;
    const char* letra;
};
constexpr Eixo eixos[] = {{100, 0, 0, "X"}, {0, 100, 0, "Y"}, {0, 0, 100, "Z"}};

// 2 pixels of the design right of and below the axis end, k times that zoomed.
void Letra(Canvas& tela, TTamanho visao, TPixel fim, const char* letra) {
    const std::int64_t d = Escalado(visao, 2);
    tela.TextOut(SomaSatura(fim.x, d), SomaSatura(fim.y, d), letra);
}

void EixosParalelos(Canvas& tela, TTamanho visao, const TMatriz& final) {
    for (const Eixo& e : eixos) {
        const TVetor fim = ProjetaPonto(e.x, e.y, e.z, final);
        const TVetor origem = ProjetaPonto(0, 0, 0, final);
        // Both ends are placed before the pen moves: PontoTela throws on a pixel beyond 64 bits,
        // leaving this axis wholly undrawn.
        const TPixel pf = PontoTela(fim[1], fim[2], visao);
        const TPixel po = PontoTela(origem[1], origem[2], visao);
        tela.MoveTo(pf.x, pf.y);
        tela.LineTo(po.x, po.y);
        Letra(tela, visao, pf, e.letra);
    }
}

void EixosDivididos(Canvas& tela, TTamanho visao, const TMatriz& final) {
    for (const Eixo& e : eixos) {
        const std::optional<TPixel> pf = PixelColocado({e.x, e.y, e.z}, final, visao, true);
        const std::optional<TPixel> po = PixelColocado({0, 0, 0}, final, visao, true);
        if (pf && po) {
            tela.MoveTo(pf->x, pf->y);
            tela.LineTo(po->x, po->y);
        }
        // An origin without a place drops the line but not the letter.
        if (pf) Letra(tela, visao, *pf, e.letra);
    }
}

}  // namespace

TFonte FonteNaEscala(TFonte fonte, TTamanho visao) {
    // Escalado rounds ties to even: 11 at scale 1.5 is 16.5, giving 16. The minimum of 1 stops
    // small scales rounding the height to 0.
    if (visao.Escala != 1 && fonte.Altura > 0)
        fonte.Altura = static_cast<int>(std::max<std::int64_t>(1, Escalado(visao, fonte.Altura)));
    return fonte;
}

void Eixos(Canvas& tela, TTamanho visao, const TMatriz& final, const TFonte& rotulo,
           bool perspectiva) {
    const TCor anterior = tela.CorCaneta();
    tela.DefineCorCaneta(RGB(0, 128, 0));
    tela.DefineFonte(FonteNaEscala(rotulo, visao));
    if (perspectiva)
        EixosDivididos(tela, visao, final);
    else
        EixosParalelos(tela, visao, final);
    tela.DefineCorCaneta(anterior);
}
