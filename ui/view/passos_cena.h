#pragma once
// The scene steps that draw into the main view, shared by the window's handlers and the parts
// that redraw (the drag, undo, the drawing aids, the live camera): the pipeline shown in the
// inspector, "Camera"'s and "Setar"'s redraws, and the end of a step, after which whatever
// shows the scene or the picture follows (the view's pixels, the sheets, the outside view).

#include <QObject>
#include <functional>

#include "geometry/transformacao_visao.h"

class TDocumentoCena;
class TImagemVisao;
class TUmaVezPorPasso;

class TPassosCena : public QObject {
    Q_OBJECT

  public:
    TPassosCena(TDocumentoCena& documento, TImagemVisao& imagem, TObservadorPerspectiva& inspetor,
                QObject* pai);

    // The pipeline for the camera and the view point, each value shown in the inspector as it
    // is computed, as the outside view and the view's description show the camera. Throws
    // where a step fails, leaving the steps before it done.
    void CalculaPerspectiva(TVetor camera, TVetor ponto);
    // "Camera"'s steps: the view point at the origin, the pipeline, the picture.
    void RedesenhaCamera();
    // "Setar"'s: the pipeline for the camera as it stands, then the picture as "Setar" draws it.
    void RedesenhaComoSetar();
    // The picture as "Setar" draws it, with the pipeline as it stands.
    void DesenhaComoSetar();

    // The one guard every handler and step runs in: the program's error stops it where it
    // arose and is shown in the error box; then the step is concluded.
    void Executa(const std::function<void()>& passo);

    // A step has finished: Concluido now. A change of the document that no step follows
    // brings it at the next pass of the event loop.
    void Conclui();

  signals:
    // The pipeline has been computed whole.
    void Calculado();
    void Concluido();

  private:
    TDocumentoCena& documento_;
    TImagemVisao& imagem_;
    TObservadorPerspectiva& inspetor_;
    TUmaVezPorPasso* conclusao_ = nullptr;
};
