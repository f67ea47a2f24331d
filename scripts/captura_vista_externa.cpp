// Shows the program's window, selects a control point, opens the outside view (docked in the
// window), then saves the window as a PNG: the picture of the README, taken by
// scripts/screenshot_vista_externa.sh under Xvfb. The window is rendered by the toolkit, not
// read back from the screen, which a display without a window manager may leave stale.
//   captura_vista_externa <file.png>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include "document/documento_cena.h"
#include "render/tela.h"
#include "scripts/captura.h"
#include "ui/camera/camera_ao_vivo.h"
#include "ui/edit/auxilios.h"
#include "ui/edit/menu_editar.h"
#include "ui/inspetor/leitura.h"
#include "ui/outside/doca_externa.h"
#include "ui/view/ampliacao.h"
#include "ui/view/imagem_visao.h"
#include "ui/view/visao_widget.h"
#include "ui/window/arquivos.h"
#include "ui/window/principal.h"

int main(int argc, char** argv) {
    return Captura(argc, argv,
                   {{1000,
                     [](TPrincipal& janela) {
                         // control point (2, 3), as a click on its marker selects it
                         const TPonto& p = janela.Cena.RedeProjetada(2, 3);
                         const TPixel s = PontoTela(p.x, p.y, janela.TamanhoVisao());
                         const QPointF ponto(double(s.x), double(s.y));
                         for (const QEvent::Type tipo :
                              {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                             QMouseEvent e(
                                 tipo, ponto, janela.Visao->mapToGlobal(ponto), Qt::LeftButton,
                                 tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                 Qt::NoModifier);
                             QApplication::sendEvent(janela.Visao, &e);
                         }
                         janela.Doca->VistaExterna1->trigger();
                     }}},
                   3000, TQuadro::Janela);
}
