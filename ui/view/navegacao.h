#pragma once
// Moving about the main view's picture with the mouse: the wheel steps the zoom about the
// pointer (about the control point under it, if any, which then stays on its pixel), a
// middle-button drag (or Space + left drag) pans, and "Exibir" > "Centralizar"
// (Home while the view has the focus) puts the picture's origin back at the view's centre.

#include <QCoreApplication>
#include <QObject>
#include <QPoint>

#include "geometry/cena.h"
#include "render/canvas/canvas.h"

class QAction;
class QMenu;
class TArrastoPonto;
class TImagemVisao;
class TMenuAmpliacao;
class TVisao;

class TNavegacaoVisao : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TPrincipal)

  public:
    TNavegacaoVisao(TVisao* visao, const TCena& cena, TImagemVisao& imagem,
                    TMenuAmpliacao& ampliacao, const TArrastoPonto& arrasto, QObject* pai);
    void Monta(QMenu* exibir);

    void CentralizarClick();
    // One zoom step (1 up, -1 down) about the view's point (x, y), in the view's own pixels.
    void PassoSobre(int passo, QPoint ponto);
    bool Deslocando() const { return deslocando_; }

    void Retraduz();

    QAction* Centralizar1 = nullptr;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    bool Roda(QEvent* evento);
    bool Botao(QEvent* evento);
    bool Tecla(QEvent* evento);
    void AjustaCursor();

    TVisao* visao_;
    const TCena& cena_;
    TImagemVisao& imagem_;
    TMenuAmpliacao& ampliacao_;
    const TArrastoPonto& arrasto_;
    bool espaco_ = false, deslocando_ = false;
    Qt::MouseButton botao_ = Qt::NoButton;
    QPoint inicio_;        // where the pan began, in the view's pixels
    TPixel deslocamento_;  // the pan then
    int roda_ = 0;         // wheel turns not yet a whole step
};
