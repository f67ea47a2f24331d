#pragma once
// A canvas that passes every call on to the canvas it wraps and keeps the calls that made
// the current picture, so the same picture can be drawn again elsewhere (as SVG). Calls
// before a rectangle whose inside covers the whole image are dropped: nothing of them shows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/canvas/canvas.h"

class CanvasGravado : public Canvas {
  public:
    // destino starts as a fresh canvas would: white, pen black, brush white, no font.
    CanvasGravado(Canvas& destino, int largura, int altura);

    TCor CorCaneta() const override { return destino_.CorCaneta(); }
    void DefineCorCaneta(TCor cor) override;
    void DefineCorPincel(TCor cor) override;
    void DefineFonte(const TFonte& fonte) override;
    // Passed on, and given to the canvas the calls are drawn on again.
    void DefineLarguraLinha(int largura) override;
    void MoveTo(std::int64_t x, std::int64_t y) override;
    void LineTo(std::int64_t x, std::int64_t y) override;
    void Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void TextOut(std::int64_t x, std::int64_t y, const std::string& texto) override;
    void Repaint() override { destino_.Repaint(); }

    // Draws the kept calls on a fresh canvas of the same size, with the same line width: the
    // same picture results.
    void Reproduz(Canvas& outro) const;
    std::size_t Chamadas() const { return chamadas_.size(); }
    // The same kept calls, on a canvas of the same size and line width: the same picture.
    bool MesmasChamadas(const CanvasGravado& outro) const;

  private:
    enum class Tipo : std::uint8_t {
        Caneta,
        Pincel,
        Fonte,
        MoveTo,
        LineTo,
        Rectangle,
        Ellipse,
        TextOut
    };
    // Small and free of strings, so recording a line allocates nothing: a font or a text is
    // kept aside and the call holds its index.
    struct Chamada {
        Tipo tipo;
        std::int64_t a = 0, b = 0, c = 0, d = 0;
        std::uint32_t valor =
            0;  // the colour; for Fonte and TextOut, the index in fontes_ or textos_
    };
    void Grava(Tipo tipo, std::int64_t a, std::int64_t b, std::int64_t c = 0, std::int64_t d = 0) {
        chamadas_.push_back({tipo, a, b, c, d, 0});
    }
    void GravaCor(Tipo tipo, TCor cor) { chamadas_.push_back({tipo, 0, 0, 0, 0, cor}); }
    void GravaFonte(const TFonte& fonte);
    void GravaTexto(std::int64_t x, std::int64_t y, const std::string& texto);
    // Starts the record again with the state the next calls rely on.
    void Recomeca();

    Canvas& destino_;
    int largura_, altura_;
    std::vector<Chamada> chamadas_;
    std::vector<TFonte> fontes_;
    std::vector<std::string> textos_;
    // state that later calls rely on: colours, font, and how the position was last set
    TCor caneta_ = 0, pincel_ = RGB(255, 255, 255);
    TFonte fonte_;
    int larguraLinha_ = 1;
    // What set the position last: nothing yet, a MoveTo or LineTo to (x, y), or a TextOut,
    // which is kept whole with the font and brush it was drawn with.
    enum class Origem { Nenhuma, Ponto, Texto } origem_ = Origem::Nenhuma;
    std::int64_t x_ = 0, y_ = 0;
    std::string texto_;
    TFonte fonteTexto_;
    TCor pincelTexto_ = 0;
};

// A canvas that draws nothing and keeps only its pen's colour: under a CanvasGravado, a
// picture's calls are recorded without being drawn.
class CanvasVazio : public Canvas {
  public:
    TCor CorCaneta() const override { return caneta_; }
    void DefineCorCaneta(TCor cor) override { caneta_ = cor; }
    void DefineCorPincel(TCor) override {}
    void DefineFonte(const TFonte&) override {}
    void MoveTo(std::int64_t, std::int64_t) override {}
    void LineTo(std::int64_t, std::int64_t) override {}
    void Rectangle(std::int64_t, std::int64_t, std::int64_t, std::int64_t) override {}
    void Ellipse(std::int64_t, std::int64_t, std::int64_t, std::int64_t) override {}
    void TextOut(std::int64_t, std::int64_t, const std::string&) override {}
    void Repaint() override {}

  private:
    TCor caneta_ = 0;
};
