#pragma once
// The scene: every piece of state the program keeps, with the names it is known by.
// Everything starts zero-filled; IniciaCena puts the start-up values in place.

#include <array>
#include <cstdint>

#include "geometry/homogeneo.h"

// A point in world coordinates.
struct TPonto {
    double x = 0, y = 0, z = 0;
};

// Colour: red in bits 0-7, green 8-15, blue 16-23; palette shades also carry CorRelativa.
using TCor = std::uint32_t;
inline constexpr TCor CorRelativa = 0x02000000;

constexpr TCor RGB(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | (g << 8) | (b << 16);
}
constexpr std::uint32_t Vermelho(TCor c) {
    return c & 0xFF;
}
constexpr std::uint32_t Verde(TCor c) {
    return (c >> 8) & 0xFF;
}
constexpr std::uint32_t Azul(TCor c) {
    return (c >> 16) & 0xFF;
}

// 4 × 4 net of points, r(row, column) with both 1..4.
struct TRede {
    std::array<std::array<TPonto, 4>, 4> P{};

    TPonto& operator()(int i, int j) { return P[i - 1][j - 1]; }
    const TPonto& operator()(int i, int j) const { return P[i - 1][j - 1]; }
};

// 16 × 16 surface mesh, indexed [i][j] from 0.
using TMalha = std::array<std::array<TPonto, 16>, 16>;

using TPaleta = std::array<TCor, 128>;

struct TCena {
    TMalha Malha{};
    TRede RedeControle{};
    TRede RedeProjetada{};
    TMatrizPontos Superficie{};
    std::int32_t SelI = 0, SelJ = 0;
    bool Selecionado = false;

    TVetor VetorN{}, VetorNUnitario{}, VetorCima{}, VetorCimaHomogeneo{};
    TVetor VetorVLinha{}, VetorVUnitario{}, VetorULinha{}, VetorUUnitario{};
    TVetor PosCamera{}, PontoVisao{};

    TMatriz MatrizT{}, MatrizR{}, MatrizWcVcs{}, MatrizPersp{}, MatrizFinal{};
    double Distancia = 0;

    TPaleta Paleta{};
    TCor CorFrente = 0;
    TCor CorFundo = 0;

    // Off: single points are placed without division by w. On: divided by w, as the floor.
    bool PerspectivaTotal = false;

    // Drawing aids, all off at start: the control net, the points' labels, and how S(s, t)
    // is built (s along the net's rows, t along its columns; de Casteljau along s first).
    bool RedeVisivel = false, RotulosVisiveis = false, ConstrucaoVisivel = false;
    double ParametroS = 0.5, ParametroT = 0.5;
    bool SPrimeiro = true;
};

TMatriz MatrizIdentidade();

// Work vectors, matrices, camera and view point as the window's creation sets them.
void IniciaCena(TCena& cena);
