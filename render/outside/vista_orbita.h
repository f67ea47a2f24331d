#pragma once
// The outside view: the world and the main camera seen from a camera that orbits a target.

#include <span>
#include <vector>

#include "render/outside/camera_mundo.h"
#include "render/outside/legenda.h"

class CanvasGravado;

// The orbiting camera, in degrees and world units: turned by Azimute about the vertical
// through Alvo from the +z side, raised by Elevacao above the horizontal, at Distancia from
// Alvo, which it looks at. Distancia sets the scale (EscalaOrbita); for what is drawn in
// perspective the camera stays at least Profundidade from Alvo, outside the framed scene,
// whatever the zoom.
struct TOrbita {
    double Azimute = 95;
    double Elevacao = 20;
    double Distancia = 8000;
    TPonto Alvo{};
    double Profundidade = 0;
};

// Elevation stays this far from the poles, where the up direction and n would meet.
inline constexpr double ElevacaoMaxima = 85;
inline constexpr double DistanciaMinima = 200, DistanciaMaxima = 100000;

// Turned by the given angles; azimuth kept in [0, 360), elevation in ±ElevacaoMaxima.
TOrbita Gira(TOrbita orbita, double azimute, double elevacao);
// Distance multiplied by fator (below 1 is nearer), kept within the limits.
TOrbita Aproxima(TOrbita orbita, double fator);

// Where the orbiting camera stands: max(Distancia, Profundidade) from Alvo.
TVetor PosicaoOrbita(const TOrbita& orbita);

// View units (image pixels over the scale) per world unit at the target's depth: half the
// shorter side of visao spans a quarter of the distance, so the picture grows as the camera
// comes nearer.
double EscalaOrbita(const TOrbita& orbita, TTamanho visao);

// The viewing pipeline of the orbiting camera looking at its target, its x and y then scaled
// by EscalaOrbita: the target lands on the view's centre.
TMatriz MatrizOrbita(const TOrbita& orbita, TTamanho visao);

// World length of the camera's u, v and n arrows for an orbit: a fixed share of the view
// whatever the distance, so that the arrows stay visible at any framing.
double ComprimentoSetas(const TOrbita& orbita);

// What a framing must show: the camera, its arrows, its window on the projection plane, the
// view point, the world axes, the floor, the mesh and the control net.
std::vector<TPonto> PontosDaCena(const TCena& cena, const TCameraMundo& camera,
                                 TTamanho janela, double comprimentoSetas);

// The orbit with the same angles, its target and distance chosen so that pontos, seen from
// it (divided by w with perspectiva), fill most of visao with room for the labels;
// reservaTopo pixels at the top are left free (for the legend). For a scene: its points, in
// its placement, in several passes, as the arrows' length follows the distance.
TOrbita Enquadra(TOrbita orbita, const TCena& cena, const TCameraMundo& camera, TTamanho janela,
                 TTamanho visao, int reservaTopo = 0);
TOrbita Enquadra(TOrbita orbita, std::span<const TPonto> pontos, TTamanho visao,
                 int reservaTopo = 0, bool perspectiva = false);

// What the outside view adds to the world when it has it: the main view's picture to carry
// onto the projection plane, and the legend's texts.
struct TExtrasExterna {
    const CanvasGravado* Imagem = nullptr;
    const TLegenda* Legenda = nullptr;
};

// Clears the view and draws, through MatrizOrbita and in the scene's placement, the axes, the
// floor, the mesh and the markers as small dots (floor first when the orbit is above the
// floor plane), then the main camera with its window, the picture on that window, the ray of
// the selected point and the legend. The main view's window has the size janela. A part that
// cannot be drawn (a point too far out for a pixel) is left out; the result says whether all
// was drawn.
bool DesenhaVistaExterna(Canvas& tela, TTamanho visao, const TOrbita& orbita, const TCena& cena,
                         const TCameraMundo& camera, TTamanho janela,
                         const TExtrasExterna& extras = {});
