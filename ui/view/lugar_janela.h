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

// The room the window gives to what stands beside the view (the docked outside view, the wide
// inspector): each part says how much it wants beyond the design, and the window grows or
// narrows by the difference, keeping its right edge on the screen (where the platform
// places windows, it never grows wider than the screen). A maximised or full-screen
// window keeps its size, and the part is taken to have nothing beyond it.
class TLarguraJanela : public QObject {
  public:
    explicit TLarguraJanela(QWidget* janela);

    // largura: what the part wants now; ateATela: no more than the screen has room for.
    // Returns what the part has.
    int Define(const void* parte, int largura, bool ateATela);

  private:
    struct TParte {
        const void* parte;
        int largura;
    };
    TParte& Parte(const void* parte);

    QWidget* janela_;
    std::vector<TParte> partes_;
};
