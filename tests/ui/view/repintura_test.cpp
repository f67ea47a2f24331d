// The view on the screen shows the image after every repaint: the synchronous ones of the
// floor and the paint that follows a command copy only what changed, and must not miss any.
#include <QBackingStore>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>

#include "tests/ui/janela_teste.h"
#include "ui/view/visao_widget.h"

namespace {

// The first pixel where the window's buffer differs from the view's image, or "".
QString DiferencaNaTela(TPrincipal& j) {
    return DiferencaNaTela(*j.Visao, j.Visao->Canto(), j.Tela().Imagem());
}

}  // namespace

class TesteRepintura : public QObject {
    Q_OBJECT

    std::unique_ptr<TPrincipal> janela;
    QStringList falhas;
    int repinturas = 0;

    // Every synchronous repaint is checked as it happens.
    void ConfereCadaRepintura() {
        auto& tela = const_cast<CanvasRaster&>(janela->Tela());
        tela.DefineRepinturaParcial([this](const QRegion& r) {
            janela->Visao->RepintaImagem(r);
            ++repinturas;
            const QString d = DiferencaNaTela(*janela);
            if (!d.isEmpty()) falhas << QString("repaint %1 %2").arg(repinturas).arg(d);
        });
    }

    void Confere(const QString& quando) {
        QApplication::processEvents();
        const QString d = DiferencaNaTela(*janela);
        if (!d.isEmpty()) falhas << quando + " " + d;
    }

    void Camera() {
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        Confere("after Camera");
    }

  private slots:
    void init() {
        janela = JanelaMostrada();
        falhas.clear();
        repinturas = 0;
        ConfereCadaRepintura();
    }
    void cleanup() { janela.reset(); }

    void telaComoAImagem_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("z");
        QTest::newRow("padrao") << 1500 << 1500 << 1500;
        QTest::newRow("perto") << 400 << 300 << 200;
        QTest::newRow("y_negativo") << 900 << -700 << 1200;
        QTest::newRow("longe") << 2500 << 2500 << -1000;
    }

    // From the default picture to another camera, and back: the clear leaves nothing of the
    // old picture on the screen and every line of the new one reaches it.
    void telaComoAImagem() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, z);
        Camera();
        janela->TrackBarX->setValue(x);
        janela->TrackBarY->setValue(y);
        janela->TrackBarZ->setValue(z);
        Camera();
        janela->TrackBarX->setValue(1500);
        janela->TrackBarY->setValue(1500);
        janela->TrackBarZ->setValue(1500);
        Camera();
        QCOMPARE(falhas.join('\n'), QString());
        QCOMPARE(repinturas, 3 * 8);
    }

    // A point selected and moved far off: the marker and the mesh change between commands.
    void pontoEditado() {
        Camera();
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 2, 3)));
        QVERIFY(janela->Cena.Selecionado);
        Confere("after the click");
        janela->PtControleX->setText("-900");
        janela->PtControleY->setText("700");
        QTest::mouseClick(janela->SpBtSel, Qt::LeftButton);
        Confere("after Setar");
        Camera();
        QCOMPARE(falhas.join('\n'), QString());
        QVERIFY(repinturas >= 2 * 8);
    }
};

QTEST_MAIN(TesteRepintura)
#include "repintura_test.moc"
