#pragma once
// Where a label goes so that it stays clear of its arrow and of the lines around it.

#include <cstdint>
#include <span>

#include "render/canvas/canvas.h"

struct TSegmentoTela {
    TPixel a, b;
};

// Columns x1 .. x2-1 and rows y1 .. y2-1, as the canvas fills boxes.
struct TCaixa {
    std::int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Whether the segment comes within margem pixels of the box.
bool CaixaCruza(const TCaixa& caixa, const TSegmentoTela& s, double margem);

// The box of a largura × altura label beyond the tip of the arrow base → ponta: folga pixels
// past the tip along the arrow, so that the arrow (which lies behind its tip) never reaches
// it. Where that box meets one of obstaculos, the directions turned by 30°, 60° … either way
// are tried, and the first clear one taken; with none clear, the box straight ahead.
TCaixa LugarDoRotulo(TPixel base, TPixel ponta, int largura, int altura, int folga,
                     std::span<const TSegmentoTela> obstaculos);
