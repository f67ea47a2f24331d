#pragma once
// The main camera drawn as an object of the world, for a view from outside it: its place,
// its u, v and n axes, its line of sight and its view volume.

#include <array>
#include <optional>

#include "render/canvas/canvas.h"

// World length of the u, v and n arrows unless the drawer is given one.
inline constexpr double ComprimentoEixosCamera = 300;

inline constexpr TCor CorCameraMundo = RGB(64, 64, 64);
inline constexpr TCor CorEixoU = RGB(255, 128, 0);
inline constexpr TCor CorEixoV = RGB(192, 0, 192);
inline constexpr TCor CorEixoN = RGB(0, 160, 160);
inline constexpr TCor CorVisada = RGB(128, 128, 128);
inline constexpr TCor CorVolume = RGB(160, 82, 45);
inline constexpr TCor CorPlano = RGB(0, 96, 200);
inline constexpr TCor CorRaio = RGB(220, 20, 60);
inline constexpr TCor CorProjetor = RGB(240, 160, 180);
inline constexpr TCor CorDestaque = RGB(255, 200, 0);

// The main camera as its own pipeline places it. The axes u, v and n are the rows of R, and
// are missing when the pipeline fails for this camera (on the view point, or straight above
// or below it).
struct TCameraMundo {
    struct TEixos {
        TPonto U, V, N;
    };
    TPonto Posicao;
    TPonto PontoVisao;
    std::optional<TEixos> Eixos;
};

// Runs the viewing pipeline for camera and ponto on a scene of its own, showing nothing.
TCameraMundo CameraMundo(TVetor camera, TVetor ponto);

// The main view's window in the world: a janela.Largura × janela.Altura rectangle centred on
// the view point, spanned by u and v, janela.Escala image pixels to one world unit. Corners in the
// order top left, top right, bottom right, bottom left. Needs the camera's axes.
std::array<TPonto, 4> CantosJanela(const TCameraMundo& camera, TTamanho janela);

// The drawers below place points through final (the outside camera's matrix), divided by w
// with perspectiva, where a segment with an end that has no place is left out.

// The camera's coordinates "(x, y, z)" at the corner of its marker farthest from its arrows
// (of the given world length), its line of sight and its volume's edges.
void DesenhaCoordenadasCamera(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                              const TCameraMundo& camera, double comprimento, TTamanho janela);

// A small filled square on the camera's position.
void DesenhaPosicaoCamera(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                          const TPonto& posicao);
// The line from the camera to the view point.
void DesenhaVisada(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                   const TCameraMundo& camera);
// Arrows u, v and n of comprimento world units from the camera, each in its colour, and
// their letters beyond the tips, clear of the arrows, of the view volume's edges (for the
// main view's window janela) and of the line of sight.
void DesenhaEixosCamera(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                        const TCameraMundo& camera, double comprimento, TTamanho janela);
// The four lines from the camera to the window's corners, then the window rectangle in the
// projection plane's colour.
void DesenhaVolumeVisao(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                        const TCameraMundo& camera, TTamanho janela);

// Everything of the camera that can be drawn: volume, line of sight, axes, then the position
// on top. Without axes only the line of sight and the position.
void DesenhaCameraMundo(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                        const TCameraMundo& camera, TTamanho janela,
                        double comprimento = ComprimentoEixosCamera);
