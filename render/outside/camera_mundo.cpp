#include "render/outside/camera_mundo.h"

#include <algorithm>
#include <cmath>

#include "geometry/erros.h"
#include "geometry/observador_mudo.h"
#include "render/canvas/inteiro.h"
#include "render/projecao.h"

namespace {

TPonto Ponto(const TVetor& v) {
    return {v[1], v[2], v[3]};
}

TPonto Linha(const TMatriz& m, int i) {
    return {m(i, 1), m(i, 2), m(i, 3)};
}

// p + k·a, in world units; the outside view needs no more than double precision here.
TPonto Mais(const TPonto& p, double k, const TPonto& a) {
    return {p.x + k * a.x, p.y + k * a.y, p.z + k * a.z};
}

std::optional<TPixel> Pixel(const TPonto& p, const TMatriz& final, TTamanho visao,
                            bool perspectiva) {
    return PixelColocado(p, final, visao, perspectiva);
}

void Segmento(Canvas& tela, std::optional<TPixel> a, std::optional<TPixel> b) {
    if (!a || !b) return;
    tela.MoveTo(a->x, a->y);
    tela.LineTo(b->x, b->y);
}

// Two strokes back from the tip at ±25°, drawn in screen space so that every arrow has the
// same head whatever its length on the screen.
void Ponta(Canvas& tela, TPixel base, TPixel ponta) {
    constexpr double limite = 1e9, comprimento = 8, angulo = 0.4363323129985824;  // 25°
    for (const TPixel& p : {base, ponta})
        if (std::fabs(double(p.x)) > limite || std::fabs(double(p.y)) > limite) return;
    const double dx = double(ponta.x - base.x), dy = double(ponta.y - base.y);
    const double norma = std::hypot(dx, dy);
    if (norma < 2) return;
    const double h = std::min(comprimento, norma / 2), ux = dx / norma, uy = dy / norma;
    for (const double a : {angulo, -angulo}) {
        const double rx = ux * std::cos(a) - uy * std::sin(a);
        const double ry = ux * std::sin(a) + uy * std::cos(a);
        tela.MoveTo(ponta.x, ponta.y);
        tela.LineTo(ponta.x - std::llround(h * rx), ponta.y - std::llround(h * ry));
    }
}

}  // namespace

TCameraMundo CameraMundo(TVetor camera, TVetor ponto) {
    TCameraMundo c;
    c.Posicao = Ponto(camera);
    c.PontoVisao = Ponto(ponto);
    TCena propria;
    IniciaCena(propria);
    TObservadorMudo mudo;
    try {
        CalculaPerspectiva(propria, camera, ponto, mudo);
    } catch (const EErro&) {
        return c;
    }
    c.Eixos = TCameraMundo::TEixos{Linha(propria.MatrizR, 1), Linha(propria.MatrizR, 2),
                                   Linha(propria.MatrizR, 3)};
    return c;
}

std::array<TPonto, 4> CantosJanela(const TCameraMundo& camera, TTamanho janela) {
    const TCameraMundo::TEixos& e = camera.Eixos.value();
    // k image pixels to a world unit in the main view
    const double a = static_cast<double>(janela.Largura / 2.0L / janela.Escala);
    const double b = static_cast<double>(janela.Altura / 2.0L / janela.Escala);
    const TPonto& v = camera.PontoVisao;
    return {Mais(Mais(v, -a, e.U), b, e.V), Mais(Mais(v, a, e.U), b, e.V),
            Mais(Mais(v, a, e.U), -b, e.V), Mais(Mais(v, -a, e.U), -b, e.V)};
}

void DesenhaPosicaoCamera(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                          const TPonto& posicao) {
    const std::optional<TPixel> s = Pixel(posicao, final, visao, perspectiva);
    if (!s) return;
    tela.DefineCorPincel(CorCameraMundo);
    tela.DefineCorCaneta(CorCameraMundo);
    tela.Rectangle(SubtraiSatura(s->x, 3), SubtraiSatura(s->y, 3), SomaSatura(s->x, 4),
                   SomaSatura(s->y, 4));
}

void DesenhaVisada(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                   const TCameraMundo& camera) {
    const TPonto& c = camera.Posicao;
    const TPonto& v = camera.PontoVisao;
    if (c.x == v.x && c.y == v.y && c.z == v.z) return;
    tela.DefineCorCaneta(CorVisada);
    Segmento(tela, Pixel(camera.Posicao, final, visao, perspectiva),
             Pixel(camera.PontoVisao, final, visao, perspectiva));
}

void DesenhaEixosCamera(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                        const TCameraMundo& camera) {
    if (!camera.Eixos) return;
    struct Seta {
        TPonto direcao;
        TCor cor;
        const char* rotulo;
    };
    const Seta setas[] = {{camera.Eixos->U, CorEixoU, "u"},
                          {camera.Eixos->V, CorEixoV, "v"},
                          {camera.Eixos->N, CorEixoN, "n"}};
    const std::optional<TPixel> base = Pixel(camera.Posicao, final, visao, perspectiva);
    tela.DefineCorPincel(RGB(255, 255, 255));
    for (const Seta& s : setas) {
        const TPonto fim = Mais(camera.Posicao, ComprimentoEixosCamera, s.direcao);
        const std::optional<TPixel> ponta = Pixel(fim, final, visao, perspectiva);
        tela.DefineCorCaneta(s.cor);
        Segmento(tela, base, ponta);
        if (base && ponta) Ponta(tela, *base, *ponta);
        if (ponta) {
            tela.DefineFonte({"MS Sans Serif", 11, true, s.cor});
            tela.TextOut(SomaSatura(ponta->x, 3), SomaSatura(ponta->y, 3), s.rotulo);
        }
    }
}

void DesenhaVolumeVisao(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                        const TCameraMundo& camera, TTamanho janela) {
    if (!camera.Eixos) return;
    const std::array<TPonto, 4> cantos = CantosJanela(camera, janela);
    std::array<std::optional<TPixel>, 4> p;
    for (int k = 0; k < 4; ++k) p[k] = Pixel(cantos[k], final, visao, perspectiva);
    tela.DefineCorCaneta(CorVolume);
    for (int k = 0; k < 4; ++k) Segmento(tela, p[k], p[(k + 1) % 4]);
    const std::optional<TPixel> c = Pixel(camera.Posicao, final, visao, perspectiva);
    for (int k = 0; k < 4; ++k) Segmento(tela, c, p[k]);
}

void DesenhaCameraMundo(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                        const TCameraMundo& camera, TTamanho janela) {
    DesenhaVolumeVisao(tela, visao, final, perspectiva, camera, janela);
    DesenhaVisada(tela, visao, final, perspectiva, camera);
    DesenhaEixosCamera(tela, visao, final, perspectiva, camera);
    DesenhaPosicaoCamera(tela, visao, final, perspectiva, camera.Posicao);
}
