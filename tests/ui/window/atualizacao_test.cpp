// What the window shows after a command stays exactly as before while less is redone: the
// view on the screen holds the whole image after its partial repaints, and the inspector's
// texts are set again only where their value changed.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>

#include "tests/ui/janela_teste.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"

namespace {

// The view as the screen has it: what the window last handed over, not a fresh rendering.
QImage NaTela(TPrincipal& j) {
    QApplication::processEvents();
    const QPoint canto = j.Visao->mapTo(&j, QPoint(0, 0));
    return j.screen()
        ->grabWindow(j.winId(), canto.x(), canto.y(), j.Visao->width(), j.Visao->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void Camera(TPrincipal& j, int x, int y, int z) {
    j.TrackBarX->setValue(x);
    j.TrackBarY->setValue(y);
    j.TrackBarZ->setValue(z);
    QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
}

}  // namespace

class TesteAtualizacao : public QObject {
    Q_OBJECT

  private slots:
    void init() { janela = JanelaMostrada(); }
    void cleanup() { janela.reset(); }

    // After start-up, each camera, a selection and an edit, every pixel of the view on the
    // screen is the image's.
    void telaMostraAImagemInteira() {
        QCOMPARE(NaTela(*janela), Imagem(*janela));
        const int cameras[][3] = {{1500, 1500, 1500},
                                  {1000, 500, 2000},
                                  {800, -600, 1200},
                                  {-1000, 0, 2500},
                                  {200, 150, 100}};
        for (const auto& c : cameras) {
            Camera(*janela, c[0], c[1], c[2]);
            QCOMPARE(NaTela(*janela), Imagem(*janela));
        }
        const TPixel p = PixelMarcador(*janela, 2, 3);
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(p));
        QVERIFY(janela->Cena.Selecionado);
        QCOMPARE(NaTela(*janela), Imagem(*janela));
        janela->PtControleY->setText("150");
        QTest::mouseClick(janela->SpBtSel, Qt::LeftButton);
        QCOMPARE(NaTela(*janela), Imagem(*janela));
    }

    // The same camera again changes no text; a new one changes only what differs; text typed
    // over a value is replaced as before.
    void inspetorSoMudaOQueMudou() {
        TInspetor& in = *janela->Inspetor;
        QSignalSpy camX(in.CamX, &QLineEdit::textChanged), camY(in.CamY, &QLineEdit::textChanged);
        QSignalSpy final(in.FMatrizGrid, &QTableWidget::itemChanged);
        QSignalSpy t(in.MatrizTGrid, &QTableWidget::itemChanged);
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QCOMPARE(camX.count(), 0);
        QCOMPARE(final.count(), 0);
        QCOMPARE(in.CamX->text(), "1500");

        janela->TrackBarX->setValue(999);
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QCOMPARE(camX.count(), 1);
        QCOMPARE(camY.count(), 0);
        QCOMPARE(in.CamX->text(), "999");
        QCOMPARE(in.MatrizTGrid->Celula(3, 0), "-999");
        QSet<QTableWidgetItem*> celulas;  // only the translation's x changed
        for (const QList<QVariant>& sinal : t) celulas << sinal[0].value<QTableWidgetItem*>();
        QCOMPARE(celulas.size(), 1);
        QCOMPARE(*celulas.begin(), in.MatrizTGrid->item(0, 3));
        QVERIFY(final.count() > 0);

        in.CamX->setFocus();
        QTest::keyClicks(in.CamX, "77");
        QVERIFY(in.CamX->text() != "999");
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QCOMPARE(in.CamX->text(), "999");
        QCOMPARE(in.CamX->cursorPosition(), 0);
        QVERIFY(!in.CamX->isModified());

        // A text put there by other means is replaced too.
        in.CamY->setText("x");
        in.nNormal->setText("y");
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QCOMPARE(in.CamY->text(), "1500");
        QCOMPARE(in.nNormal->text(), "1");
    }

  private:
    std::unique_ptr<TPrincipal> janela;
    TGravadorErros errosVistos;
};

QTEST_MAIN(TesteAtualizacao)
#include "atualizacao_test.moc"
