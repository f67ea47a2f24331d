/*
 * Places a label by trial: CaixaNaDirecao builds a box beyond the tip in one direction, CaixaCruza
 * tests it against a segment, and LugarDoRotulo turns the direction until a box is clear. Small
 * turns come first, which keeps the label close to the arrow's own line.
 */
#include "render/outside/rotulo_seta.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/outside/geometria_externa.h"

namespace {

TCaixa CaixaNaDirecao(TPixel ponta, double ux, double uy, int largura, int altura, int folga) {
    // the centre as far along (ux, uy) as the box reaches back towards the tip, plus folga
    const double meiaL = largura / 2.0, meiaA = altura / 2.0;
    // For direction (1, 0), width 40 and folga 4 this is 24, so the box's left edge lands 4 pixels
    // past the tip.
    const double alcance = std::fabs(ux) * meiaL + std::fabs(uy) * meiaA + folga;
    const double cx = double(ponta.x) + ux * alcance, cy = double(ponta.y) + uy * alcance;
    const auto x1 = static_cast<std::int64_t>(std::floor(cx - meiaL));
    const auto y1 = static_cast<std::int64_t>(std::floor(cy - meiaA));
    return {x1, y1, x1 + largura, y1 + altura};
}

}  // namespace

bool CaixaCruza(const TCaixa& c, const TSegmentoTela& s, double margem) {
    double x0 = double(s.a.x), y0 = double(s.a.y), x1 = double(s.b.x), y1 = double(s.b.y);
    // x2 and y2 lie outside the box: columns 10 to 19 with margem 1 are tested from 9 to 20.
    return Recorta(x0, y0, x1, y1, double(c.x1) - margem, double(c.y1) - margem,
                   double(c.x2 - 1) + margem, double(c.y2 - 1) + margem);
}

TCaixa LugarDoRotulo(TPixel base, TPixel ponta, int largura, int altura, int folga,
                     std::span<const TSegmentoTela> obstaculos) {
    double dx = double(ponta.x - base.x), dy = double(ponta.y - base.y);
    const double norma = std::hypot(dx, dy);
    if (norma < 1) {
        // an arrow seen end on: up and to the right of its tip
        dx = 1;
        dy = -1;
    }
    const double angulo = std::atan2(dy, dx);
    const TCaixa reta =
        CaixaNaDirecao(ponta, std::cos(angulo), std::sin(angulo), largura, altura, folga);
    const TSegmentoTela propria{base, ponta};
    for (int passo = 0; passo <= 6; ++passo)
        for (const int lado : {1, -1}) {
            // Without a turn both sides give the same box.
            if (passo == 0 && lado < 0) continue;
            const double a = angulo + lado * passo * std::numbers::pi / 6;
            const TCaixa c = CaixaNaDirecao(ponta, std::cos(a), std::sin(a), largura, altura, folga);
            const auto cruza = [&c](const TSegmentoTela& s) { return CaixaCruza(c, s, 1); };
            // The arrow itself is tested too, since a box turned far enough falls back over the
            // shaft.
            if (!cruza(propria) && std::none_of(obstaculos.begin(), obstaculos.end(), cruza))
                return c;
        }
    return reta;
}
