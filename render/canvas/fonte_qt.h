#pragma once
// The Qt font behind a TFonte and the box its text covers, shared by the canvases so that
// the raster image and the SVG place the letters alike. Needs a QGuiApplication.

#include <QFont>
#include <QRect>
#include <QString>

#include "render/canvas/canvas.h"

class QPaintDevice;

// The named face, or the system's sans face where it is missing. Asking the font database
// costs a fontconfig substitution, so the answer for a name is kept for the process (per
// thread), for the pictures and the window's controls alike.
QString FaceDoSistema(const QString& face);

// The TFonte's size and weight in that face.
QFont FonteQt(const TFonte& fonte);

struct TMedidaTexto {
    int Largura = 0;     // advance: where the position moves to
    int Ascendente = 0;  // baseline below the top
    QRect Caixa;         // the opaque box, relative to the top-left corner
};

// The box is the text's cell, widened where a glyph's ink overhangs it, so the letters
// always stand on the brush colour.
TMedidaTexto MedeTexto(const QFont& fonte, const QString& texto, QPaintDevice* dispositivo);
