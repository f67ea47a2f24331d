#pragma once
// The 3D view: shows the retained view image centred and reports presses and clicks.
// It never draws the scene itself; its paint event only copies the image, and draws the
// focus frame on top while the keyboard is on the view. The image may be in device pixels,
// with its device pixel ratio set: it is shown at its size in the view's own pixels.

#include <QImage>
#include <QWidget>
#include <functional>

class TVisao : public QWidget {
    Q_OBJECT

  public:
    TVisao(QWidget* pai, const char* nome, QRect r);

    // The image shown; it must outlive the view or be replaced.
    void DefineImagem(const QImage* imagem);
    // Repaints at once the part of the image given, in image pixels; nothing when it is empty.
    void RepintaImagem(const QRegion& alterada);
    // Marks the part of the image given for the next paint.
    void AtualizaImagem(const QRegion& alterada);
    // Where the image's top left corner is shown, in the view's pixels.
    QPoint Canto() const;

    // A key pressed while the view has the focus; true when it was used.
    std::function<bool(int tecla)> KeyDown;

  signals:
    // The view's size or its screen's device pixel ratio changed: the image no longer fits.
    void MudouTamanho();
    // Any button, in the view's own pixels.
    void MouseDown(Qt::MouseButton botao, int x, int y);
    // Left button released inside after a press inside; not for a double click's second press.
    void Click();
    // The pointer moved over the view (with a button held, also beyond it), and a button
    // released; both in the view's own pixels, with the keyboard modifiers of the moment.
    void MouseMove(Qt::MouseButtons botoes, Qt::KeyboardModifiers teclas, int x, int y);
    void MouseUp(Qt::MouseButton botao, Qt::KeyboardModifiers teclas, int x, int y);

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    void AjustaOpacidade();
    // The part of the view that shows the given image pixels.
    QRegion NaVisao(const QRegion& alterada) const;

    const QImage* imagem_ = nullptr;
    bool clicando_ = false;
};
