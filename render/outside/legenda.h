#pragma once
// The outside view's legend: what each colour of the camera stands for, in a corner.

#include <string>

#include "render/canvas/canvas.h"

// The legend's lines in the interface language, written by the layer that translates.
struct TLegenda {
    std::string Eixos;    // the u, v and n arrows
    std::string Visada;   // the line of sight
    std::string Volume;   // the view volume's edges
    std::string Plano;    // the projection plane and the picture on it
    std::string Raio;     // the selected point's ray
    std::string NotaW;    // the picture on the plane is not where the rays meet it
    std::string Camera{};  // the camera's marker, its coordinates beside it
    std::string Piso{};    // the floor
    std::string Malha{};   // the surface's mesh
};

// Pixels from the top the legend takes, with the lines it has.
int AlturaLegenda(TTamanho visao, bool comRaio, bool comNota);

// In the top left corner, one line per item with a stroke of its colour (the floor's and the
// mesh's are the scene's): the ray only with a selection, the note (in the ray's colour) only
// when w is taken as 1.
void DesenhaLegenda(Canvas& tela, TTamanho visao, const TLegenda& legenda, bool comRaio,
                    bool comNota, TCor piso = RGB(192, 192, 192), TCor malha = RGB(0, 0, 255));
