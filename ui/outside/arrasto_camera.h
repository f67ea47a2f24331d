#pragma once
// The camera dragged in the outside view: a press on its marker and a drag move it in the
// plane facing the outside view's eye. The track bars follow (whole numbers, held to their
// range), and the main view is drawn again as "Camera" does: at each step while "Atualizar ao
// mover" is checked, at the release otherwise. Esc during the drag puts the bars, the scene's
// camera and the picture back.

#include <QObject>
#include <QPointF>
#include <array>
#include <optional>

#include "geometry/cena.h"

class QAbstractButton;
class QSlider;
class TCameraAoVivo;
class TDocumentoCena;
class TVistaExterna;

class TArrastoCamera : public QObject {
  public:
    TArrastoCamera(TVistaExterna* vista, TDocumentoCena& documento, std::array<QSlider*, 3> barras,
                   QAbstractButton* camera, const TCameraAoVivo& aoVivo, QObject* pai);

    bool Ativo() const { return inicio_.has_value(); }
    // Esc: the bars, the camera and the picture as before the drag.
    void Cancela();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    bool Inicia(QPointF ponto);
    void Move(QPointF ponto);
    void Solta();
    void PoeCamera(const std::array<int, 3>& camera);

    struct TInicio {
        std::array<int, 3> Barras{};
        TPonto Documento;  // the scene's camera, which the bars may not show yet
        TPonto Camera;     // the camera drawn
        TPonto Ponto;   // the view point drawn with it
        QPointF Pixel;  // the press, in image pixels
    };

    TVistaExterna* vista_;
    TDocumentoCena& documento_;
    const TCena& cena_;
    std::array<QSlider*, 3> barras_;
    QAbstractButton* camera_;
    const TCameraAoVivo& aoVivo_;
    std::optional<TInicio> inicio_;
    bool moveu_ = false;
};
