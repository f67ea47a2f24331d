// Shows the program's window with the outside view open, then saves the whole screen as a
// PNG: the picture of the README, taken by scripts/screenshot_vista_externa.sh under Xvfb.
//   captura_vista_externa <file.png>
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>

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
    QTimer::singleShot(1000, &janela, [&janela] { janela.VistaExterna1->trigger(); });
    QTimer::singleShot(3000, &janela, [&app, saida] {
        QScreen* tela = QGuiApplication::primaryScreen();
        const bool gravou = tela && tela->grabWindow(0).save(saida);
        if (!gravou) std::fprintf(stderr, "could not write %s\n", qPrintable(saida));
        app.exit(gravou ? 0 : 1);
    });
    return app.exec();
}
