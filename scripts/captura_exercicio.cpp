// Saves the main window with an exercise open (R·T for a camera from seed 3), some cells typed
// and checked: the README's picture, taken by scripts/screenshot_exercicio.sh.
//   captura_exercicio <file.png>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>

#include "ui/exercicio/exercicios.h"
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
        TExercicios& x = *janela.Exercicios;
        x.Novo(TTipoExercicio::Matriz, 3, 3);
        // a student's first row and a half: one sign wrong
        const char* digitados[] = {"-0,967", "0", "0,254", "0", "-0,228", "0,441"};
        for (int k = 0; k < 6; ++k) x.Celulas[k]->setText(QString::fromLatin1(digitados[k]));
        x.Conferir();
    });
    QTimer::singleShot(1500, &janela, [&app, &janela, saida] {
        const bool gravou = janela.grab().save(saida);
        if (!gravou) std::fprintf(stderr, "could not write %s\n", qPrintable(saida));
        app.exit(gravou ? 0 : 1);
    });
    return app.exec();
}
