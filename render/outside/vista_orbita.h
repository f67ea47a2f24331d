#pragma once
// The outside view: the world and the main camera seen from a camera that orbits the origin.

#include "render/outside/camera_mundo.h"

// The orbiting camera, in degrees and world units: turned by Azimute about the y axis from
// the +z side, raised by Elevacao above the floor plane, at Distancia from the origin.
struct TOrbita {
    double Azimute = 95;
    double Elevacao = 20;
    double Distancia = 8000;
};

// Elevation stays this far from the poles, where the up direction and n would meet.
inline constexpr double ElevacaoMaxima = 85;
inline constexpr double DistanciaMinima = 1000, DistanciaMaxima = 100000;

// Turned by the given angles; azimuth kept in [0, 360), elevation in ±ElevacaoMaxima.
TOrbita Gira(TOrbita orbita, double azimute, double elevacao);
// Distance multiplied by fator (below 1 is nearer), kept within the limits.
TOrbita Aproxima(TOrbita orbita, double fator);

TVetor PosicaoOrbita(const TOrbita& orbita);

// The viewing pipeline of the orbiting camera looking at the origin, its x and y then scaled
// so that at the origin half the shorter side of visao spans a quarter of the distance: the
// picture fits the view and grows as the camera comes nearer.
TMatriz MatrizOrbita(const TOrbita& orbita, TTamanho visao);

// Clears the view and draws, through MatrizOrbita and in the scene's placement, the axes, the
// floor, the mesh and the markers (floor first when the orbit is above the floor plane), then
// the main camera. The main view's window has the size janela. A part that cannot be drawn
// (a point too far out for a pixel) is left out; the result says whether all was drawn.
bool DesenhaVistaExterna(Canvas& tela, TTamanho visao, const TOrbita& orbita, const TCena& cena,
                         const TCameraMundo& camera, TTamanho janela);
