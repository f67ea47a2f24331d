// A second yardstick for start-up: the plain window with one label in each font that the main
// window's shown labels make before its first frame (their designed faces, and each width
// tried while a caption is narrowed to its box). Every new font costs Qt a fontconfig
// substitution and match, so this is the least any window showing those captions can pay.
#include <QLabel>
#include <array>

#include "tests/bench/arranque.h"
#include "ui/widgets/controles.h"

namespace {

struct TFonteMostrada {
    int pixels;
    bool negrito;
    int largura;  // QFont's stretch; 0 where the font is used as made, without narrowing
};

// As counted with Qt's "qt.text.font.match" log on the program's start-up, leaving out the
// hidden inspector's, on Debian 12 with DejaVu Sans standing in for the missing face: with
// another face the captions may stop at other widths.
constexpr std::array<TFonteMostrada, 15> Fontes{{
    // the window's face, Qt's own (the boxes and menus), the axis letters'
    {11, false, 0},
    {12, false, 0},
    {11, true, 0},
    // "NI!" below the view
    {11, true, 100},
    {11, true, 95},
    // the panels' titles
    {16, true, 100},
    // the bars' letters and "Cor:"
    {11, false, 100},
    {11, false, 95},
    {11, false, 90},
    {11, false, 85},
    {11, false, 80},
    // the chosen point's captions
    {13, true, 100},
    {13, true, 95},
    {13, true, 90},
    {13, true, 85},
}};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget janela;
    janela.setWindowTitle(QStringLiteral("Mavo 3D"));
    janela.resize(804, 563);  // the main window's size (arranque_mavo --tamanho)
    int y = 0;
    for (const TFonteMostrada& f : Fontes) {
        auto* rotulo = new QLabel(QStringLiteral("Cor:"), &janela);
        QFont fonte = Fonte(QStringLiteral("MS Sans Serif"), f.pixels, f.negrito);
        if (f.largura > 0) fonte.setStretch(f.largura);
        rotulo->setFont(fonte);
        rotulo->move(8, y);
        y += 20;
    }
    return AteOPrimeiroQuadro(app, janela);
}
