#pragma once
// The view image: a white raster the size of the view in device pixels, drawn into with the
// platform's pixel rules. Lines, rectangles and ellipses are rasterised here, clipped
// first; text goes through QPainter on the same image, its font and its rendered letters
// kept from one call to the next.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "render/canvas/canvas.h"

class CanvasRaster : public Canvas {
  public:
    // razao, the device pixels per pixel of the control that shows it, is set on the image;
    // the drawing itself is in the image's own pixels whatever it is.
    CanvasRaster(int largura, int altura, double razao = 1);

    const QImage& Imagem() const { return imagem_; }
    // Called by Repaint: the view control repaints itself from the image.
    void DefineRepintura(std::function<void()> repinta);
    // As above, told the part of the image changed since the last Repaint (maybe empty).
    void DefineRepinturaParcial(std::function<void(const QRegion& alterada)> repinta) {
        repinta_ = std::move(repinta);
    }
    // The part changed since the last Repaint or the last call, which is then forgotten: in
    // each band of AlturaFaixa rows, the box of what changed there.
    QRegion TomaAlterada();
    static constexpr int AlturaFaixa = 16;

    TCor CorCaneta() const override { return caneta_; }
    void DefineCorCaneta(TCor cor) override { caneta_ = cor; }
    void DefineCorPincel(TCor cor) override { pincel_ = cor; }
    void DefineFonte(const TFonte& fonte) override;
    void DefineLarguraLinha(int largura) override { larguraLinha_ = std::max(largura, 1); }
    int LarguraLinha() const { return larguraLinha_; }
    TCor CorPincel() const { return pincel_; }
    const TFonte& Fonte() const { return fonte_; }
    TPixel Posicao() const { return posicao_; }

    void MoveTo(std::int64_t x, std::int64_t y) override;
    void LineTo(std::int64_t x, std::int64_t y) override;
    void Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void TextOut(std::int64_t x, std::int64_t y, const std::string& texto) override;
    void Repaint() override;

  private:
    // A text as it lands on the image: its box from the pen position, and when the ink stays
    // inside the box, the box's pixels ready to copy.
    struct Letreiro {
        QRect caixa;
        int avanco = 0;
        QImage pixels;  // null when the ink overhangs the box
    };
    struct ChaveLetreiro {
        std::string texto;
        QRgb fundo, tinta;
        auto operator<=>(const ChaveLetreiro&) const = default;
    };
    // A font as made for this image, with the letters rendered in it: a picture mixes a few
    // fonts (axes, labels, legend), so each keeps its own instead of being made again.
    struct ChaveFonte {
        std::string nome;
        int altura;
        bool negrito;
        auto operator<=>(const ChaveFonte&) const = default;
    };
    struct FonteFeita {
        QFont qt;
        QFontMetrics medidas;
        std::map<ChaveLetreiro, Letreiro> letreiros;
    };
    // The outline and fill of an ellipse box, by offset in the box: 0 out, 1 fill, 2 outline.
    struct MascaraElipse {
        std::int64_t largura = -1, altura = -1;
        std::vector<unsigned char> tipo;
    };

    void TracaLinha(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
    bool TracaLinhaInterna(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
    // The pixels marked in one band of rows, as their box (inclusive; empty when x0 > x1).
    struct Caixa {
        int x0 = std::numeric_limits<int>::max(), y0 = std::numeric_limits<int>::max();
        int x1 = std::numeric_limits<int>::min(), y1 = std::numeric_limits<int>::min();
        bool Vazia() const { return x0 > x1; }
        void Junta(int ax0, int ay0, int ax1, int ay1) {
            x0 = std::min(x0, ax0);
            y0 = std::min(y0, ay0);
            x1 = std::max(x1, ax1);
            y1 = std::max(y1, ay1);
        }
    };
    // Per band: what changed since the last Repaint, and what was drawn since the last clear.
    // Marking costs a few steps per band touched; a region has a rectangle per band at most.
    struct Faixa {
        Caixa alterada, suja;
    };
    // The marked boxes top to bottom, a band's joined to the next one's when they line up.
    std::vector<QRect> Caixas(Caixa Faixa::*qual) const;
    std::int64_t AreaSuja() const;
    void Esquece(Caixa Faixa::*qual);

    void MarcaAlterada(int x0, int y0, int x1, int y1);  // inclusive, inside the image
    FonteFeita& FonteAtual();
    const Letreiro& LetreiroDe(const std::string& texto);
    void EscreveDireto(const QString& texto, const Letreiro& l, int x, int y);

    QImage imagem_;
    TCor caneta_ = 0;
    TCor pincel_ = RGB(255, 255, 255);
    TFonte fonte_;
    TPixel posicao_;
    int larguraLinha_ = 1;
    std::function<void(const QRegion&)> repinta_;
    // Outside the drawn boxes every pixel has the colour fundo_ (the last clear's, or the
    // first white).
    std::vector<Faixa> faixas_;
    QRgb fundo_ = qRgb(255, 255, 255);

    std::map<ChaveFonte, FonteFeita> fontes_;
    FonteFeita* feita_ = nullptr;  // the one for fonte_, once a text needed it
    MascaraElipse mascara_;
};
