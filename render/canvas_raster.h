#pragma once
// The view image: a white raster the size of the view at start-up, drawn into with the
// platform's pixel rules. Lines, rectangles and ellipses are rasterised here, pixel by
// pixel and clipped first; text goes through QPainter on the same image.

#include <QImage>
#include <functional>

#include "render/canvas.h"

class CanvasRaster : public Canvas {
  public:
    CanvasRaster(int largura, int altura);

    const QImage& Imagem() const { return imagem_; }
    // Called by Repaint: the view control repaints itself from the image.
    void DefineRepintura(std::function<void()> repinta) { repinta_ = std::move(repinta); }

    TCor CorCaneta() const override { return caneta_; }
    void DefineCorCaneta(TCor cor) override { caneta_ = cor; }
    void DefineCorPincel(TCor cor) override { pincel_ = cor; }
    void DefineFonte(const TFonte& fonte) override { fonte_ = fonte; }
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
    void TracaLinha(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
    void Pinta(std::int64_t x, std::int64_t y, TCor cor);  // (x, y) must lie inside

    QImage imagem_;
    TCor caneta_ = 0;
    TCor pincel_ = RGB(255, 255, 255);
    TFonte fonte_;
    TPixel posicao_;
    std::function<void()> repinta_;
};
