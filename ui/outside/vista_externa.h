#pragma once
// The outside view: a dock with a view of the world and of the main camera from a camera the
// user orbits around the origin. Its matrices, image and orbit are its own; it reads the
// scene and never writes it.

#include <QCoreApplication>
#include <QDockWidget>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "render/outside/vista_orbita.h"

class CanvasRaster;

// The picture of the outside view: left-drag turns the orbit, the wheel moves it nearer or
// farther, a double-click (or Home) puts it back; arrow keys and +/- do the same by steps.
// The image has the widget's size and is redrawn on every change and on resize.
class TVisaoExterna : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TVistaExterna)

  public:
    explicit TVisaoExterna(QWidget* pai);
    ~TVisaoExterna() override;

    // Draws the picture for an orbit on a canvas of the given size.
    std::function<void(Canvas& tela, TTamanho visao, const TOrbita& orbita)> Desenha;

    // Its tooltip and accessible name in the interface language.
    void Retraduz();

    // Redraws the image now if the view is shown; otherwise when it is.
    void Redesenha();
    const TOrbita& Orbita() const { return orbita_; }
    void DefineOrbita(const TOrbita& orbita);
    // The image shown, or null before the view has a size.
    const QImage* Imagem() const;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    std::unique_ptr<CanvasRaster> tela_;
    TOrbita orbita_;
    std::optional<QPointF> arrasto_;
    double rodaAcumulada_ = 0;
};

// The dock "Vista externa", floating and hidden at first, placed beside the main window
// when first shown. It docks only at the sides, where it never changes the main view's size.
class TVistaExterna : public QDockWidget {
    Q_DECLARE_TR_FUNCTIONS(TVistaExterna)

  public:
    // cena is the main window's scene; janela gives the main view's size at drawing time.
    TVistaExterna(QWidget* pai, const TCena& cena, std::function<TTamanho()> janela);

    // The camera and view point the main picture was last computed for.
    void DefineCamera(const TVetor& camera, const TVetor& ponto);
    // Its title (and so its menu item) and its view's texts in the interface language.
    void Retraduz();

    // Redraws if shown: the main picture or the scene may have changed.
    void Atualiza();

    TVisaoExterna* Visao = nullptr;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void Desenha(Canvas& tela, TTamanho visao, const TOrbita& orbita) const;

    const TCena& cena_;
    std::function<TTamanho()> janela_;
    std::optional<std::pair<TVetor, TVetor>> camera_;
    bool colocada_ = false;
};
