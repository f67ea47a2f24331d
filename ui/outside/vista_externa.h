#pragma once
// The outside view: a dock with a view of the world and of the main camera from a camera the
// user orbits. Its matrices, image and orbit are its own; it reads the scene and the main
// view's picture and never writes them.

#include <QCoreApplication>
#include <QDockWidget>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "render/canvas/canvas_gravado.h"
#include "render/outside/vista_orbita.h"

class CanvasRaster;
class QAction;
class QMainWindow;

// The picture of the outside view: left-drag turns the orbit, a middle drag (or Shift + left
// drag) pans it, the wheel moves it nearer or farther about the pointer, a double-click (or
// Home) puts the angles back and frames again; arrow keys and +/- do the same by steps, F
// frames. Until the user turns or zooms it frames itself at every
// drawing; from then on it keeps the user's framing until "Enquadrar". The image has the
// widget's size in device pixels and is redrawn on every change and on resize.
class TVisaoExterna : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TVistaExterna)

  public:
    explicit TVisaoExterna(QWidget* pai);
    ~TVisaoExterna() override;

    // Draws the picture for an orbit on a canvas of the given size.
    std::function<void(Canvas& tela, TTamanho visao, const TOrbita& orbita)> Desenha;
    // The orbit framed for a view of the given size, from an orbit's angles.
    std::function<TOrbita(const TOrbita& orbita, TTamanho visao)> Enquadramento;
    // Whether what the pointer moves is drawn divided by w.
    std::function<bool()> Perspectiva;

    // Its tooltip, accessible name and menu in the interface language.
    void Retraduz();

    // Redraws the image now if the view is shown; otherwise when it is.
    void Redesenha();
    const TOrbita& Orbita() const { return orbita_; }
    // Takes the orbit as the user's framing.
    void DefineOrbita(const TOrbita& orbita);
    // Frames now, and at every drawing until the user turns or zooms.
    void Enquadra();
    bool Enquadrando() const { return enquadrando_; }
    // The image's size in device pixels and its scale, as the drawers get it.
    TTamanho Tamanho() const;
    // The image shown, or null before the view has a size.
    const QImage* Imagem() const;

    QAction* Enquadrar1 = nullptr;
    QAction* ExportarExterna1 = nullptr;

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
    void contextMenuEvent(QContextMenuEvent* evento) override;

  private:
    void Volta();
    // The orbit's target moved so that the scene follows the pointer by (dx, dy) image pixels.
    void Desloca(double dx, double dy);

    std::unique_ptr<CanvasRaster> tela_;
    // the calls that drew the picture shown: a redraw that makes the same calls leaves it
    CanvasVazio vazio_;
    std::unique_ptr<CanvasGravado> mostradas_;
    TOrbita orbita_;
    bool enquadrando_ = true;
    std::optional<QPointF> arrasto_;
    std::optional<QPointF> deslocamento_;  // a pan, from this point of the view
    Qt::MouseButton botaoDeslocamento_ = Qt::NoButton;
    double rodaAcumulada_ = 0;
};

// The dock "Vista externa", hidden at first. It docks at the sides only; at its first
// opening it goes where it was last (settings), else at the right of the main window.
class TVistaExterna : public QDockWidget {
    Q_DECLARE_TR_FUNCTIONS(TVistaExterna)

  public:
    // cena is the main window's scene; janela gives the main view's size and imagem its
    // recorded picture at drawing time.
    TVistaExterna(QWidget* pai, const TCena& cena, std::function<TTamanho()> janela,
                  std::function<const CanvasGravado*()> imagem);

    // The camera and view point the main picture was last computed for.
    void DefineCamera(const TVetor& camera, const TVetor& ponto);
    // The camera as it is drawn here.
    TCameraMundo Camera() const;
    // Its title (and so its menu item) and its view's texts in the interface language.
    void Retraduz();

    // Redraws if shown: the main picture or the scene may have changed.
    void Atualiza();

    // The picture as the view shows it now, on another canvas of the given size.
    void DesenhaEm(Canvas& tela, TTamanho visao) const;

    // Where it was last: docked left or right, or floating with its geometry, and its width
    // (kept only when asked: while the window settles the dock has not its width yet).
    void Restaura(QMainWindow& janela);
    void Guarda(bool comLargura) const;
    // The width it wants when docked.
    int LarguraDesejada() const;

    TVisaoExterna* Visao = nullptr;
    // Docks it again where it was docked; only while it floats (its title bar may be the
    // compositor's, without the dock's own buttons). Also in its view's context menu.
    QAction* AcoplarVistaExterna1 = nullptr;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    // Floating: beside the window, or only back within the screen.
    void ColocaSolta(bool aoLado);

    const TCena& cena_;
    std::function<TTamanho()> janela_;
    std::function<const CanvasGravado*()> imagem_;
    std::optional<std::pair<TVetor, TVetor>> camera_;
    bool colocada_ = false;
    bool restaurando_ = false;  // floating where an earlier run left it
    TLegenda legenda_;
};
