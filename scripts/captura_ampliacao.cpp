// Shows the program's window larger than designed, at 200 %, after "Camera", then saves the
// whole screen as a PNG: the picture of the README, taken by scripts/screenshot_ampliacao.sh
// under Xvfb with settings of its own.
//   captura_ampliacao <file.png>
#include <QAction>

#include "document/documento_cena.h"
#include "scripts/captura.h"
#include "ui/camera/camera_ao_vivo.h"
#include "ui/edit/auxilios.h"
#include "ui/edit/menu_editar.h"
#include "ui/inspetor/leitura.h"
#include "ui/outside/doca_externa.h"
#include "ui/view/ampliacao.h"
#include "ui/view/imagem_visao.h"
#include "ui/window/arquivos.h"
#include "ui/window/principal.h"

int main(int argc, char** argv) {
    return Captura(argc, argv,
                   {{500,
                     [](TPrincipal& janela) {
                         janela.resize(1040, 860);
                         janela.move(0, 0);
                         janela.Ampliacao->Ampliacao200->trigger();
                     }},
                    {1500, [](TPrincipal& janela) { janela.SpeedButton1Click(); }}},
                   3000, TQuadro::Tela);
}
