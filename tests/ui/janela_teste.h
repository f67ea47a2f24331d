#pragma once
// Helpers for the window tests: a window shown at its design size, a recorder in place of
// the error box, and the pixels where the scene's points land.

#include <QApplication>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <vector>

#include "document/documento_cena.h"
#include "render/canvas/canvas_raster.h"
#include "render/tela.h"
#include "ui/camera/camera_ao_vivo.h"
#include "ui/camera/camera_digitada.h"
#include "ui/edit/arrasto_ponto.h"
#include "ui/edit/auxilios.h"
#include "ui/edit/menu_editar.h"
#include "ui/inspetor/leitura.h"
#include "ui/outside/doca_externa.h"
#include "ui/view/ampliacao.h"
#include "ui/view/imagem_visao.h"
#include "ui/view/passos_cena.h"
#include "ui/window/arquivos.h"
#include "ui/window/guarda.h"
#include "ui/window/principal.h"

// The widget with the keyboard focus, and a key pressed where it goes: an open menu first.
inline QWidget* Foco() {
    return QApplication::focusWidget();
}

inline void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* alvo = QApplication::activePopupWidget();
    if (!alvo) alvo = Foco();
    QTest::keyClick(alvo, tecla, mod);
}

// Records every message the error box would show.
struct TGravadorErros {
    QList<QPair<QString, QString>> caixas;  // title, text

    TGravadorErros() {
        DefineCaixaErro([this](const QString& t, const QString& m) { caixas.append({t, m}); });
    }
    ~TGravadorErros() { DefineCaixaErro({}); }
};

// As at a first run: no place kept for the outside view (side, floating geometry, width).
void EsqueceLugarVistaExterna();

// The first pixel where the window's buffer differs from an image shown in vista with its
// top-left corner at canto (in device pixels of the image), or "": what the screen shows after
// the paints that followed the last steps.
QString DiferencaNaTela(const QWidget& vista, QPoint canto, const QImage& imagem);
// The same for the outside view and its image.
QString DiferencaNaTelaExterna(const TPrincipal& j);

// Counts the events of the given types that reach the objects it is installed on.
struct TContaEventos : QObject {
    explicit TContaEventos(std::initializer_list<QEvent::Type> tipos) : tipos_(tipos) {}
    int n = 0;

    bool eventFilter(QObject*, QEvent* e) override {
        for (const QEvent::Type t : tipos_) n += e->type() == t;
        return false;
    }

  private:
    std::vector<QEvent::Type> tipos_;
};

inline std::unique_ptr<TPrincipal> JanelaMostrada() {
    auto j = std::make_unique<TPrincipal>();
    j->show();
    if (!QTest::qWaitForWindowExposed(j.get())) qWarning("window not exposed");
    return j;
}

inline QImage Imagem(const TPrincipal& j) {
    return j.Tela().Imagem().copy();
}

inline TCor CorEm(const TPrincipal& j, TPixel p) {
    const QColor c = j.Tela().Imagem().pixelColor(static_cast<int>(p.x), static_cast<int>(p.y));
    return RGB(c.red(), c.green(), c.blue());
}

// The pixel of control point (i, j) as the markers were last drawn.
inline TPixel PixelMarcador(const TPrincipal& j, int i, int k) {
    const TPonto& p = j.Cena.RedeProjetada(i, k);
    return PontoTela(p.x, p.y, j.TamanhoVisao());
}

inline QPoint Ponto(TPixel p) {
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

// The pixel of a world point placed as the mesh's points are, without division by w.
TPixel PixelMundo(const TPrincipal& j, double x, double y, double z);

// The pixel of a floor point, with the division by w that the floor's drawing makes.
TPixel PixelPiso(const TPrincipal& j, double x, double z);
