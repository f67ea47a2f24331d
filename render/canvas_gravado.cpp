/*
 * Passes drawing calls on to the target canvas and records each one, so that Reproduz can later
 * draw the same picture on another canvas. The record does not simply grow: once a rectangle's
 * inside covers the whole image, what came before can no longer be seen, and Recomeca replaces it
 * with the few calls that rebuild the drawing state. For that, caneta_, pincel_ and fonte_ follow
 * the current attributes, and posicao_ holds the calls that bring back the current position.
 */
#include "render/canvas_gravado.h"

#include <algorithm>

CanvasGravado::CanvasGravado(Canvas& destino, int largura, int altura)
    : destino_(destino), largura_(largura), altura_(altura) {}

void CanvasGravado::DefineCorCaneta(TCor cor) {
    destino_.DefineCorCaneta(cor);
    caneta_ = cor;
    Grava({Tipo::Caneta, 0, 0, 0, 0, cor, {}, {}});
}

void CanvasGravado::DefineCorPincel(TCor cor) {
    destino_.DefineCorPincel(cor);
    pincel_ = cor;
    Grava({Tipo::Pincel, 0, 0, 0, 0, cor, {}, {}});
}

void CanvasGravado::DefineFonte(const TFonte& fonte) {
    destino_.DefineFonte(fonte);
    fonte_ = fonte;
    Grava({Tipo::Fonte, 0, 0, 0, 0, 0, {}, fonte});
}

void CanvasGravado::MoveTo(std::int64_t x, std::int64_t y) {
    destino_.MoveTo(x, y);
    Grava({Tipo::MoveTo, x, y, 0, 0, 0, {}, {}});
    // Read after Grava, because the call to keep is the one just recorded.
    posicao_ = {chamadas_.back()};
}

void CanvasGravado::LineTo(std::int64_t x, std::int64_t y) {
    destino_.LineTo(x, y);
    Grava({Tipo::LineTo, x, y, 0, 0, 0, {}, {}});
    // A line leaves the position at its end, so after a clear a plain move there is enough and the
    // line need not be kept.
    posicao_ = {{Tipo::MoveTo, x, y, 0, 0, 0, {}, {}}};
}

void CanvasGravado::Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    destino_.Rectangle(x1, y1, x2, y2);
    // The corners may come in either order, so they are sorted for the test only; the call is
    // recorded as given. For an image 100 wide xb must be at least 101, which puts the last inside
    // column, xb - 2, at 99.
    const std::int64_t xa = std::min(x1, x2), xb = std::max(x1, x2);
    const std::int64_t ya = std::min(y1, y2), yb = std::max(y1, y2);
    // the inside, columns xa + 1 .. xb - 2 and rows ya + 1 .. yb - 2, covers the image
    if (xa < 0 && xb >= std::int64_t{largura_} + 1 && ya < 0 && yb >= std::int64_t{altura_} + 1)
        Recomeca();
    // Recorded after the restart, so the covering rectangle itself stays in the list and is drawn
    // with the restored pen and brush.
    Grava({Tipo::Rectangle, x1, y1, x2, y2, 0, {}, {}});
}

void CanvasGravado::Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    destino_.Ellipse(x1, y1, x2, y2);
    Grava({Tipo::Ellipse, x1, y1, x2, y2, 0, {}, {}});
}

void CanvasGravado::TextOut(std::int64_t x, std::int64_t y, const std::string& texto) {
    destino_.TextOut(x, y, texto);
    // Where the position ends up depends on the width of the text in its font, so only the text
    // itself, with that font, can bring it back.
    Grava({Tipo::TextOut, x, y, 0, 0, 0, texto, {}});
    // drawn again after a clear it is covered at once, and leaves the position where it was
    posicao_ = {{Tipo::Fonte, 0, 0, 0, 0, 0, {}, fonte_},
                {Tipo::Pincel, 0, 0, 0, 0, pincel_, {}, {}},
                chamadas_.back()};
}

void CanvasGravado::Recomeca() {
    chamadas_.clear();
    // The position's calls go first because they may set an older font and brush; the current
    // attributes recorded after them must win.
    chamadas_.insert(chamadas_.end(), posicao_.begin(), posicao_.end());
    Grava({Tipo::Caneta, 0, 0, 0, 0, caneta_, {}, {}});
    Grava({Tipo::Pincel, 0, 0, 0, 0, pincel_, {}, {}});
    Grava({Tipo::Fonte, 0, 0, 0, 0, 0, {}, fonte_});
}

// The order of the list matters, as each call relies on the colours, font and position left by the
// ones before it.
void CanvasGravado::Reproduz(Canvas& outro) const {
    for (const Chamada& c : chamadas_) {
        switch (c.tipo) {
            case Tipo::Caneta:
                outro.DefineCorCaneta(c.cor);
                break;
            case Tipo::Pincel:
                outro.DefineCorPincel(c.cor);
                break;
            case Tipo::Fonte:
                outro.DefineFonte(c.fonte);
                break;
            case Tipo::MoveTo:
                outro.MoveTo(c.a, c.b);
                break;
            case Tipo::LineTo:
                outro.LineTo(c.a, c.b);
                break;
            case Tipo::Rectangle:
                outro.Rectangle(c.a, c.b, c.c, c.d);
                break;
            case Tipo::Ellipse:
                outro.Ellipse(c.a, c.b, c.c, c.d);
                break;
            case Tipo::TextOut:
                outro.TextOut(c.a, c.b, c.texto);
                break;
        }
    }
}
