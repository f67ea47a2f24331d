#pragma once
// Where a window opens on a screen: whole within the screen's free area, title and menu
// bar included, and no larger than fits.

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

// The client area of a window of the given client size with a frame of moldura, centred in
// livre (the screen's available area) and shrunk where it does not fit, so that the frame
// lies inside livre whenever it can; its top left corner never leaves livre.
QRect LugarNaTela(const QRect& livre, QSize cliente, const QMargins& moldura);

class QWidget;

// Whether the platform lets the program place its windows and reports where they are:
// Wayland's does neither, the compositor places them. DefinePlataformaPoeJanelas puts a
// fixed answer in its place, for tests (none: ask the platform again).
bool PlataformaPoeJanelas();
void DefinePlataformaPoeJanelas(std::optional<bool> poe);

// The window at its place on its screen: centred within the free area, as large as fits.
// Nothing for a maximised or full-screen window; where the platform places windows, only
// the size.
void ColocaNaTela(QWidget* janela);

// ColocaNaTela once more when the window system first gives the window its frame (a title
// bar can come after the first showing), if the frame then leaves the free area.
void ColocaComMoldura(QWidget* janela);

// The room the window gives to what stands beside the view (the docked outside view, the wide
// inspector): each part says how much it wants beyond the design, and the window grows or
// narrows by the difference, never beyond the screen's free area, keeping its right edge on
// the screen. Where the platform places windows itself it never grows: the program cannot
// see where the window stands, so the parts share the room it has. A maximised or full-screen
// window keeps its size, and the part is taken to have nothing beyond it. Where the window has no
// more room the parts share what it has, so that the view keeps its designed width and shows as
// much of it as the design does (all of it when maximised).
class TLarguraJanela : public QObject {
    Q_OBJECT

  public:
    explicit TLarguraJanela(QWidget* janela);
    // The window's central area, the controls at the view's left and the inspector's panel,
    // for sharing the room.
    void DefineAreas(QWidget* central, QWidget* controles, QWidget* painel);

    // largura: what the part wants now, as far as the screen has room. Returns what the part
    // has.
    int Define(const void* parte, int largura);

    // The widest the inspector's panel may be now, and the docked outside view; never less
    // than minima.
    int LarguraPainel(int minima) const;
    int LarguraDoca(int minima, int separador) const;

  signals:
    // The central area changed its width: the parts see whether they still fit.
    void SalaMudou();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    struct TParte {
        const void* parte;
        int largura;
    };
    TParte& Parte(const void* parte);

    // The width the view keeps beside the controls: what the design shows of it.
    int Vista() const;

    QWidget* janela_;
    QWidget *central_ = nullptr, *controles_ = nullptr, *painel_ = nullptr;
    std::vector<TParte> partes_;
};
