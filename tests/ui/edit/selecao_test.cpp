// Picking control points in the view, showing them and applying typed coordinates.
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>

#include "tests/ui/janela_teste.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"

namespace {

constexpr TCor Preta = 0;

// Puts projected point (i, k) where it maps to pixel (x, y) of the 708 × 400 view.
void ColocaMarcador(TPrincipal& j, int i, int k, int x, int y) {
    // The view's centre, pixel (354, 200), is the projected origin and projected y grows upwards,
    // so pixel (100, 100) is stored as (-254, 100). Only the projected net is written: the control
    // point keeps its coordinates and nothing is redrawn here.
    j.Documento.Calculo().RedeProjetada(i, k) = {double(x - 354), double(200 - y), 0};
}

}  // namespace

// Drives a real window with simulated mouse events and typed text, then checks the selection in
// Cena, the coordinate boxes, the label, the picture and the error boxes. Qt Test runs init and
// cleanup around every test function, and around every row of a data-driven one, so each case
// starts with a new window and nothing selected. A press picks the point, and "Setar" then writes
// the three boxes to the selected point, which is why most tests click a marker first. The
// recorder of error boxes outlives the windows and is emptied between cases.
class TesteSelecao : public QObject {
    Q_OBJECT

  private slots:
    void init() { janela = JanelaMostrada(); }
    void cleanup() {
        // The window goes first, so a box recorded while it closes is dropped too and cannot fail
        // the next case.
        janela.reset();
        erros.caixas.clear();
    }

    void cliqueMostraOPonto() {
        const QPoint p = Ponto(PixelMarcador(*janela, 1, 1));
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, p);
        QVERIFY(janela->Cena.Selecionado);
        QCOMPARE(janela->Cena.SelI, 1);
        QCOMPARE(janela->Cena.SelJ, 1);
        QCOMPARE(janela->PtControleX->text(), "150");
        QCOMPARE(janela->PtControleY->text(), "50");
        QCOMPARE(janela->PtControleZ->text(), "150");
        QCOMPARE(janela->SelCoord->text(), "[1,1]");
        // the selected marker is drawn black over the picture
        QCOMPARE(CorEm(*janela, {p.x() - 2, p.y() - 1}), Preta);
        QVERIFY(erros.caixas.isEmpty());
    }

    // Each marker is pressed at its own pixel, so this also needs a starting view in which no
    // other marker wins that press. The release comes at the same place, which keeps the gesture a
    // click and not a drag that would move the point.
    void cadaMarcadorAtingivel() {
        for (int i = 1; i <= 4; ++i) {
            for (int k = 1; k <= 4; ++k) {
                QTest::mousePress(janela->Visao, Qt::LeftButton, {},
                                  Ponto(PixelMarcador(*janela, i, k)));
                QTest::mouseRelease(janela->Visao, Qt::LeftButton, {},
                                    Ponto(PixelMarcador(*janela, i, k)));
                QCOMPARE(janela->Cena.SelI, i);
                QCOMPARE(janela->Cena.SelJ, k);
                QCOMPARE(janela->SelCoord->text(), QString("[%1,%2]").arg(i).arg(k));
            }
        }
    }

    // The reach is a square, 4 pixels each way and inclusive: (4, 4) hits although it is about 5.7
    // pixels off in a straight line, while (5, 0) misses.
    void alcance_data() {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("acerta");
        QTest::newRow("4, 4") << 4 << 4 << true;
        QTest::newRow("-4, -4") << -4 << -4 << true;
        QTest::newRow("5, 0") << 5 << 0 << false;
        QTest::newRow("0, -5") << 0 << -5 << false;
    }
    void alcance() {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, acerta);
        const QPoint p = Ponto(PixelMarcador(*janela, 2, 3)) + QPoint(dx, dy);
        QTest::mousePress(janela->Visao, Qt::LeftButton, {}, p);
        // Checked before the release, because the press alone decides the selection. A miss leaves
        // both indices at -1.
        QCOMPARE(janela->Cena.Selecionado, acerta);
        QCOMPARE(janela->Cena.SelI, acerta ? 2 : -1);
        QCOMPARE(janela->Cena.SelJ, acerta ? 3 : -1);
        QTest::mouseRelease(janela->Visao, Qt::LeftButton, {}, p);
    }

    void desempate_data() {
        QTest::addColumn<int>("i2");
        QTest::addColumn<int>("k2");
        QTest::addColumn<int>("selI");
        QTest::addColumn<int>("selJ");
        QTest::newRow("linhas diferentes: a de baixo") << 3 << 2 << 3 << 2;
        QTest::newRow("mesma linha: a primeira coluna") << 1 << 4 << 1 << 1;
    }
    // The press at (101, 101) is within reach of both markers: 1 and 1 pixel from the first, 2 and
    // 1 from the second. Distance does not decide: point (3,2) wins over the nearer (1,1) because
    // its row is later, whereas within row 1 column 1 wins over column 4.
    void desempate() {
        QFETCH(int, i2);
        QFETCH(int, k2);
        QFETCH(int, selI);
        QFETCH(int, selJ);
        ColocaMarcador(*janela, 1, 1, 100, 100);
        ColocaMarcador(*janela, i2, k2, 103, 102);
        QTest::mousePress(janela->Visao, Qt::RightButton, {}, {101, 101});
        QCOMPARE(janela->Cena.SelI, selI);
        QCOMPARE(janela->Cena.SelJ, selJ);
    }

    void erroNaoDesenhaNada() {
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 1, 1)));
        const QImage antes = Imagem(*janela);
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, {5, 5});
        QVERIFY(!janela->Cena.Selecionado);
        QCOMPARE(janela->Cena.SelI, -1);
        QCOMPARE(janela->Cena.SelJ, -1);
        // The miss clears the selection but leaves the boxes, the label and the picture as they
        // were. They still show [1,1], so the typed 1 below checks that "Setar" goes by the
        // selection and not by the label.
        QCOMPARE(janela->PtControleX->text(), "150");
        QCOMPARE(janela->SelCoord->text(), "[1,1]");
        QCOMPARE(Imagem(*janela), antes);
        janela->PtControleX->setText("1");
        QTest::mouseClick(janela->SpBtSel, Qt::LeftButton);
        QCOMPARE(janela->Cena.RedeControle(1, 1).x, 150.0);
        QCOMPARE(Imagem(*janela), antes);
        QVERIFY(erros.caixas.isEmpty());
    }

    // The press is compared with the marker's own pixel, not a mirror image of it.
    void marcadorForaDaVisao() {
        ColocaMarcador(*janela, 2, 2, -3, 100);
        // The marker is at x = -3, so this press is 6 pixels away and misses; comparing without
        // the sign would make it 0 and hit. The press at x = 1 is exactly 4 away and selects the
        // marker, although it is outside the view.
        QTest::mousePress(janela->Visao, Qt::LeftButton, {}, {3, 100});
        QVERIFY(!janela->Cena.Selecionado);
        QTest::mouseRelease(janela->Visao, Qt::LeftButton, {}, {3, 100});
        QTest::mousePress(janela->Visao, Qt::LeftButton, {}, {1, 100});
        QVERIFY(janela->Cena.Selecionado);
        QCOMPARE(janela->Cena.SelI, 2);
        QCOMPARE(janela->Cena.SelJ, 2);
    }

    // A marker with no pixel is simply not under the pointer: the press goes on to the
    // others without an error, and the point stays reachable for repair.
    void marcadorSemPixelNaoTravaACena() {
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 4, 4)));
        // 1E308 still fits a double, so "Setar" accepts and stores it; it is the drawing that
        // cannot cope with it. Boxes raised by that step are discarded unchecked.
        janela->PtControleX->setText("1E308");
        QTest::mouseClick(janela->SpBtSel, Qt::LeftButton);
        QCOMPARE(janela->Cena.RedeControle(4, 4).x, 1e308);
        erros.caixas.clear();

        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 1, 1)));
        QVERIFY(janela->Cena.Selecionado);
        QCOMPARE(janela->Cena.SelI, 1);
        QCOMPARE(janela->Cena.SelJ, 1);
        QCOMPARE(janela->SelCoord->text(), "[1,1]");
        QCOMPARE(janela->PtControleX->text(), "150");
        // only redrawing the markers still meets the far one, as any drawing of it does
        for (const auto& caixa : erros.caixas)
            QCOMPARE(caixa.second, "Invalid floating point operation.");
        // Emptied so that the check below covers only the press on empty space.
        erros.caixas.clear();

        // a press on empty space clears the selection, still without an error
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, {5, 5});
        QVERIFY(erros.caixas.isEmpty());
        QVERIFY(!janela->Cena.Selecionado);
    }

    // A right press shows the point it selects: "Setar" writes where the label says.
    void botaoDireitoMostraOPonto() {
        // Leaves [1,1] in the boxes and the label, so the right press has to replace them. Only y
        // is typed afterwards; x and z go back as the boxes show them.
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 1, 1)));
        QTest::mousePress(janela->Visao, Qt::RightButton, {}, Ponto(PixelMarcador(*janela, 4, 2)));
        QTest::mouseRelease(janela->Visao, Qt::RightButton, {},
                            Ponto(PixelMarcador(*janela, 4, 2)));
        QCOMPARE(janela->SelCoord->text(), "[4,2]");
        QCOMPARE(janela->PtControleX->text(), "50");
        QCOMPARE(janela->PtControleZ->text(), "-150");
        janela->PtControleY->setText("80");
        QTest::mouseClick(janela->SpBtSel, Qt::LeftButton);
        QCOMPARE(janela->Cena.RedeControle(4, 2).y, 80.0);
        QCOMPARE(janela->Cena.RedeControle(1, 1).y, 50.0);
    }

    // No single click comes first, so the double click itself has to select the point and show it.
    void duploCliqueSemClique() {
        const QPoint p = Ponto(PixelMarcador(*janela, 3, 3));
        QTest::mouseDClick(janela->Visao, Qt::LeftButton, {}, p);
        QCOMPARE(janela->Cena.SelI, 3);
        QCOMPARE(janela->SelCoord->text(), "[3,3]");
    }

    void setarAplica() {
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 2, 3)));
        const QImage antes = Imagem(*janela);
        // The bar is moved without pressing "Camera"; the check on CamX shows that a successful
        // "Setar" brings in the new bar position as well.
        janela->TrackBarX->setValue(1200);
        // The boxes take a decimal comma, surrounding spaces, an exponent and a plus sign:
        // "-1,5e2" is read as -150.
        janela->PtControleX->setText(" 12,5 ");
        janela->PtControleY->setText("-1,5e2");
        janela->PtControleZ->setText("+40");
        QTest::mouseClick(janela->SpBtSel, Qt::LeftButton);
        QVERIFY(erros.caixas.isEmpty());
        const TPonto p = janela->Cena.RedeControle(2, 3);
        QCOMPARE(p.x, 12.5);
        QCOMPARE(p.y, -150.0);
        QCOMPARE(p.z, 40.0);
        QVERIFY(janela->Cena.Selecionado);
        QCOMPARE(janela->Inspetor->CamX->text(), "1200");
        QVERIFY(Imagem(*janela) != antes);
        // the edited point is still selected, drawn black at its new place
        QCOMPARE(CorEm(*janela,
                       {PixelMarcador(*janela, 2, 3).x - 2, PixelMarcador(*janela, 2, 3).y - 1}),
                 Preta);
    }

    // A decimal point and an empty box are invalid text, while 1E309 is well formed but beyond the
    // largest double, about 1.8E308, and so gets the overflow message. In the last row both y and
    // z are bad and only y is reported: the boxes are read in the order x, y, z, up to the first
    // error.
    void setarRecusa_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("z");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("ponto decimal") << "12.5"
                                       << "1"
                                       << "1"
                                       << "'12.5' is not a valid floating point value.";
        QTest::newRow("vazio") << "1"
                               << ""
                               << "1"
                               << "'' is not a valid floating point value.";
        QTest::newRow("grande demais") << "1"
                                       << "2"
                                       << "1E309"
                                       << "Floating point overflow.";
        QTest::newRow("o primeiro erro") << "1"
                                         << "abc"
                                         << "1E309"
                                         << "'abc' is not a valid floating point value.";
    }
    // "Setar" is all or nothing. In the overflow row x = 1 and y = 2 are valid, yet the point
    // keeps (-150, 50, -50), so no coordinate may be stored before all three have been read.
    void setarRecusa() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, z);
        QFETCH(QString, mensagem);
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 3, 4)));
        const QImage antes = Imagem(*janela);
        // Taken before the bar moves to 0: a refused "Setar" must not bring in the bar position
        // either.
        const QString camX = janela->Inspetor->CamX->text();
        janela->TrackBarX->setValue(0);
        janela->PtControleX->setText(x);
        janela->PtControleY->setText(y);
        janela->PtControleZ->setText(z);
        QTest::mouseClick(janela->SpBtSel, Qt::LeftButton);
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(erros.caixas[0].first, QString::fromUtf8("Mavo 3D - Curvas Bézier"));
        QCOMPARE(erros.caixas[0].second, mensagem);
        const TPonto p = janela->Cena.RedeControle(3, 4);
        QCOMPARE(p.x, -150.0);
        QCOMPARE(p.y, 50.0);
        QCOMPARE(p.z, -50.0);
        QCOMPARE(Imagem(*janela), antes);
        QCOMPARE(janela->Inspetor->CamX->text(), camX);
        // The selection survives the refusal, so the text can be corrected and "Setar" pressed
        // again.
        QVERIFY(janela->Cena.Selecionado);
        QCOMPARE(janela->SelCoord->text(), "[3,4]");
    }

    // Right after start nothing is selected: "Setar" does nothing and says nothing.
    void setarSemSelecao() {
        const QImage antes = Imagem(*janela);
        QTest::mouseClick(janela->SpBtSel, Qt::LeftButton);
        QVERIFY(erros.caixas.isEmpty());
        QCOMPARE(Imagem(*janela), antes);
    }

  private:
    // Declared before the window, so it exists before any window is created and is destroyed after
    // the last one.
    TGravadorErros erros;
    std::unique_ptr<TPrincipal> janela;
};

// Supplies main with a QApplication. The class is declared in this source file, so its moc output
// has to be included after it.
QTEST_MAIN(TesteSelecao)
#include "selecao_test.moc"
