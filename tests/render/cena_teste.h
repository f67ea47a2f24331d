#pragma once
// A scene as the window has it after start-up, seen from another camera: the pipeline
// computed for that position and the default control net in place.

#include "geometry/cena.h"
#include "geometry/transformacao_visao.h"
#include "surface/bezier.h"
#include "tests/render/observador_mudo.h"

inline TCena CenaComCamera(double x, double y, double z) {
    TCena cena;
    IniciaCena(cena);
    cena.PosCamera[1] = x;
    cena.PosCamera[2] = y;
    cena.PosCamera[3] = z;
    ObservadorMudo mudo;
    CalculaPerspectiva(cena, cena.PosCamera, cena.PontoVisao, mudo);
    InicializaControle(cena.RedeControle);
    return cena;
}
