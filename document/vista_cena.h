#pragma once
// How a scene file's view is shown, kept with the scene for a lesson: each field optional, so
// that a file without them (every file written before) opens exactly as ever.
//   "vista": { "ampliacao": 150, "deslocamento": [dx, dy], "perspectivaTotal": false,
//              "redeControle": true, "rotulosPontos": false, "construcao": true,
//              "parametros": [s, t], "sPrimeiro": true, "orbita": [azimute, elevacao],
//              "vistaExterna": false }

#include <array>
#include <cstdint>
#include <optional>

// The largest pan a file may hold, in image pixels either way.
inline constexpr std::int64_t DeslocamentoMaximo = std::int64_t{1} << 30;

struct TVistaCena {
    std::optional<int> Ampliacao;  // one of Ampliacoes
    std::optional<std::array<std::int64_t, 2>> Deslocamento;
    std::optional<bool> PerspectivaTotal, RedeControle, RotulosPontos, Construcao;
    std::optional<std::array<double, 2>> Parametros;  // s, t, each from 0 to 1
    std::optional<bool> SPrimeiro;
    std::optional<std::array<double, 2>> Orbita;  // azimuth [0, 360), elevation ±85
    std::optional<bool> VistaExterna;

    bool Vazia() const;
};
