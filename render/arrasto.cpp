#include "render/arrasto.h"

#include <array>
#include <cmath>

#include "geometry/erros.h"
#include "render/projecao.h"

namespace {

using TLinha4 = std::array<long double, 4>;

// The equation row·(P, 1) = alvo·w of one screen coordinate, as row - alvo·(w's row): its
// zero set is the points projected onto that coordinate. w is 1 without the division.
TLinha4 Equacao(const TMatriz& f, int linha, double alvo, bool perspectiva) {
    TLinha4 e;
    for (int k = 1; k <= 4; ++k) {
        const long double w = perspectiva ? f(4, k) : (k == 4 ? 1 : 0);
        e[k - 1] = f(linha, k) - alvo * w;
    }
    return e;
}

long double Aplica(const TLinha4& e, long double x, long double y, long double z, long double w) {
    return e[0] * x + e[1] * y + e[2] * z + e[3] * w;
}

bool Finito(const TPonto& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The projected x and y of p in the scene's placement, if it has a place.
std::optional<TProjetado> Projetado(const TPonto& p, const TMatriz& f, bool perspectiva) {
    if (!perspectiva) {
        const TVetor r = ProjetaPonto(p.x, p.y, p.z, f);
        return TProjetado{r[1], r[2]};
    }
    const std::optional<TVetor> r = ProjetaPontoDividido(p.x, p.y, p.z, f);
    if (!r) return std::nullopt;
    return TProjetado{(*r)[1], (*r)[2]};
}

std::optional<TPonto> NoPlanoDaVista(const TCena& cena, const TPonto& p0, TProjetado alvo) {
    const TMatriz& f = cena.MatrizFinal;
    const TVetor& u = cena.VetorUUnitario;
    const TVetor& v = cena.VetorVUnitario;
    const TLinha4 ex = Equacao(f, 1, alvo.x, cena.PerspectivaTotal);
    const TLinha4 ey = Equacao(f, 2, alvo.y, cena.PerspectivaTotal);
    // P = p0 + a·u + b·v: two linear equations in a and b
    const long double a1 = Aplica(ex, u[1], u[2], u[3], 0), b1 = Aplica(ex, v[1], v[2], v[3], 0);
    const long double a2 = Aplica(ey, u[1], u[2], u[3], 0), b2 = Aplica(ey, v[1], v[2], v[3], 0);
    const long double c1 = -Aplica(ex, p0.x, p0.y, p0.z, 1), c2 = -Aplica(ey, p0.x, p0.y, p0.z, 1);
    const long double det = a1 * b2 - a2 * b1;
    if (!(std::fabs(det) > 0)) return std::nullopt;
    const long double a = (c1 * b2 - c2 * b1) / det, b = (a1 * c2 - a2 * c1) / det;
    return TPonto{static_cast<double>(p0.x + a * u[1] + b * v[1]),
                  static_cast<double>(p0.y + a * u[2] + b * v[2]),
                  static_cast<double>(p0.z + a * u[3] + b * v[3])};
}

std::optional<TPonto> AoLongoDeY(const TCena& cena, const TPonto& p0, TProjetado alvo) {
    const TMatriz& f = cena.MatrizFinal;
    const bool persp = cena.PerspectivaTotal;
    // the y line's image on the screen, through the marker's place and one a step above
    const std::optional<TProjetado> a = Projetado(p0, f, persp);
    const std::optional<TProjetado> b = Projetado({p0.x, p0.y + 100, p0.z}, f, persp);
    if (!a || !b) return std::nullopt;
    const long double dx = b->x - a->x, dy = b->y - a->y;
    const long double d2 = dx * dx + dy * dy;
    if (!(d2 > 0)) return std::nullopt;
    const long double k = ((alvo.x - a->x) * dx + (alvo.y - a->y) * dy) / d2;
    const TProjetado pe{static_cast<double>(a->x + k * dx), static_cast<double>(a->y + k * dy)};
    // the height whose marker lies on that nearest place: the better conditioned equation
    const TLinha4 ex = Equacao(f, 1, pe.x, persp), ey = Equacao(f, 2, pe.y, persp);
    const TLinha4& e = std::fabs(ex[1]) >= std::fabs(ey[1]) ? ex : ey;
    if (!(std::fabs(e[1]) > 0)) return std::nullopt;
    const long double y = -(e[0] * p0.x + e[2] * p0.z + e[3]) / e[1];
    return TPonto{p0.x, static_cast<double>(y), p0.z};
}

}  // namespace

std::optional<TPonto> PontoArrastado(const TCena& cena, const TPonto& inicial, TPixel alvo,
                                     TTamanho visao, bool soY) {
    const TProjetado destino =
        PontoProjetado(static_cast<int>(alvo.x), static_cast<int>(alvo.y), visao);
    try {
        const std::optional<TPonto> p =
            soY ? AoLongoDeY(cena, inicial, destino) : NoPlanoDaVista(cena, inicial, destino);
        if (!p || !Finito(*p)) return std::nullopt;
        // it must have a place and a pixel, as its marker will be drawn
        if (!PixelColocado(*p, cena.MatrizFinal, visao, cena.PerspectivaTotal)) return std::nullopt;
        return p;
    } catch (const EErro&) {
        return std::nullopt;
    }
}
