// Shows the program's window with the inspector open on "Valores completos", the camera at
// (1500, -289, 1500) and the "Perspectiva" sheet in front, then saves the whole screen as a
// PNG: the picture of the README, taken by scripts/screenshot_inspetor_completo.sh under Xvfb.
//   captura_inspetor_completo <file.png>
#include <QAction>
#include <QTabWidget>
#include <QToolButton>

#include "document/documento_cena.h"
#include "scripts/captura.h"
#include "ui/camera/camera_ao_vivo.h"
#include "ui/edit/auxilios.h"
#include "ui/edit/menu_editar.h"
#include "ui/inspetor/inspetor.h"
#include "ui/inspetor/leitura.h"
#include "ui/outside/doca_externa.h"
#include "ui/view/ampliacao.h"
#include "ui/view/imagem_visao.h"
#include "ui/window/arquivos.h"
#include "ui/window/principal.h"

int main(int argc, char** argv) {
    return Captura(argc, argv,
                   {{1000,
                     [](TPrincipal& janela) {
                         janela.Camera1->trigger();
                         if (!janela.Leitura->ValoresCompletos1->isChecked())
                             janela.Leitura->ValoresCompletos1->trigger();
                         janela.PoeBarras({1500, -289, 1500});
                         janela.SpeedButton1->click();
                         janela.Inspetor->Paginas->setCurrentIndex(3);
                     }}},
                   3000, TQuadro::Tela);
}
