// Saves the main window with a raised net, the control net, the labels and the construction
// of S(s, t) drawn, and the inspector on the "Superfície" sheet: the README's picture, taken
// by scripts/screenshot_construcao.sh.
//   captura_construcao <file.png>
#include <QAction>
#include <QMenu>
#include <QSlider>
#include <QTabWidget>

#include "document/documento_cena.h"
#include "scripts/captura.h"
#include "ui/camera/camera_ao_vivo.h"
#include "ui/edit/auxilios.h"
#include "ui/edit/menu_editar.h"
#include "ui/inspetor/folha_superficie.h"
#include "ui/inspetor/inspetor.h"
#include "ui/inspetor/leitura.h"
#include "ui/outside/doca_externa.h"
#include "ui/view/ampliacao.h"
#include "ui/view/imagem_visao.h"
#include "ui/window/arquivos.h"
#include "ui/window/principal.h"

int main(int argc, char** argv) {
    return Captura(
        argc, argv,
        {{500,
          [](TPrincipal& janela) {
              janela.Arquivos->Exemplos1->actions().at(2)->trigger();  // the bump
              janela.Auxilios->RedeControle1->trigger();
              janela.Auxilios->RotulosPontos1->trigger();
              janela.Auxilios->Construcao1->trigger();
              janela.Camera1->trigger();
              janela.FolhaSuperficie->DeslizaS->setValue(30);
              janela.FolhaSuperficie->DeslizaT->setValue(60);
              janela.Inspetor->Paginas->setCurrentWidget(janela.FolhaSuperficie->TabSuperficie);
          }}},
        1500, TQuadro::Janela);
}
