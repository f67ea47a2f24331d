/*
 * Turns a displacement in outside view pixels into a world step across the orbit camera's line of
 * sight. It nudges the point along two perpendicular directions, measures how far its unrounded
 * pixel moves, and inverts that 2 × 2 relation. When the view gives no usable answer the result is
 * empty, so a caller must be ready to move nothing.
 */
#include "render/outside/passo_plano.h"

#include <cmath>
#include <exception>

#include "render/outside/geometria_externa.h"
#include "render/projecao.h"

namespace {

struct TPixelReal {
    double x = 0, y = 0;
};

// Where the view puts p, before its pixel is rounded.
std::optional<TPixelReal> Onde(const TPonto& p, const TMatriz& final, TTamanho visao,
                               bool perspectiva) {
    TVetor r;
    if (perspectiva) {
        const std::optional<TVetor> d = ProjetaPontoDividido(p.x, p.y, p.z, final);
        if (!d) return std::nullopt;
        r = *d;
    } else {
        r = ProjetaPonto(p.x, p.y, p.z, final);
    }
    const double x = visao.Escala * r[1] + visao.Largura / 2;
    const double y = visao.Altura / 2 - visao.Escala * r[2];
    // An overflow or a NaN is stopped here, before it can reach the differences taken between
    // pixels.
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return TPixelReal{x, y};
}

TPonto Vetorial(const TPonto& a, const TPonto& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

std::optional<TPonto> Unitario(const TPonto& a) {
    const double n = std::sqrt(Escalar(a, a));
    // The negated test refuses a NaN as well as a zero vector, which has no direction.
    if (!(n > 0) || !std::isfinite(n)) return std::nullopt;
    return TPonto{a.x / n, a.y / n, a.z / n};
}

}  // namespace

std::optional<TPonto> PassoNoPlano(const TOrbita& orbita, TTamanho visao, const TPonto& ponto,
                                   bool perspectiva, double dx, double dy) {
    try {
        const TVetor olho = PosicaoOrbita(orbita);
        const TPonto visada = Menos(ponto, TPonto{olho[1], olho[2], olho[3]});
        // two directions across the line of sight: one level, one up the screen
        const std::optional<TPonto> a = Unitario(Vetorial(visada, TPonto{0, 1, 0}));
        // Empty when the line of sight is vertical or has no length, as the cross product with (0,
        // 1, 0) is then zero. Looking along (0, 0, −1) gives a = (1, 0, 0) and b = (0, 1, 0).
        if (!a) return std::nullopt;
        const std::optional<TPonto> b = Unitario(Vetorial(*a, visada));
        if (!b) return std::nullopt;
        const TMatriz final = MatrizOrbita(orbita, visao);
        // The nudge grows with the distance to the eye: at 500 units it is 0.05. It can move the
        // point by less than a pixel, which is why Onde does not round.
        const double h = std::max(1e-6, std::sqrt(Escalar(visada, visada)) * 1e-4);
        const auto p0 = Onde(ponto, final, visao, perspectiva);
        const auto pa = Onde(Mais(ponto, h, *a), final, visao, perspectiva);
        const auto pb = Onde(Mais(ponto, h, *b), final, visao, perspectiva);
        if (!p0 || !pa || !pb) return std::nullopt;
        // pixels per world unit along a and b, inverted
        const double j11 = (pa->x - p0->x) / h, j21 = (pa->y - p0->y) / h;
        const double j12 = (pb->x - p0->x) / h, j22 = (pb->y - p0->y) / h;
        const double det = j11 * j22 - j12 * j21;
        // Near zero, both nudges shift the pixel along one line or hardly at all, and no
        // combination of them could give an arbitrary dx and dy.
        if (!(std::fabs(det) > 1e-12) || !std::isfinite(det)) return std::nullopt;
        // Cramer's rule. With j11 = 2, j22 = −2 and the others 0, det is −4, and a move of (10,
        // −6) gives alfa = −20 / −4 = 5 and beta = −12 / −4 = 3. With perspectiva the slopes hold
        // at ponto itself, so a long move is an approximation.
        const double alfa = (j22 * dx - j12 * dy) / det;
        const double beta = (-j21 * dx + j11 * dy) / det;
        const TPonto passo = Mais(Mais(TPonto{}, alfa, *a), beta, *b);
        if (!std::isfinite(passo.x) || !std::isfinite(passo.y) || !std::isfinite(passo.z))
            return std::nullopt;
        // This is an offset to add to ponto, not the new position.
        return passo;
    } catch (const std::exception&) {
        // a point too far out for the pipeline: nothing to move by
        return std::nullopt;
    }
}
