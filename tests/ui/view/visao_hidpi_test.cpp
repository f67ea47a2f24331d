// Under QT_SCALE_FACTOR=2 (see the test's environment): the window opens within its screen,
// the view image is made in device pixels with their ratio, drawn at k = 2, shown pixel for
// pixel, and presses and the point sheet speak the view's own pixels.
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <cmath>

#include "render/scene/desenho_cena.h"
#include "render/tela.h"
#include "tests/ui/janela_teste.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/visao_widget.h"

namespace {

// The mapping written out with k = zoom × 2.
TPixel Mapeado(const TPrincipal& j, int i, int k) {
    const TTamanho t = j.TamanhoVisao();
    const TPonto& p = j.Cena.RedeProjetada(i, k);
    const auto r = [&](double v) {
        return static_cast<std::int64_t>(std::nearbyint(static_cast<long double>(t.Escala) * v));
    };
    return {r(p.x) + t.Largura / 2, t.Altura / 2 - r(p.y)};
}

// The view pixel a press on the marker's image pixel is reported at.
QPoint NoControle(const TPrincipal& j, int i, int k) {
    return Ponto(PixelDoControle(Mapeado(j, i, k), j.TamanhoVisao()));
}

// The 2 × 2 blocks of device pixels that are not one colour: none in a picture drawn at half
// the size and doubled.
int Misturados(const QImage& img) {
    int n = 0;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb a = img.pixel(x, y);
            n += a != img.pixel(x + 1, y) || a != img.pixel(x, y + 1) ||
                 a != img.pixel(x + 1, y + 1);
        }
    return n;
}

}  // namespace

class TesteVisaoHiDpi : public QObject {
    Q_OBJECT

  private slots:
    void init() { janela = JanelaMostrada(); }
    void cleanup() {
        janela->Ampliacao->AmpliacaoClick(100);
        janela.reset();
    }

    // 1600 × 1000 device pixels are 800 × 500 here: the designed window does not fit, so it
    // opens as large as fits, its title and menu on the screen, and the view follows.
    void abreDentroDaTela() {
        TPrincipal& j = *janela;
        QCOMPARE(j.devicePixelRatioF(), 2.0);
        const QRect livre = j.screen()->availableGeometry();
        QCOMPARE(livre.size(), QSize(800, 500));
        QTRY_VERIFY(livre.contains(j.frameGeometry()));
        QVERIFY(j.height() < 545);
        QTRY_COMPARE(j.Tela().Imagem().size(), 2 * j.Visao->size());
    }

    void imagemEmPixelsDoDispositivo_data() {
        QTest::addColumn<int>("percentual");
        QTest::newRow("100%") << 100;
        QTest::newRow("150%") << 150;
    }

    // The outside view is drawn in device pixels too: its image is twice its size, at ratio 2,
    // and not a doubled picture.
    void vistaExternaNitida() {
        TPrincipal& j = *janela;
        j.Doca->VistaExterna1->trigger();
        const QWidget* v = j.Doca->VistaExterna->Visao;
        QTRY_VERIFY(v->isVisible() && j.Doca->VistaExterna->Visao->Imagem());
        QTRY_COMPARE(j.Doca->VistaExterna->Visao->Imagem()->size(), 2 * v->size());
        const QImage& img = *j.Doca->VistaExterna->Visao->Imagem();
        QCOMPARE(img.devicePixelRatio(), 2.0);
        const int misturados = Misturados(img);
        QVERIFY2(misturados > 100, qPrintable(QString::number(misturados)));
        // and shown one to one
        const QImage tela =
            const_cast<QWidget*>(v)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(tela.size(), img.size());
        QVERIFY(tela == img.convertToFormat(QImage::Format_RGB32));
        // the window's own buffer too, after steps that paint only what changed
        for (const int x : {1000, -700}) {
            j.TrackBarX->setValue(x);
            QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
            QTest::qWait(30);
            QCOMPARE(DiferencaNaTelaExterna(j), QString());
        }
    }

    void imagemEmPixelsDoDispositivo() {
        QFETCH(int, percentual);
        TPrincipal& j = *janela;
        QTRY_COMPARE(j.Tela().Imagem().size(), 2 * j.Visao->size());
        j.Ampliacao->AmpliacaoClick(percentual);
        j.TrackBarZ->setValue(1200);
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        const QImage& img = j.Tela().Imagem();
        QCOMPARE(img.size(), 2 * j.Visao->size());
        QCOMPARE(img.devicePixelRatio(), 2.0);
        QCOMPARE(j.TamanhoVisao().Escala, 2.0 * percentual / 100);
        QCOMPARE(j.Tela().LarguraLinha(), percentual == 100 ? 2 : 3);

        // the picture is the drawing at k, in device pixels: not a doubled one
        TCena c = j.Cena;
        CanvasRaster fresca(img.width(), img.height());
        fresca.DefineLarguraLinha(LarguraLinha(j.TamanhoVisao()));
        DesenhaCamera(c, fresca, j.TamanhoVisao(), [](TVetor, TVetor) {});
        QVERIFY(fresca.Imagem() == img);
        const int misturados = Misturados(img);
        QVERIFY2(misturados > 200, qPrintable(QString::number(misturados)));

        // the view shows the image's pixels one to one
        const QImage tela = j.Visao->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(tela.size(), img.size());
        QVERIFY(tela == img.convertToFormat(QImage::Format_RGB32));

        // markers at the mapping; a press where the view reports them selects them
        int vistos = 0;
        for (int i = 1; i <= 4; ++i)
            for (int k = 1; k <= 4; ++k) {
                const TPixel s = Mapeado(j, i, k);
                QCOMPARE(s.x, PixelMarcador(j, i, k).x);
                const QPoint p = NoControle(j, i, k);
                if (!j.Visao->rect().adjusted(4, 4, -4, -4).contains(p)) continue;
                ++vistos;
                QCOMPARE(img.pixel(Ponto(s)), qRgb(255, 0, 0));
                QTest::mouseClick(j.Visao, Qt::LeftButton, {}, p);
                QVERIFY(j.Cena.Selecionado && j.Cena.SelI == i && j.Cena.SelJ == k);
            }
        QVERIFY(vistos >= 8);

        // the point sheet: the pixel in the view's own pixels, as the press reported it
        j.Camera1Click();
        QTRY_VERIFY(j.FolhaPonto->Pixel);
        QTRY_COMPARE(j.Tela().Imagem().size(), 2 * j.Visao->size());
        const QPoint p = NoControle(j, j.Cena.SelI, j.Cena.SelJ);
        QTest::mouseClick(j.Visao, Qt::LeftButton, {}, p);
        QCOMPARE(j.FolhaPonto->Pixel->text(), QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()));
    }

  private:
    std::unique_ptr<TPrincipal> janela;
};

QTEST_MAIN(TesteVisaoHiDpi)
#include "visao_hidpi_test.moc"
