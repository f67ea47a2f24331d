// Saves the main window with an exercise open (R·T for a camera from seed 3), some cells typed
// and checked: the README's picture, taken by scripts/screenshot_exercicio.sh.
//   captura_exercicio <file.png>
#include <QLineEdit>

#include "scripts/captura.h"
#include "ui/exercicio/exercicios.h"
#include "ui/window/principal.h"

int main(int argc, char** argv) {
    return Captura(argc, argv,
                   {{500,
                     [](TPrincipal& janela) {
                         TExercicios& x = *janela.Exercicios;
                         x.Novo(TTipoExercicio::Matriz, 3, 3);
                         // a student's first row and a half: one sign wrong
                         const char* digitados[] = {"-0,967", "0", "0,254", "0", "-0,228", "0,441"};
                         for (int k = 0; k < 6; ++k)
                             x.Celulas[k]->setText(QString::fromLatin1(digitados[k]));
                         x.Conferir();
                     }}},
                   1500, TQuadro::Janela);
}
