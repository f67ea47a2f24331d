/*
 * Passes drawing calls on to the wrapped canvas and appends them to a list, which Reproduz walks
 * to issue them again on another canvas. Beside the list it keeps the current pen, brush, font and
 * position. When a rectangle covers the whole image, Recomeca empties the list and writes that
 * state at its head, so the shortened list still replays on its own.
 */
#include "render/canvas/canvas_gravado.h"

#include <algorithm>

CanvasGravado::CanvasGravado(Canvas& destino, int largura, int altura)
    : destino_(destino), largura_(largura), altura_(altura) {}

void CanvasGravado::DefineCorCaneta(TCor cor) {
    destino_.DefineCorCaneta(cor);
    caneta_ = cor;
    GravaCor(Tipo::Caneta, cor);
}

void CanvasGravado::DefineCorPincel(TCor cor) {
    destino_.DefineCorPincel(cor);
    pincel_ = cor;
    GravaCor(Tipo::Pincel, cor);
}

void CanvasGravado::DefineFonte(const TFonte& fonte) {
    destino_.DefineFonte(fonte);
    fonte_ = fonte;
    GravaFonte(fonte);
}

// Kept outside the list, so a restart cannot drop it; Reproduz sets it before the first call.
void CanvasGravado::DefineLarguraLinha(int largura) {
    destino_.DefineLarguraLinha(largura);
    larguraLinha_ = largura;
}

void CanvasGravado::MoveTo(std::int64_t x, std::int64_t y) {
    destino_.MoveTo(x, y);
    Grava(Tipo::MoveTo, x, y);
    origem_ = Origem::Ponto;
    x_ = x;
    y_ = y;
}

void CanvasGravado::LineTo(std::int64_t x, std::int64_t y) {
    destino_.LineTo(x, y);
    Grava(Tipo::LineTo, x, y);
    origem_ = Origem::Ponto;
    x_ = x;
    y_ = y;
}

void CanvasGravado::Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    destino_.Rectangle(x1, y1, x2, y2);
    // Corners may come in either order, so the test sorts them. For a 100 × 80 image, (-1, -1) to
    // (101, 81) just passes: the outline falls on columns -1 and 100 and rows -1 and 80, all
    // outside.
    const std::int64_t xa = std::min(x1, x2), xb = std::max(x1, x2);
    const std::int64_t ya = std::min(y1, y2), yb = std::max(y1, y2);
    // the inside, columns xa + 1 .. xb - 2 and rows ya + 1 .. yb - 2, covers the image
    if (xa < 0 && xb >= std::int64_t{largura_} + 1 && ya < 0 && yb >= std::int64_t{altura_} + 1)
        Recomeca();
    // Recorded after the restart, so the covering rectangle survives it and follows the pen and
    // brush it needs.
    Grava(Tipo::Rectangle, x1, y1, x2, y2);
}

void CanvasGravado::Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    destino_.Ellipse(x1, y1, x2, y2);
    Grava(Tipo::Ellipse, x1, y1, x2, y2);
}

void CanvasGravado::TextOut(std::int64_t x, std::int64_t y, const std::string& texto) {
    destino_.TextOut(x, y, texto);
    GravaTexto(x, y, texto);
    // drawn again after a clear it is covered at once, and leaves the position where it was
    origem_ = Origem::Texto;
    // The start is kept, not the right end the position moves to: that end depends on the text's
    // width, unknown here, so Recomeca repeats the text to reach it.
    x_ = x;
    y_ = y;
    texto_ = texto;
    fonteTexto_ = fonte_;
    pincelTexto_ = pincel_;
}

void CanvasGravado::GravaFonte(const TFonte& fonte) {
    // The index is the size before the push, so the first font gets 0.
    chamadas_.push_back({Tipo::Fonte, 0, 0, 0, 0, static_cast<std::uint32_t>(fontes_.size())});
    fontes_.push_back(fonte);
}

void CanvasGravado::GravaTexto(std::int64_t x, std::int64_t y, const std::string& texto) {
    chamadas_.push_back({Tipo::TextOut, x, y, 0, 0, static_cast<std::uint32_t>(textos_.size())});
    textos_.push_back(texto);
}

void CanvasGravado::Recomeca() {
    chamadas_.clear();
    fontes_.clear();
    textos_.clear();
    // The recording helpers are used, not the public calls: nothing reaches destino_ a second
    // time, and the saved position stays valid for the next restart.
    switch (origem_) {
        case Origem::Nenhuma:
            break;
        case Origem::Ponto:
            Grava(Tipo::MoveTo, x_, y_);
            break;
        case Origem::Texto:
            GravaFonte(fonteTexto_);
            GravaCor(Tipo::Pincel, pincelTexto_);
            GravaTexto(x_, y_, texto_);
            break;
    }
    // These come last, so the current brush and font replace those a repeated text needed.
    GravaCor(Tipo::Caneta, caneta_);
    GravaCor(Tipo::Pincel, pincel_);
    GravaFonte(fonte_);
}

void CanvasGravado::Reproduz(Canvas& outro) const {
    if (larguraLinha_ != 1) outro.DefineLarguraLinha(larguraLinha_);
    for (const Chamada& c : chamadas_) {
        switch (c.tipo) {
            case Tipo::Caneta:
                outro.DefineCorCaneta(c.valor);
                break;
            case Tipo::Pincel:
                outro.DefineCorPincel(c.valor);
                break;
            case Tipo::Fonte:
                outro.DefineFonte(fontes_[c.valor]);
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
                outro.TextOut(c.a, c.b, textos_[c.valor]);
                break;
        }
    }
}

// Equal calls are not enough, since fonts and texts are held by index: "[1,1]" and "[1,2]" may
// both be text 0, so the lists behind the indices are compared too. Lists of different lengths
// compare as unequal.
bool CanvasGravado::MesmasChamadas(const CanvasGravado& outro) const {
    const auto mesma = [](const Chamada& a, const Chamada& b) {
        return a.tipo == b.tipo && a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d &&
               a.valor == b.valor;
    };
    const auto mesmaFonte = [](const TFonte& a, const TFonte& b) {
        return a.Nome == b.Nome && a.Altura == b.Altura && a.Negrito == b.Negrito && a.Cor == b.Cor;
    };
    return largura_ == outro.largura_ && altura_ == outro.altura_ &&
           larguraLinha_ == outro.larguraLinha_ &&
           std::equal(chamadas_.begin(), chamadas_.end(), outro.chamadas_.begin(),
                      outro.chamadas_.end(), mesma) &&
           std::equal(fontes_.begin(), fontes_.end(), outro.fontes_.begin(), outro.fontes_.end(),
                      mesmaFonte) &&
           textos_ == outro.textos_;
}
