#pragma once
// The main view's context menu: "Camera", the drawing aids, the zoom, "Centralizar", the
// picture's export, and "Copiar imagem" (Ctrl+Shift+C): the view's picture on the clipboard,
// at its device pixels.

#include <QCoreApplication>
#include <QList>
#include <QObject>

class QAbstractButton;
class QAction;
class QMenu;
class QPoint;
class QWidget;
class TImagemVisao;
class TVisao;

class TMenuContextoVisao : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TPrincipal)

  public:
    TMenuContextoVisao(TVisao* visao, TImagemVisao& imagem, QWidget* janela);
    // The menu's items, in groups: a null item stands for a separator. "Camera" (the button
    // camera presses) opens it, "Copiar imagem" ends it.
    void Monta(QAbstractButton* camera, const QList<QAction*>& itens);

    void CopiarImagemClick();
    void Retraduz();

    QMenu* MenuVisao1 = nullptr;
    QAction *CameraVisao1 = nullptr, *CopiarImagem1 = nullptr;

  private:
    void Mostra(const QPoint& ponto);

    TVisao* visao_;
    TImagemVisao& imagem_;
};
