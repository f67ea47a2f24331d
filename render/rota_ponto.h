#pragma once
// The road of one world point through the viewing pipeline, stage by stage, with the same
// arithmetic the drawers use, so that the pixel at the end is the marker's pixel.
//
// The stages T·p, R·T·p and P·R·T·p take all four rows of their matrix and snap nothing
// (TransformaPonto, as the floor's points go), so that w shows as computed. The placement
// "as the view places it" is ProjetaPonto (rows 1 to 3 snapped, w := 1), the placement
// divided by w is ProjetaPontoDividido, and the pixel is PixelColocado in the current mode.

#include <string>

#include "geometry/cena.h"
#include "render/canvas/canvas.h"

// The matrices of one finished pipeline computation.
struct TMatrizesVisao {
    TMatriz T, WcVcs, Final;
};

// Why a stage has no value.
enum class TFalta {
    Nenhuma,
    SemLugar,    // on or behind the camera plane (w <= 0): no division, no perspective pixel
    Alem64Bits,  // the rounded pixel lies outside the 64-bit range
    Erro,        // the arithmetic failed; Erro holds the message
};

struct TEtapa {
    TVetor Valor{};
    TFalta Falta = TFalta::Nenhuma;
    std::string Erro;
};

struct TPixelRota {
    TPixel Valor{};
    TFalta Falta = TFalta::Nenhuma;
    std::string Erro;
};

struct TRotaPonto {
    TEtapa Mundo;     // (x, y, z, 1)
    TEtapa T;         // T·p
    TEtapa RT;        // R·T·p, viewing coordinates
    TEtapa PRT;       // P·R·T·p with its w
    TEtapa Colocado;  // as the view places single points: rows 1..3, w := 1
    TEtapa Dividido;  // P·R·T·p divided by w
    TPixelRota Pixel;
};

// Never throws: a stage that cannot be computed says why, and the later stages that need
// it say the same.
TRotaPonto RotaPonto(const TPonto& p, const TMatrizesVisao& m, TTamanho visao, bool perspectiva);
