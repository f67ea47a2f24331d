/*
 * Cuts a segment to a box by narrowing the range t0 to t1 of its parameter against each side in
 * turn, and changes the ends only if something is left.
 */
#include "render/outside/geometria_externa.h"

#include <algorithm>

bool Recorta(double& x0, double& y0, double& x1, double& y1, double xmin, double ymin,
             double xmax, double ymax) {
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
    for (int k = 0; k < 4; ++k) {
        // Parallel to this side: either wholly beyond it, or not limited by it.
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
    // The second end is still computed from the old x0 and y0, so the new first end waits in ax
    // and ay.
    const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = ax;
    y0 = ay;
    return true;
}
