#pragma once
// What the README's picture programs share: the window made and shown, the steps that set it
// up, each at its time after start, then the picture saved and the program ended.
//   <program> <file.png>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <utility>

#include "ui/window/principal.h"

// The window as the toolkit renders it, or the whole screen as the display shows it (with the
// window manager's frame and whatever floats beside the window).
enum class TQuadro { Janela, Tela };

using TPassoCaptura = std::pair<int, std::function<void(TPrincipal&)>>;  // ms after start

inline int Captura(int argc, char** argv, std::initializer_list<TPassoCaptura> passos, int gravaEm,
                   TQuadro quadro) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.png>\n", argv[0]);
        return 2;
    }
    const QString saida = QString::fromLocal8Bit(argv[1]);
    TPrincipal janela;
    janela.show();
    for (const auto& [quando, passo] : passos)
        QTimer::singleShot(quando, &janela, [&janela, passo] { passo(janela); });
    QTimer::singleShot(gravaEm, &janela, [&app, &janela, saida, quadro] {
        QScreen* tela = QGuiApplication::primaryScreen();
        const bool gravou = quadro == TQuadro::Janela ? janela.grab().save(saida)
                                                      : tela && tela->grabWindow(0).save(saida);
        if (!gravou) std::fprintf(stderr, "could not write %s\n", qPrintable(saida));
        app.exit(gravou ? 0 : 1);
    });
    return app.exec();
}
