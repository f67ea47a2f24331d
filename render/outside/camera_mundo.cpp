/*
 * Draws a camera as an object in a scene seen through another projection: its marker, arrows, line
 * of sight, view volume and coordinates. CameraMundo first works out the camera's axes, and the
 * drawing functions take that result with the matrix of the view that shows it. World points
 * become optional pixels, and a stroke with a missing end is skipped. Labels are measured first,
 * then placed away from the lines around the camera. Pen, brush and font stay as the last step set
 * them.
 */
#include "render/outside/camera_mundo.h"

#include <algorithm>
#include <cmath>

#include <QString>
#include <vector>

#include "geometry/erros.h"
#include "geometry/observador_mudo.h"
#include "render/canvas/fonte_qt.h"
#include "render/canvas/inteiro.h"
#include "render/outside/geometria_externa.h"
#include "render/outside/imagem_plano.h"
#include "render/outside/rotulo_seta.h"
#include "render/projecao.h"

namespace {

TPonto Ponto(const TVetor& v) {
    return {v[1], v[2], v[3]};
}

TPonto Linha(const TMatriz& m, int i) {
    return {m(i, 1), m(i, 2), m(i, 3)};
}

std::optional<TPixel> Pixel(const TPonto& p, const TMatriz& final, TTamanho visao,
                            bool perspectiva) {
    return PixelColocado(p, final, visao, perspectiva);
}

// Either end may have no pixel; the stroke is then dropped whole, and the canvas position stays
// where it was.
void Segmento(Canvas& tela, std::optional<TPixel> a, std::optional<TPixel> b) {
    if (!a || !b) return;
    tela.MoveTo(a->x, a->y);
    tela.LineTo(b->x, b->y);
}

// Two strokes back from the tip at ±25°, drawn in screen space so that every arrow has the
// same head whatever its length on the screen.
void Ponta(Canvas& tela, TTamanho visao, TPixel base, TPixel ponta) {
    constexpr double limite = 1e9, angulo = 0.4363323129985824;  // 25°
    // Each stroke is the arrow's unit direction turned by the angle and taken back from the tip.
    // At scale 1, an arrow 20 pixels to the right has h = 8, so the strokes end 7 pixels left of
    // the tip, 3 above and 3 below it.
    const double comprimento = 8 * visao.Escala;
    // Tested before the subtraction below, which could overflow on saturated coordinates; such an
    // arrow keeps its shaft but gets no head.
    for (const TPixel& p : {base, ponta})
        if (std::fabs(double(p.x)) > limite || std::fabs(double(p.y)) > limite) return;
    const double dx = double(ponta.x - base.x), dy = double(ponta.y - base.y);
    const double norma = std::hypot(dx, dy);
    if (norma < 2) return;
    // Half the shaft at most, so a short arrow isn't all head: one of 10 pixels gets strokes of 5.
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
    // The pipeline runs on a scene of its own, with a silent observer, so that the scene being
    // shown isn't disturbed.
    TCena propria;
    IniciaCena(propria);
    TObservadorMudo mudo;
    try {
        CalculaPerspectiva(propria, camera, ponto, mudo);
    } catch (const EErro&) {
        // Position and view point are set, but Eixos stays empty: the arrows and the volume are
        // then skipped, while the marker, line of sight and coordinates can still be drawn.
        return c;
    }
    c.Eixos = TCameraMundo::TEixos{Linha(propria.MatrizR, 1), Linha(propria.MatrizR, 2),
                                   Linha(propria.MatrizR, 3)};
    return c;
}

// The corners go round the window's edge, so k and (k + 1) % 4 are neighbours; the loops that draw
// or collect its sides depend on this order.
std::array<TPonto, 4> CantosJanela(const TCameraMundo& camera, TTamanho janela) {
    const double w = janela.Largura, h = janela.Altura;
    return {NoPlano(camera, janela, 0, 0), NoPlano(camera, janela, w, 0),
            NoPlano(camera, janela, w, h), NoPlano(camera, janela, 0, h)};
}

void DesenhaPosicaoCamera(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                          const TPonto& posicao) {
    const std::optional<TPixel> s = Pixel(posicao, final, visao, perspectiva);
    if (!s) return;
    tela.DefineCorPincel(CorCameraMundo);
    tela.DefineCorCaneta(CorCameraMundo);
    // The far corner gets r + 1 because the platform's rectangle leaves out its right and bottom
    // edges: r = 3 covers 7 pixels each way, centred on s.
    const std::int64_t r = Escalado(visao, 3);
    tela.Rectangle(SubtraiSatura(s->x, r), SubtraiSatura(s->y, r), SomaSatura(s->x, r + 1),
                   SomaSatura(s->y, r + 1));
}

void DesenhaVisada(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                   const TCameraMundo& camera) {
    const TPonto& c = camera.Posicao;
    const TPonto& v = camera.PontoVisao;
    // With camera and view point equal there is no direction to show, and the pen is left
    // untouched.
    if (c.x == v.x && c.y == v.y && c.z == v.z) return;
    tela.DefineCorCaneta(CorVisada);
    Segmento(tela, Pixel(camera.Posicao, final, visao, perspectiva),
             Pixel(camera.PontoVisao, final, visao, perspectiva));
}

namespace {

// The lines a label must keep clear of: the volume's edges and its window, and the line of
// sight, as they land in the view.
std::vector<TSegmentoTela> LinhasDaCamera(TTamanho visao, const TMatriz& final, bool perspectiva,
                                          const TCameraMundo& camera, TTamanho janela) {
    std::vector<TSegmentoTela> r;
    // At most nine segments: the line of sight, four edges and four window sides. Those leaving
    // the camera have it as their first end, which DesenhaCoordenadasCamera uses to pick them out.
    const auto poe = [&r](std::optional<TPixel> a, std::optional<TPixel> b) {
        if (a && b) r.push_back({*a, *b});
    };
    const std::optional<TPixel> c = Pixel(camera.Posicao, final, visao, perspectiva);
    poe(c, Pixel(camera.PontoVisao, final, visao, perspectiva));
    const std::array<TPonto, 4> cantos = CantosJanela(camera, janela);
    for (int k = 0; k < 4; ++k) {
        const std::optional<TPixel> p = Pixel(cantos[k], final, visao, perspectiva);
        poe(c, p);
        poe(p, Pixel(cantos[(k + 1) % 4], final, visao, perspectiva));
    }
    return r;
}

}  // namespace

void DesenhaEixosCamera(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                        const TCameraMundo& camera, double comprimento, TTamanho janela) {
    if (!camera.Eixos) return;
    // The first loop fills ponta, and the second reads it to place the letter.
    struct Seta {
        TPonto direcao;
        TCor cor;
        const char* rotulo;
        std::optional<TPixel> ponta;
    };
    Seta setas[] = {{camera.Eixos->U, CorEixoU, "u", {}},
                    {camera.Eixos->V, CorEixoV, "v", {}},
                    {camera.Eixos->N, CorEixoN, "n", {}}};
    const std::optional<TPixel> base = Pixel(camera.Posicao, final, visao, perspectiva);
    std::vector<TSegmentoTela> obstaculos = LinhasDaCamera(visao, final, perspectiva, camera, janela);
    for (Seta& s : setas) {
        s.ponta = Pixel(Mais(camera.Posicao, comprimento, s.direcao), final, visao, perspectiva);
        tela.DefineCorCaneta(s.cor);
        Segmento(tela, base, s.ponta);
        if (base && s.ponta) {
            Ponta(tela, visao, *base, *s.ponta);
            obstaculos.push_back({*base, *s.ponta});
        }
    }
    // the letters once every arrow is known, each clear of all of them
    tela.DefineCorPincel(RGB(255, 255, 255));
    for (const Seta& s : setas) {
        if (!s.ponta) continue;
        const TFonte fonte{"MS Sans Serif", static_cast<int>(Escalado(visao, 11)), true, s.cor};
        const QRect caixa = MedeTexto(FonteQt(fonte), QString::fromLatin1(s.rotulo), nullptr).Caixa;
        // When the camera itself has no pixel but the tip has one, the tip stands in for the base:
        // no arrow is drawn, yet its letter still is.
        const TCaixa lugar =
            LugarDoRotulo(base.value_or(*s.ponta), *s.ponta, caixa.width(), caixa.height(),
                          static_cast<int>(Escalado(visao, 3)), obstaculos);
        tela.DefineFonte(fonte);
        // The box can start left of or above the text position where ink overhangs. Subtracting
        // its offset puts the box, not the pen, at the chosen place: an offset of -2 moves the
        // text 2 pixels right.
        tela.TextOut(SubtraiSatura(lugar.x1, caixa.x()), SubtraiSatura(lugar.y1, caixa.y()),
                     s.rotulo);
    }
}

void DesenhaCoordenadasCamera(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                              const TCameraMundo& camera, double comprimento, TTamanho janela) {
    const std::optional<TPixel> s = Pixel(camera.Posicao, final, visao, perspectiva);
    if (!s) return;
    // the bars' integers, as the status bar writes them; a camera off them keeps a decimal
    const auto numero = [](double v) {
        // 12 is written "12" and 12.34 "12.3". The 1e15 bound keeps the cast within the range of
        // long long.
        const double r = std::nearbyint(v);
        return r == v && std::fabs(r) < 1e15 ? QString::number(static_cast<long long>(r))
                                             : QString::number(v, 'f', 1);
    };
    const TPonto& p = camera.Posicao;
    const QString texto = QStringLiteral("(%1, %2, %3)").arg(numero(p.x), numero(p.y), numero(p.z));
    const TFonte fonte{"MS Sans Serif", static_cast<int>(Escalado(visao, 11)), false,
                       CorCameraMundo};
    const QRect caixa = MedeTexto(FonteQt(fonte), texto, nullptr).Caixa;
    // what leaves the marker: the arrows, the line of sight and the volume's edges
    std::vector<TPixel> rumos;
    // Without axes rumos stays empty, and the first corner whose box fits in the view is taken.
    if (camera.Eixos) {
        for (const TPonto& d : {camera.Eixos->U, camera.Eixos->V, camera.Eixos->N})
            if (const auto q = Pixel(Mais(p, comprimento, d), final, visao, perspectiva))
                rumos.push_back(*q);
        for (const TSegmentoTela& l : LinhasDaCamera(visao, final, perspectiva, camera, janela))
            if (l.a.x == s->x && l.a.y == s->y) rumos.push_back(l.b);
    }
    // of the four corners around the marker, the one farthest in angle from all of them
    const std::int64_t d = Escalado(visao, 6), w = caixa.width(), h = caixa.height();
    // Offsets from the marker to the box's top-left corner: below right, below left, above right,
    // above left. With d = 6 and a 60 by 14 box, the second is (-66, 6).
    const TPixel cantos[] = {{d, d}, {-d - w, d}, {d, -d - h}, {-d - w, -d - h}};
    TPixel melhor = cantos[0];
    double menor = 100;
    for (const TPixel& c : cantos) {
        const double cx = static_cast<double>(c.x) + w / 2.0,
                     cy = static_cast<double>(c.y) + h / 2.0;
        // a corner whose box leaves the view comes last
        const std::int64_t x0 = s->x + c.x, y0 = s->y + c.y;
        const bool dentro = x0 >= 0 && y0 >= 0 && x0 + w <= visao.Largura && y0 + h <= visao.Altura;
        // The score is the largest cosine between the box's centre and a direction, so lower is
        // better. Boxes inside the view score -1 to 1 and the others 3 to 5, so one that fits wins
        // over one that doesn't.
        double pior = dentro ? -1 : 3;
        for (const TPixel& r : rumos) {
            const double rx = static_cast<double>(r.x - s->x), ry = static_cast<double>(r.y - s->y);
            const double n = std::hypot(rx, ry) * std::hypot(cx, cy);
            // For that 60 by 14 box and one direction to the right, below right has its centre at
            // (36, 13) and scores 0.94, below left -0.94. A direction ending on the marker's own
            // pixel gives n = 0 and is passed over.
            if (n > 0) pior = std::max(pior, (rx * cx + ry * cy) / n + (dentro ? 0 : 4));
        }
        // Strictly less, so a tie keeps the earlier corner.
        if (pior < menor) {
            menor = pior;
            melhor = c;
        }
    }
    tela.DefineCorPincel(RGB(255, 255, 255));
    tela.DefineFonte(fonte);
    tela.TextOut(SubtraiSatura(SomaSatura(s->x, melhor.x), caixa.x()),
                 SubtraiSatura(SomaSatura(s->y, melhor.y), caixa.y()), texto.toStdString());
}

void DesenhaVolumeVisao(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                        const TCameraMundo& camera, TTamanho janela) {
    if (!camera.Eixos) return;
    const std::array<TPonto, 4> cantos = CantosJanela(camera, janela);
    std::array<std::optional<TPixel>, 4> p;
    // Projected once for both loops: a corner without a pixel costs its edge and the two sides
    // that meet there, and the rest is still drawn.
    for (int k = 0; k < 4; ++k) p[k] = Pixel(cantos[k], final, visao, perspectiva);
    tela.DefineCorCaneta(CorVolume);
    const std::optional<TPixel> c = Pixel(camera.Posicao, final, visao, perspectiva);
    for (int k = 0; k < 4; ++k) Segmento(tela, c, p[k]);
    tela.DefineCorCaneta(CorPlano);
    for (int k = 0; k < 4; ++k) Segmento(tela, p[k], p[(k + 1) % 4]);
}

// Later steps paint over earlier ones, so the marker comes last and covers the point where the
// lines meet. The coordinates aren't part of this sequence; DesenhaCoordenadasCamera is called on
// its own.
void DesenhaCameraMundo(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                        const TCameraMundo& camera, TTamanho janela, double comprimento) {
    DesenhaVolumeVisao(tela, visao, final, perspectiva, camera, janela);
    DesenhaVisada(tela, visao, final, perspectiva, camera);
    DesenhaEixosCamera(tela, visao, final, perspectiva, camera, comprimento, janela);
    DesenhaPosicaoCamera(tela, visao, final, perspectiva, camera.Posicao);
}
