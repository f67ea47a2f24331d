#pragma once
// The drawing surface of the view, as the drawers see it. Pixel coordinates are
// 64-bit: points projected far outside the view keep their true position and are
// clipped, never wrapped.

#include <cstdint>
#include <string>

#include "geometry/cena.h"

struct TFonte {
    std::string Nome;
    int Altura = 0;  // character height in pixels
    bool Negrito = false;
    TCor Cor = 0;
};

// Size of the view image in its own (device) pixels, read afresh for every redraw. Escala is
// k, the image pixels per projected unit: the zoom times Razao, the device pixels per pixel of
// the view control. Both are 1 at the design: one image pixel per projected unit and per
// control pixel.
struct TTamanho {
    int Largura = 0;
    int Altura = 0;
    double Escala = 1;
    double Razao = 1;
    // The pan: the picture's origin this far off the image's centre, in image pixels; 0 at
    // the design.
    std::int64_t Dx = 0;
    std::int64_t Dy = 0;
};

struct TPixel {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// Pen solid and 1 pixel wide unless the canvas is told otherwise (a zoomed view), brush solid.
// Boxes follow the half-open rule: Rectangle and Ellipse cover columns x1 .. x2-1 and rows
// y1 .. y2-1, with a 1-pixel outline; LineTo leaves out its end pixel.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual TCor CorCaneta() const = 0;
    virtual void DefineCorCaneta(TCor cor) = 0;
    virtual void DefineCorPincel(TCor cor) = 0;
    virtual void DefineFonte(const TFonte& fonte) = 0;
    // Lines drawn by LineTo are this many pixels wide, for as long as the canvas lives. Set
    // once, where the canvas is made; a canvas that only records calls may ignore it.
    virtual void DefineLarguraLinha(int largura) { (void)largura; }

    virtual void MoveTo(std::int64_t x, std::int64_t y) = 0;
    virtual void LineTo(std::int64_t x, std::int64_t y) = 0;
    virtual void Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) = 0;
    virtual void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) = 0;
    // Text (UTF-8) on an opaque box of the brush colour; the position moves to its right end.
    virtual void TextOut(std::int64_t x, std::int64_t y, const std::string& texto) = 0;
    // Shows the image in the view at once.
    virtual void Repaint() = 0;
};
