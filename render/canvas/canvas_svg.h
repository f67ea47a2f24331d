#pragma once
// The picture as SVG: the same lines, discs, boxes and letters as the raster canvas draws,
// as vectors in image pixels (pixel (x, y) is the square from (x, y) to (x + 1, y + 1)).
// Starts white, like a fresh view image; what falls outside the image is left out.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QXmlStreamAttributes>
#include <vector>

#include "render/canvas/canvas.h"

class CanvasSvg : public Canvas {
  public:
    CanvasSvg(int largura, int altura);

    TCor CorCaneta() const override { return caneta_; }
    void DefineCorCaneta(TCor cor) override { caneta_ = cor; }
    void DefineCorPincel(TCor cor) override { pincel_ = cor; }
    void DefineFonte(const TFonte& fonte) override { fonte_ = fonte; }
    void DefineLarguraLinha(int largura) override;

    void MoveTo(std::int64_t x, std::int64_t y) override;
    void LineTo(std::int64_t x, std::int64_t y) override;
    void Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    // Needs a QGuiApplication, as the raster canvas does.
    void TextOut(std::int64_t x, std::int64_t y, const std::string& texto) override;
    void Repaint() override {}

    // The whole document, UTF-8.
    QByteArray Documento() const;

  private:
    struct Elemento {
        QString nome;
        QXmlStreamAttributes atributos;
        QString texto;
    };
    void FechaTraco();
    void Acrescenta(Elemento e);

    int largura_, altura_;
    QImage medida_;  // a device of the raster's resolution, to measure text alike
    TCor caneta_ = 0, pincel_ = RGB(255, 255, 255);
    TFonte fonte_;
    TPixel posicao_;
    int larguraLinha_ = 1;
    std::vector<Elemento> elementos_;
    // consecutive lines of one colour share a path
    QString traco_;
    TCor corTraco_ = 0;
};
