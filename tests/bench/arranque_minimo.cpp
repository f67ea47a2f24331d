// The yardstick for start-up: a plain Qt Widgets window of the main window's size, shown
// until its first frame is on the screen.
#include "tests/bench/arranque.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget janela;
    janela.setWindowTitle(QStringLiteral("Mavo 3D"));
    janela.resize(804, 563);  // the main window's size (arranque_mavo --tamanho)
    return AteOPrimeiroQuadro(app, janela);
}
