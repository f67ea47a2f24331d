#include "render/outside/rotulo_seta.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Liang–Barsky: does the segment pass through the box grown by margem on every side?
bool Cruza(double x0, double y0, double x1, double y1, double xmin, double ymin, double xmax,
           double ymax) {
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

TCaixa CaixaNaDirecao(TPixel ponta, double ux, double uy, int largura, int altura, int folga) {
    // the centre as far along (ux, uy) as the box reaches back towards the tip, plus folga
    const double meiaL = largura / 2.0, meiaA = altura / 2.0;
    const double alcance = std::fabs(ux) * meiaL + std::fabs(uy) * meiaA + folga;
    const double cx = double(ponta.x) + ux * alcance, cy = double(ponta.y) + uy * alcance;
    const auto x1 = static_cast<std::int64_t>(std::floor(cx - meiaL));
    const auto y1 = static_cast<std::int64_t>(std::floor(cy - meiaA));
    return {x1, y1, x1 + largura, y1 + altura};
}

}  // namespace

bool CaixaCruza(const TCaixa& c, const TSegmentoTela& s, double margem) {
    return Cruza(double(s.a.x), double(s.a.y), double(s.b.x), double(s.b.y),
                 double(c.x1) - margem, double(c.y1) - margem, double(c.x2 - 1) + margem,
                 double(c.y2 - 1) + margem);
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
            if (passo == 0 && lado < 0) continue;
            const double a = angulo + lado * passo * std::numbers::pi / 6;
            const TCaixa c = CaixaNaDirecao(ponta, std::cos(a), std::sin(a), largura, altura, folga);
            const auto cruza = [&c](const TSegmentoTela& s) { return CaixaCruza(c, s, 1); };
            if (!cruza(propria) && std::none_of(obstaculos.begin(), obstaculos.end(), cruza))
                return c;
        }
    return reta;
}
