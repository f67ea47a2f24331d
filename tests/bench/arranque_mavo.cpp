// The program's start-up up to its first complete picture on the screen.
#include <cstdio>
#include <cstring>

#include "document/documento_cena.h"
#include "language/titulo.h"
#include "tests/bench/arranque.h"
#include "ui/camera/camera_ao_vivo.h"
#include "ui/edit/auxilios.h"
#include "ui/edit/menu_editar.h"
#include "ui/inspetor/leitura.h"
#include "ui/outside/doca_externa.h"
#include "ui/view/ampliacao.h"
#include "ui/view/imagem_visao.h"
#include "ui/window/arquivos.h"
#include "ui/window/principal.h"

// Builds the real main window, hands it to AteOPrimeiroQuadro and returns the event loop's exit
// code, so timing the process covers building the window as well as painting it.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mavo3d"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(TituloAplicacao));
    TPrincipal principal;
    const int r = AteOPrimeiroQuadro(app, principal);
    // Read after the loop has ended, so this is the size the window had while shown;
    // arranque_minimo.cpp takes its 804 by 563 from here.
    if (argc > 1 && std::strcmp(argv[1], "--tamanho") == 0)
        std::printf("%d %d\n", principal.width(), principal.height());
    return r;
}
