#pragma once
// Dragging a control point in the view, an input mode of its own. The press selects as ever
// (the window's handler); once the pointer has gone beyond the platform's drag distance with
// the left button held, the selected point follows it in the plane through it parallel to the
// view plane (with Shift: along the world's y only), redrawn as "Setar" redraws, at most once
// per pass of the event loop. Esc puts it back; the release makes the move one undo step.

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>

#include "geometry/cena.h"

class TDocumentoCena;
class TImagemVisao;
class TPassosCena;
class TUmaVezPorPasso;
class TVisao;

class TArrastoPonto : public QObject {
    Q_OBJECT

  public:
    TArrastoPonto(TDocumentoCena& documento, TVisao* visao, TImagemVisao& imagem,
                  TPassosCena& passos, QObject* pai);

    bool Ativo() const { return ativo_; }
    // Esc during a drag: the point goes back exactly and the drag ends.
    void Cancela();

    void Pressiona(Qt::MouseButton botao, int x, int y);
    void Move(Qt::MouseButtons botoes, Qt::KeyboardModifiers teclas, int x, int y);
    void Solta(Qt::MouseButton botao, Qt::KeyboardModifiers teclas, int x, int y);

  signals:
    // A drag began or ended: the coordinate boxes follow it at their own pace meanwhile.
    void AtivoMudou(bool ativo);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Passo(int x, int y, Qt::KeyboardModifiers teclas);
    void Termina();

    TDocumentoCena& documento_;
    TVisao* visao_;
    TImagemVisao& imagem_;
    TPassosCena& passos_;
    TUmaVezPorPasso* passo_ = nullptr;
    bool pressionado_ = false;  // the left button went down in the view
    bool ativo_ = false;        // and has moved beyond the drag distance with a point selected
    QPoint inicio_, alvo_;
    Qt::KeyboardModifiers teclas_;
    int i_ = 0, j_ = 0;
    TPonto original_;  // where the point was before the drag
};
