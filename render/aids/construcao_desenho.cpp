/*
 * Draws the construction of one surface point: the two curves through it, the polygons of each
 * level, the tangents, the normal and the point itself. DesenhaConstrucaoSeVisivel takes the
 * parameters from the scene and hands the construction to DesenhaConstrucao, which sets the
 * colours and draws through TDesenho. Every world point passes through PixelConstrucao, and one
 * without a pixel loses only the strokes that need it. Order matters, as later strokes cover
 * earlier ones.
 */
#include "render/aids/construcao_desenho.h"

#include <cmath>
#include <vector>

#include "geometry/erros.h"
#include "render/canvas/inteiro.h"
#include "render/projecao.h"

namespace {

// 32 steps make 33 points, and k / 32 is exact in a double, so both ends of the curve are hit
// exactly.
constexpr int PassosCurva = 32;

// Lives for one drawing: it holds references to the canvas and the matrix, so both must outlast
// it. It draws with the pen and brush the caller has set.
class TDesenho {
  public:
    TDesenho(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva)
        : tela_(tela), visao_(visao), final_(final), perspectiva_(perspectiva) {}

    std::optional<TPixel> Pixel(const TPonto& p) const {
        return PixelConstrucao(p, final_, visao_, perspectiva_);
    }

    // A polyline; where a point has no place the line breaks there.
    void Linha(const std::vector<TPonto>& pontos) {
        std::optional<TPixel> anterior;
        for (const TPonto& p : pontos) {
            const std::optional<TPixel> s = Pixel(p);
            if (s && anterior) {
                tela_.MoveTo(anterior->x, anterior->y);
                tela_.LineTo(s->x, s->y);
            }
            // An unplaced point empties this too, so the next placed one starts a new piece
            // instead of being joined across the gap.
            anterior = s;
        }
    }

    // Radius 3 at x = 100 gives a box from 97 to 104.
    void Disco(const TPonto& p, int raio) {
        if (const std::optional<TPixel> s = Pixel(p))
            tela_.Ellipse(SubtraiSatura(s->x, raio), SubtraiSatura(s->y, raio),
                          SomaSatura(s->x, raio + 1), SomaSatura(s->y, raio + 1));
    }

    // From a to b, with a head of two short strokes at b.
    void Seta(const TPonto& a, const TPonto& b) {
        const std::optional<TPixel> pa = Pixel(a), pb = Pixel(b);
        // With either end missing there is no direction to draw, so the whole arrow is left out.
        if (!pa || !pb) return;
        tela_.MoveTo(pa->x, pa->y);
        tela_.LineTo(pb->x, pb->y);
        // in double: pixels far outside the view would overflow a 64-bit difference
        const double dx = static_cast<double>(pa->x) - static_cast<double>(pb->x);
        const double dy = static_cast<double>(pa->y) - static_cast<double>(pb->y);
        const double n = std::hypot(dx, dy);
        // Both ends may fall on the same pixel, for instance when the tangent points along the
        // line of sight; dividing by n would then give NaN. The negated test also catches a NaN
        // length.
        if (!(n > 0) || !std::isfinite(n)) return;
        for (const double ang : {0.45, -0.45}) {
            const double c = std::cos(ang), s = std::sin(ang);
            // (dx, dy) points from the tip back to the tail; it is turned by about 26 degrees each
            // way and cut to 8 pixels. For an arrow from (0, 0) to (100, 0) the strokes end at
            // (93, -3) and (93, 3).
            const double hx = (dx * c - dy * s) / n * 8, hy = (dx * s + dy * c) / n * 8;
            tela_.MoveTo(pb->x, pb->y);
            tela_.LineTo(SomaSatura(pb->x, std::llround(hx)), SomaSatura(pb->y, std::llround(hy)));
        }
    }

    Canvas& Tela() { return tela_; }

  private:
    Canvas& tela_;
    TTamanho visao_;
    const TMatriz& final_;
    bool perspectiva_;
};

TPonto Mais(const TPonto& p, const TPonto& d, double k) {
    return {p.x + d.x * k, p.y + d.y * k, p.z + d.z * k};
}

double Norma(const TPonto& d) {
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

std::optional<TPixel> PixelConstrucao(const TPonto& p, const TMatriz& final, TTamanho visao,
                                      bool perspectiva) {
    // Only EErro means "no place for this point"; any other exception goes on to the caller.
    try {
        return PixelColocado(p, final, visao, perspectiva);
    } catch (const EErro&) {
        return std::nullopt;
    }
}

void DesenhaConstrucao(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                       const TRede& rede, const TConstrucao& c) {
    TDesenho d(tela, visao, final, perspectiva);
    // the two curves of the surface through S(s, t)
    tela.DefineCorCaneta(CorIsoparametricas);
    std::vector<TPonto> aoLongoDeS, aoLongoDeT;
    for (int k = 0; k <= PassosCurva; ++k) {
        const double u = static_cast<double>(k) / PassosCurva;
        aoLongoDeS.push_back(PontoSuperficie(rede, u, c.T));
        aoLongoDeT.push_back(PontoSuperficie(rede, c.S, u));
    }
    d.Linha(aoLongoDeS);
    d.Linha(aoLongoDeT);

    // Stops at the shorter of the two lists, so a level without a colour of its own is not drawn.
    for (std::size_t n = 0; n < c.Niveis.size() && n < CoresNiveis.size(); ++n) {
        const TNivel& nivel = c.Niveis[n];
        tela.DefineCorCaneta(CoresNiveis[n]);
        tela.DefineCorPincel(CoresNiveis[n]);
        std::vector<TPonto> juntos;  // one point a curve: those points make the polygon
        for (const std::vector<TPonto>& curva : nivel.Curvas) {
            if (curva.size() > 1) d.Linha(curva);
            // A curve reduced to one point has no line of its own; such points are collected over
            // the level and joined below.
            if (curva.size() == 1) juntos.push_back(curva.front());
            for (const TPonto& p : curva) d.Disco(p, 1);
        }
        if (juntos.size() > 1) d.Linha(juntos);
    }

    // tangents a third of their length, as the last polygon's legs; the normal as long as
    // their mean
    tela.DefineCorCaneta(CorDerivadaS);
    d.Seta(c.Ponto, Mais(c.Ponto, c.DerivadaS, 1.0 / 3));
    tela.DefineCorCaneta(CorDerivadaT);
    d.Seta(c.Ponto, Mais(c.Ponto, c.DerivadaT, 1.0 / 3));
    if (c.Normal) {
        // A third of each length, then the mean, is the sum over 6: lengths 300 and 600 give 150.
        double comprimento = (Norma(c.DerivadaS) + Norma(c.DerivadaT)) / 6;
        // Takes over when both tangents vanish or a length overflows, so the normal still gets a
        // usable size.
        if (!(comprimento > 0) || !std::isfinite(comprimento)) comprimento = 100;
        tela.DefineCorCaneta(CorNormal);
        d.Seta(c.Ponto, Mais(c.Ponto, *c.Normal, comprimento));
    }

    tela.DefineCorCaneta(CorPontoS);
    tela.DefineCorPincel(CorPontoS);
    // Drawn last, so it stays visible over the arrows that start at its centre.
    d.Disco(c.Ponto, 3);
}

void DesenhaConstrucaoSeVisivel(Canvas& tela, TTamanho visao, const TCena& cena,
                                const TMatriz& final) {
    if (!cena.ConstrucaoVisivel) return;
    const TConstrucao& c =
        ConstroiGuardada(cena.RedeControle, cena.ParametroS, cena.ParametroT, cena.SPrimeiro);
    DesenhaConstrucao(tela, visao, final, cena.PerspectivaTotal, cena.RedeControle, c);
    // Puts the pen back to the scene's colour for whatever is drawn next; the brush stays at
    // CorPontoS.
    tela.DefineCorCaneta(cena.CorFrente);
}
