/*
 * Redraws the main view's recorded picture on the camera's window as the outside view sees it,
 * then lays the selected point's ray over it. Replayed calls reach CanvasNoPlano in image pixels;
 * line ends are clipped to the image, and each place goes through NoPlano into the world and from
 * there to an outside pixel. The colours go straight to the destination canvas, so the replay
 * changes its pen. The ray functions share the same window mapping, which keeps the highlighted
 * marker on the picture's own. Places that get no pixel are dropped rather than reported.
 */
#include "render/outside/imagem_plano.h"

#include <algorithm>
#include <cmath>

#include "geometry/erros.h"
#include "render/canvas/inteiro.h"
#include "render/outside/geometria_externa.h"
#include "render/projecao.h"
#include "render/scene/marcadores.h"
#include "render/tela.h"

namespace {

// A disc of the given radius about s, on whatever pen and brush the canvas has.
void Disco(Canvas& tela, TPixel s, std::int64_t raio) {
    // The right and bottom bounds are exclusive, hence the extra 1: a radius of 1 about s covers 3
    // pixels each way. The saturating sums keep a centre near the integer limits from wrapping
    // round.
    tela.Ellipse(SubtraiSatura(s.x, raio), SubtraiSatura(s.y, raio), SomaSatura(s.x, raio + 1),
                 SomaSatura(s.y, raio + 1));
}

void Segmento(Canvas& tela, std::optional<TPixel> a, std::optional<TPixel> b) {
    if (!a || !b) return;
    tela.MoveTo(a->x, a->y);
    tela.LineTo(b->x, b->y);
}

}  // namespace

// With a 640 × 480 window, scale 2 and no pan, (420, 140) gives px = (420 − 320) / 2 = 50 and py =
// (240 − 140) / 2 = 50; sy is subtracted because image rows grow downwards while v points up.
// Without axes value() throws, so callers test them first.
TPonto NoPlano(const TCameraMundo& camera, TTamanho janela, double sx, double sy) {
    const TCameraMundo::TEixos& e = camera.Eixos.value();
    const double px = (sx - janela.Largura / 2 - static_cast<double>(janela.Dx)) / janela.Escala;
    const double py = (janela.Altura / 2 - sy + static_cast<double>(janela.Dy)) / janela.Escala;
    return Mais(Mais(camera.PontoVisao, px, e.U), py, e.V);
}

CanvasNoPlano::CanvasNoPlano(Canvas& destino, TTamanho visao, const TMatriz& final,
                             bool perspectiva, const TCameraMundo& camera, TTamanho janela)
    : destino_(destino),
      visao_(visao),
      final_(final),
      perspectiva_(perspectiva),
      camera_(camera),
      janela_(janela) {
    const double w = janela.Largura, h = janela.Altura;
    // Measures one window edge on the outside screen per image pixel: a 640-pixel top edge that
    // lands 160 pixels long gives 0.25. An end without a place gives 0, and if both edges do,
    // letters and discs fall back to their least sizes.
    const auto lado = [this](double x0, double y0, double x1, double y1, double n) {
        const std::optional<TPixel> a = Leva(x0, y0), b = Leva(x1, y1);
        if (!a || !b || n <= 0) return 0.0;
        return std::hypot(double(b->x - a->x), double(b->y - a->y)) / n;
    };
    // The larger ratio wins, so a window seen nearly from the side along one edge keeps its
    // letters legible.
    escala_ = std::max(lado(0, 0, w, 0, w), lado(0, 0, 0, h, h));
}

std::optional<TPixel> CanvasNoPlano::Leva(double sx, double sy) const {
    try {
        return PixelColocado(NoPlano(camera_, janela_, sx, sy), final_, visao_, perspectiva_);
    } catch (const EErro&) {
        return std::nullopt;  // too far out for a pixel: left out
    }
}

void CanvasNoPlano::Linha(double x0, double y0, double x1, double y1) {
    if (!Recorta(x0, y0, x1, y1, 0, 0, janela_.Largura, janela_.Altura)) return;
    // The stored end is matched by its exact coordinates, which spares projecting a polyline's
    // shared vertex twice. It must be read before fim_ is overwritten below. A clipped end is
    // stored as clipped, so a next segment starting from the unclipped vertex is carried afresh.
    const std::optional<TPixel> a =
        fim_ && fim_->x == x0 && fim_->y == y0 ? fim_->pixel : Leva(x0, y0);
    fim_ = TFim{x1, y1, Leva(x1, y1)};
    Segmento(destino_, a, fim_->pixel);
}

void CanvasNoPlano::DefineFonte(const TFonte& fonte) {
    TFonte f = fonte;
    // A height of 40 at a scale of 0.25 becomes 10; small results are raised to the minimum. The
    // font's other fields pass unchanged.
    const auto minima = static_cast<int>(Escalado(visao_, 7));
    f.Altura = std::max(minima, static_cast<int>(std::lround(fonte.Altura * escala_)));
    destino_.DefineFonte(f);
}

void CanvasNoPlano::MoveTo(std::int64_t x, std::int64_t y) {
    x_ = double(x);
    y_ = double(y);
}

// The current position moves to the unclipped end even when nothing is drawn, so the next segment
// keeps its true direction.
void CanvasNoPlano::LineTo(std::int64_t x, std::int64_t y) {
    Linha(x_, y_, double(x), double(y));
    x_ = double(x);
    y_ = double(y);
}

void CanvasNoPlano::Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                              std::int64_t y2) {
    if (x1 <= 0 && y1 <= 0 && x2 >= janela_.Largura && y2 >= janela_.Altura) return;
    // The far bounds are exclusive, so a box from 10 to 20 has its edges at 10 and 19. Just the
    // outline is carried, in an order where each side starts at the previous one's end and can
    // reuse its pixel.
    const double a = double(x1), b = double(y1), c = double(x2 - 1), d = double(y2 - 1);
    Linha(a, b, c, b);
    Linha(c, b, c, d);
    Linha(c, d, a, d);
    Linha(a, d, a, b);
}

void CanvasNoPlano::Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    // The centre alone decides whether the disc is shown; one near the border is not clipped. The
    // radius comes from the box's width, its height being ignored, so the result stays round
    // however slanted the window is.
    const double cx = (double(x1) + double(x2)) / 2, cy = (double(y1) + double(y2)) / 2;
    if (cx < 0 || cy < 0 || cx > janela_.Largura || cy > janela_.Altura) return;
    const std::optional<TPixel> c = Leva(cx, cy);
    if (!c) return;
    const double raio = (double(x2) - double(x1)) / 2 * escala_;
    Disco(destino_, *c, std::max<std::int64_t>(Escalado(visao_, 1), std::llround(raio)));
}

void CanvasNoPlano::TextOut(std::int64_t x, std::int64_t y, const std::string& texto) {
    x_ = double(x);
    y_ = double(y);
    if (x < 0 || y < 0 || x >= janela_.Largura || y >= janela_.Altura) return;
    if (const std::optional<TPixel> p = Leva(double(x), double(y)))
        destino_.TextOut(p->x, p->y, texto);
}

void DesenhaImagemNoPlano(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                          const TCameraMundo& camera, TTamanho janela,
                          const CanvasGravado& imagem) {
    // Keeps NoPlano's need for axes satisfied before the canvas is built, since its constructor
    // already carries the corners.
    if (!camera.Eixos || janela.Largura <= 0 || janela.Altura <= 0) return;
    CanvasNoPlano plano(tela, visao, final, perspectiva, camera, janela);
    // The replay sets the pen on tela itself, so it is saved here and put back; brush and font
    // stay as the replay left them.
    const TCor caneta = tela.CorCaneta();
    imagem.Reproduz(plano);
    tela.DefineCorCaneta(caneta);
}

// The indices run from 1 to 4, and passing this test is what lets the functions below index the
// control net.
bool TemRaio(const TCena& cena, const TCameraMundo& camera) {
    return cena.Selecionado && cena.SelI >= 1 && cena.SelI <= 4 && cena.SelJ >= 1 &&
           cena.SelJ <= 4 && camera.Eixos.has_value();
}

std::optional<TPonto> MarcadorNoPlano(const TCena& cena, const TCameraMundo& camera,
                                      TTamanho janela) {
    if (!TemRaio(cena, camera)) return std::nullopt;
    const TPonto p =
        ProjetaRede(cena.RedeControle, cena.MatrizFinal, cena.PerspectivaTotal)(cena.SelI,
                                                                                cena.SelJ);
    if (!TemLugar(p)) return std::nullopt;
    const std::optional<TPixel> s = PontoTelaSeCabe(p.x, p.y, janela);
    if (!s) return std::nullopt;
    // Starts from the rounded pixel, not the exact projection, so the result lies under the marker
    // as the main view draws it.
    return NoPlano(camera, janela, double(s->x), double(s->y));
}

std::optional<TPonto> RaioNoPlano(const TCameraMundo& camera, const TPonto& p) {
    if (!camera.Eixos) return std::nullopt;
    const TPonto& n = camera.Eixos->N;
    // the camera looks along -n: a point in front has n·(p - c) < 0
    const double frente = Escalar(n, Menos(p, camera.Posicao));
    // Written as a negation so that a NaN is refused along with zero and positive values, before
    // the division.
    if (!(frente < 0)) return std::nullopt;
    // Solves n·(c + t(p − c)) = n·V. With n = (0, 0, 1), the camera at z = 10, the view point at z
    // = 0 and p at z = 5, t is −10 / −5 = 2; a point beyond the plane gives t below 1.
    const double t = Escalar(n, Menos(camera.PontoVisao, camera.Posicao)) / frente;
    return Mais(camera.Posicao, t, Menos(p, camera.Posicao));
}

void DesenhaRaioSelecionado(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                            const TCena& cena, const TCameraMundo& camera, TTamanho janela) {
    if (!TemRaio(cena, camera)) return;
    const TPonto& p = cena.RedeControle(cena.SelI, cena.SelJ);
    const auto pixel = [&](const TPonto& q) {
        return PixelColocado(q, final, visao, perspectiva);
    };
    const TCor caneta = tela.CorCaneta();
    tela.DefineCorCaneta(CorRaio);
    const std::optional<TPixel> c = pixel(camera.Posicao);
    const std::optional<TPonto> plano = RaioNoPlano(camera, p);
    // as far as the farther of the point and the plane
    TPonto fim = p;
    // Squared lengths order the same way as lengths, so no root is needed.
    if (plano && Escalar(Menos(*plano, camera.Posicao), Menos(*plano, camera.Posicao)) >
                     Escalar(Menos(p, camera.Posicao), Menos(p, camera.Posicao)))
        fim = *plano;
    Segmento(tela, c, pixel(fim));
    const std::optional<TPonto> marcador = MarcadorNoPlano(cena, camera, janela);
    if (marcador && !cena.PerspectivaTotal) {
        tela.DefineCorCaneta(CorProjetor);
        Segmento(tela, pixel(p), pixel(*marcador));
    }
    // Drawn last so that the ray and projector do not cover it: a highlighted disc with a small
    // black one at its centre.
    if (const std::optional<TPixel> m = marcador ? pixel(*marcador) : std::nullopt) {
        tela.DefineCorCaneta(RGB(0, 0, 0));
        tela.DefineCorPincel(CorDestaque);
        Disco(tela, *m, Escalado(visao, 4));
        tela.DefineCorPincel(RGB(0, 0, 0));
        Disco(tela, *m, Escalado(visao, 1));
    }
    tela.DefineCorCaneta(caneta);
}
