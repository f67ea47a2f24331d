#pragma once
// The application's title: window caption, error box title, desktop entry name.

inline constexpr const char* TituloAplicacao = "Mavo 3D - Curvas Bézier";
