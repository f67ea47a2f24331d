#pragma once
// The application's title: window caption, error box title, desktop entry name.

#include <QtGlobal>

inline constexpr const char* TituloAplicacao =
    QT_TRANSLATE_NOOP("Mavo3D", "Mavo 3D - Curvas Bézier");
