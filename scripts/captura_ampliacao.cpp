// Shows the program's window larger than designed, at 200 %, after "Camera", then saves the
// whole screen as a PNG: the picture of the README, taken by scripts/screenshot_ampliacao.sh
// under Xvfb with settings of its own.
//   captura_ampliacao <file.png>
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "document/documento_cena.h"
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
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.png>\n", argv[0]);
        return 2;
    }
    const QString saida = QString::fromLocal8Bit(argv[1]);
    TPrincipal janela;
    janela.show();
    QTimer::singleShot(500, &janela, [&janela] {
        janela.resize(1040, 860);
        janela.move(0, 0);
        janela.Ampliacao->Ampliacao200->trigger();
    });
    QTimer::singleShot(1500, &janela, [&janela] { janela.SpeedButton1Click(); });
    QTimer::singleShot(3000, &janela, [&app, saida] {
        QScreen* tela = QGuiApplication::primaryScreen();
        const bool gravou = tela && tela->grabWindow(0).save(saida);
        if (!gravou) std::fprintf(stderr, "could not write %s\n", qPrintable(saida));
        app.exit(gravou ? 0 : 1);
    });
    return app.exec();
}
