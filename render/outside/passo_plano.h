#pragma once
// Moving things by the pointer in the outside view: the world step, in the plane through a
// point facing the orbit's eye, that moves the point's pixel by a given number of pixels.

#include <optional>

#include "render/outside/vista_orbita.h"

// The step for (dx, dy) image pixels (y down) of the point ponto in a view of size visao,
// drawn divided by w with perspectiva; none where the point has no place or the plane is seen
// edge on. Exact where the view draws without division; to first order where it divides.
std::optional<TPonto> PassoNoPlano(const TOrbita& orbita, TTamanho visao, const TPonto& ponto,
                                   bool perspectiva, double dx, double dy);
