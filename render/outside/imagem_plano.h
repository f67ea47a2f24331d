#pragma once
// The main view's picture on its projection plane, as the outside view shows it: the main
// camera's window at the view point carries the same lines, discs and letters, and the
// selected point's ray runs from the camera through the point to that window.

#include <optional>

#include "render/canvas/canvas_gravado.h"
#include "render/outside/camera_mundo.h"

// The world point on the projection plane under (sx, sy) of the main view's image (of size and
// scale and pan janela): the inverse of the main view's mapping, V + ((sx − W div 2 − dx)/k)·u
// + ((H div 2 + dy − sy)/k)·v. Needs the camera's axes.
TPonto NoPlano(const TCameraMundo& camera, TTamanho janela, double sx, double sy);

// A canvas that takes the main view's drawing calls, in its image's pixels, and draws them on
// the camera's window in the outside view: lines clipped to the image, then carried; discs
// and letters carried by their place, sized by the window's scale on the screen (at least a
// 3-pixel dot and 7-pixel letters); a box that covers the whole image (a clearing) left out.
class CanvasNoPlano : public Canvas {
  public:
    CanvasNoPlano(Canvas& destino, TTamanho visao, const TMatriz& final, bool perspectiva,
                  const TCameraMundo& camera, TTamanho janela);

    TCor CorCaneta() const override { return destino_.CorCaneta(); }
    void DefineCorCaneta(TCor cor) override { destino_.DefineCorCaneta(cor); }
    void DefineCorPincel(TCor cor) override { destino_.DefineCorPincel(cor); }
    void DefineFonte(const TFonte& fonte) override;
    void MoveTo(std::int64_t x, std::int64_t y) override;
    void LineTo(std::int64_t x, std::int64_t y) override;
    void Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void TextOut(std::int64_t x, std::int64_t y, const std::string& texto) override;
    void Repaint() override {}

    // Outside view pixels per main view pixel, along the window's longer edge on the screen.
    double Escala() const { return escala_; }

  private:
    std::optional<TPixel> Leva(double sx, double sy) const;
    void Linha(double x0, double y0, double x1, double y1);

    Canvas& destino_;
    TTamanho visao_;
    const TMatriz& final_;
    bool perspectiva_;
    const TCameraMundo& camera_;
    TTamanho janela_;
    double escala_ = 0;
    double x_ = 0, y_ = 0;
    // the last segment's end where it went: a polyline's next segment starts there
    struct TFim {
        double x, y;
        std::optional<TPixel> pixel;
    };
    std::optional<TFim> fim_;
};

// The recorded picture of the main view drawn on the camera's window (nothing without axes).
void DesenhaImagemNoPlano(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                          const TCameraMundo& camera, TTamanho janela, const CanvasGravado& imagem);

// Whether there is a ray to draw: a control point selected and the camera's axes known.
bool TemRaio(const TCena& cena, const TCameraMundo& camera);

// The main view's marker of the selected control point carried onto the plane: its pixel
// as the main view places it (cena.MatrizFinal, in the scene's placement), then NoPlano.
// None without a ray or where the main view has no marker for the point.
std::optional<TPonto> MarcadorNoPlano(const TCena& cena, const TCameraMundo& camera,
                                      TTamanho janela);

// Where the line from the camera through p meets the projection plane: none for a point on
// or behind the camera's own plane, whose ray never reaches the window.
std::optional<TPonto> RaioNoPlano(const TCameraMundo& camera, const TPonto& p);

// The selected point's ray, from the camera through the point to the plane (or to the point,
// when it lies beyond the plane); with w taken as 1, also the point's parallel projector to
// its marker on the plane; then the marker on the plane highlighted.
void DesenhaRaioSelecionado(Canvas& tela, TTamanho visao, const TMatriz& final, bool perspectiva,
                            const TCena& cena, const TCameraMundo& camera, TTamanho janela);
