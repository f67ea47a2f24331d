// The colour panel driven with the mouse: previews, commits and the next redraw.
#include <QApplication>
#include <QFrame>
#include <QToolButton>

#include "tests/ui/janela_teste.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"
#include "ui/widgets/controles.h"
#include "ui/widgets/paleta.h"

namespace {

// Moves the mouse over the colour boxes of a newly shown window and checks three stages: the
// preview in CorAux, the colours kept in Cena and shown in FrenteShp and FundoShp after a click,
// and the view's image, which takes them up when SpeedButton1 is clicked. A preview has to come
// before its click, because the click commits what CorAux last showed. AzulFrente and Prata are
// the foreground and background that a new window starts with.
constexpr TCor Prata = RGB(192, 192, 192), AzulFrente = RGB(0, 0, 255), Branca = RGB(255, 255, 255);

TCor Plana(TCor c) {
    // Clears the top byte, so that only the three colour bytes are compared.
    return c & 0xFFFFFF;
}

// The pointer comes from elsewhere: a move to where it already is would be dropped.
void Aponta(TPrincipal& j, QWidget* w, QPoint p) {
    QTest::mouseMove(j.Visao, QPoint(300, 300));
    QTest::mouseMove(j.Visao, QPoint(301, 302));
    QTest::mouseMove(w, p);
}

}  // namespace

class TesteCores : public QObject {
    Q_OBJECT

  private slots:
    void init() { janela = JanelaMostrada(); }
    void cleanup() { janela.reset(); }

    void previa_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("branco") << 0 << 1;  // QTest takes (0, 0) for the centre
        QTest::newRow("matiz pura") << 16 << 40;
        QTest::newRow("rumo ao branco") << 1 << 100;
        QTest::newRow("rumo ao cinza") << 23 << 127;
        QTest::newRow("alem do cinza") << 31 << 0;
    }
    void previa() {
        QFETCH(int, x);
        QFETCH(int, y);
        Aponta(*janela, janela->PaintBox1, {x, y});
        // The box's row goes in first and its column second: the point (16, 40) asks for 40, 16.
        // The expected colour comes from the window's own palette, so this checks which pixel is
        // previewed and not the shades themselves.
        QCOMPARE(janela->CorAux->Preenchimento(), Plana(TonalizaCor(janela->Cena.Paleta, y, x)));
    }

    // Column 32 is not painted: it shows the panel behind it.
    void colunaNaoPintada() {
        Aponta(*janela, janela->PaintBox1, {32, 10});
        QCOMPARE(janela->CorAux->Preenchimento(),
                 CorDe(janela->CPanel->palette().color(QPalette::Window)));
    }

    void rampaCinza() {
        Aponta(*janela, janela->PaintBox2, {3, 1});
        // The checked rows fit the grey 128 + y: row 1 gives 129 and row 127 gives 255, which is
        // white.
        QCOMPARE(janela->CorAux->Preenchimento(), RGB(129, 129, 129));
        Aponta(*janela, janela->PaintBox2, {6, 127});
        QCOMPARE(janela->CorAux->Preenchimento(), Branca);
    }

    // The upper control gets the pointer: PaintBox2 at x = 43, Preto over its top row.
    void sobreposicoes() {
        // The two boxes share column 43 of CPanel: PaintBox1 spans 10 to 43 and PaintBox2 43 to
        // 51. Preto covers only rows 96 and 97, so row 98 already belongs to PaintBox2.
        QCOMPARE(janela->CPanel->childAt(43, 150), janela->PaintBox2);
        QCOMPARE(janela->CPanel->childAt(42, 150), janela->PaintBox1);
        for (int x = 44; x <= 51; ++x) QCOMPARE(janela->CPanel->childAt(x, 97), janela->Preto);
        QCOMPARE(janela->CPanel->childAt(44, 98), janela->PaintBox2);
        Aponta(*janela, janela->Preto, {3, 1});
        QCOMPARE(janela->CorAux->Preenchimento(), 0u);
    }

    // Pointer reports from outside a box, as during a drag, leave the preview alone.
    void foraDaCaixa() {
        Aponta(*janela, janela->PaintBox1, {16, 0});
        const TCor antes = janela->CorAux->Preenchimento();
        QTest::mousePress(janela->PaintBox1, Qt::LeftButton, {}, {16, 0});
        for (const QPoint p : {QPoint(-1, 5), QPoint(40, 5), QPoint(5, 128), QPoint(5, -3)}) {
            // The handler is called directly, with points past each edge: the box is 34 wide and
            // 128 high, so 40 and 128 fall outside just as -1 and -3 do.
            janela->PaintBox1MouseMove(p.x(), p.y());
            QCOMPARE(janela->CorAux->Preenchimento(), antes);
        }
        QTest::mouseRelease(janela->PaintBox1, Qt::LeftButton, {}, {16, 0});
    }

    void confirma_data() {
        QTest::addColumn<int>("botao");
        QTest::addColumn<bool>("frente");
        QTest::addColumn<bool>("fundo");
        QTest::newRow("esquerdo") << int(Qt::LeftButton) << true << false;
        QTest::newRow("direito") << int(Qt::RightButton) << false << true;
        QTest::newRow("meio") << int(Qt::MiddleButton) << false << false;
    }
    void confirma() {
        QFETCH(int, botao);
        QFETCH(bool, frente);
        QFETCH(bool, fundo);
        const QImage antes = Imagem(*janela);
        Aponta(*janela, janela->PaintBox1, {16, 70});
        const TCor cor = janela->CorAux->Preenchimento();
        QTest::mouseClick(janela->PaintBox1, Qt::MouseButton(botao), {}, {16, 70});
        QCOMPARE(janela->Cena.CorFrente, frente ? cor : AzulFrente);
        QCOMPARE(janela->FrenteShp->Preenchimento(), frente ? cor : AzulFrente);
        QCOMPARE(janela->Cena.CorFundo, fundo ? cor : Prata);
        QCOMPARE(janela->FundoShp->Preenchimento(), fundo ? cor : Prata);
        QCOMPARE(Imagem(*janela), antes);
    }

    void pretoNoFundo() {
        Aponta(*janela, janela->Preto, {1, 0});
        QTest::mouseClick(janela->Preto, Qt::RightButton, {}, {1, 0});
        QCOMPARE(janela->Cena.CorFundo, 0u);
        Aponta(*janela, janela->PaintBox2, {2, 50});
        // Row 50 of the ramp gives 128 + 50 = 178.
        QTest::mouseClick(janela->PaintBox2, Qt::LeftButton, {}, {2, 50});
        QCOMPARE(janela->Cena.CorFrente, RGB(178, 178, 178));
    }

    // The commit takes the last preview, not the pixel under the release.
    void confirmaAUltimaPrevia() {
        Aponta(*janela, janela->PaintBox1, {16, 0});
        // QTest turns (0, 0) into the centre of the box, (16, 63), so the click lands far from the
        // previewed pixel. With no move in between, the pure red of (16, 0) is still the last
        // preview.
        QTest::mouseClick(janela->PaintBox1, Qt::LeftButton, {}, {0, 0});
        QCOMPARE(janela->Cena.CorFrente, RGB(255, 0, 0));
    }

    void proximoDesenhoUsaAsCores() {
        Aponta(*janela, janela->PaintBox1, {16, 0});
        QTest::mouseClick(janela->PaintBox1, Qt::LeftButton, {}, {16, 0});
        Aponta(*janela, janela->PaintBox1, {16, 64});
        QTest::mouseClick(janela->PaintBox1, Qt::RightButton, {}, {16, 64});
        const TCor fundo = janela->Cena.CorFundo;
        // Both colours are committed by now, yet the floor pixel is still black; the click on
        // SpeedButton1 is what repaints it in the background colour.
        QCOMPARE(CorEm(*janela, PixelPiso(*janela, 200, 200)), 0u);
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QCOMPARE(CorEm(*janela, PixelPiso(*janela, 200, 200)), fundo);
        // a mesh point's own pixel, away from the markers
        QCOMPARE(CorEm(*janela, PixelMundo(*janela, 110, 50, 150)), RGB(255, 0, 0));
    }

  private:
    std::unique_ptr<TPrincipal> janela;
};

QTEST_MAIN(TesteCores)
#include "cores_test.moc"
