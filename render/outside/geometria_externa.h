#pragma once
// Small vector steps and clipping shared by the outside view's drawers. World arithmetic in
// double: the outside view needs no more.

#include "geometry/cena.h"

// p + k·a
inline TPonto Mais(const TPonto& p, double k, const TPonto& a) {
    return {p.x + k * a.x, p.y + k * a.y, p.z + k * a.z};
}

// a − b
inline TPonto Menos(const TPonto& a, const TPonto& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// a · b
inline double Escalar(const TPonto& a, const TPonto& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The part of the segment (x0, y0)–(x1, y1) inside [xmin, xmax] × [ymin, ymax], written back
// into its ends (Liang–Barsky); false when none of it is.
bool Recorta(double& x0, double& y0, double& x1, double& y1, double xmin, double ymin,
             double xmax, double ymax);
