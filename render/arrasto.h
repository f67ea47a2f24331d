#pragma once
// Where a dragged control point goes so that its marker lies under the pointer, in the
// scene's placement (w taken as 1, or divided by w).

#include <optional>

#include "render/canvas/canvas.h"

// The point in the plane through inicial spanned by the camera's u and v whose marker has
// the pixel alvo; with soY, inicial moved along the world's y axis only (x and z kept bit for
// bit) to the height whose marker is nearest alvo. None where no such point can be placed.
std::optional<TPonto> PontoArrastado(const TCena& cena, const TPonto& inicial, TPixel alvo,
                                     TTamanho visao, bool soY);
