// The window at start-up, the camera controls, the "Camera" command and the menu.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "render/canvas/canvas_raster.h"
#include "render/scene/grade.h"
#include "render/scene/marcadores.h"
#include "render/scene/piso.h"
#include "tests/ui/janela_teste.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"

namespace {

// At start-up the scene's CorFrente equals AzulFrente and its CorFundo equals Prata, and
// desenhoInicial checks both. The pixel tests can therefore tell marker, mesh and floor apart by
// exact colour.
constexpr TCor Vermelha = RGB(255, 0, 0), AzulFrente = RGB(0, 0, 255), Preta = 0;
constexpr TCor Prata = RGB(192, 192, 192), Branca = RGB(255, 255, 255);

// Flattens a 4 × 4 grid into one string, cells joined by " | " and rows by " / ", so one
// comparison covers a whole matrix. Celula takes the column first and the row second: the -1500
// entries of T come out last in their rows.
QString Linhas(const TGradeTexto* g) {
    QStringList linhas;
    for (int l = 0; l < 4; ++l) {
        QStringList c;
        for (int k = 0; k < 4; ++k) c << g->Celula(k, l);
        linhas << c.join(" | ");
    }
    return linhas.join(" / ");
}

void Clica(QToolButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
}

// Moves the three bars as a user would and presses "Camera".
void Camera(TPrincipal& j, int x, int y, int z) {
    // A slider reports a change only when its value differs, so a bar already at the wanted number
    // leaves the scene's coordinate as it was. At start the bars stand at 1000 while the camera is
    // at 1500, hence asking for 1000 needs another value first.
    j.TrackBarX->setValue(x);
    j.TrackBarY->setValue(y);
    j.TrackBarZ->setValue(z);
    Clica(j.SpeedButton1);
}

}  // namespace

// Checks the window as first shown, before a bar or the button is used. init and cleanup run
// around each test slot, so each one starts from a new window.
class TesteInicio : public QObject {
    Q_OBJECT

  private slots:
    void init() { janela = JanelaMostrada(); }
    void cleanup() { janela.reset(); }

    void statusEBarras() {
        // The bars and the camera disagree on purpose here: the labels show the scene's 1500, the
        // sliders 1000. They meet only once a bar is moved.
        const QLabel* const* p = janela->StatusPanels;
        QCOMPARE(p[0]->text(), "X: 1500");
        QCOMPARE(p[1]->text(), "Y: 1500");
        QCOMPARE(p[2]->text(), "Z: 1500");
        QCOMPARE(p[3]->text(), "");
        for (QSlider* b : {janela->TrackBarX, janela->TrackBarY, janela->TrackBarZ})
            QCOMPARE(b->value(), 1000);
        // The position is indexed from 1: [1] is X, [2] is Y and [3] is Z.
        QCOMPARE(janela->Cena.PosCamera[1], 1500.0);
        // The application has a focus widget only while one of its windows is active, which a test
        // platform may not grant. The window's own focusWidget() still names the bar that would
        // get the focus.
        QVERIFY(QApplication::focusWidget() == janela->TrackBarY ||
                janela->focusWidget() == janela->TrackBarY);
        QVERIFY(janela->Panel2->isHidden());
        QVERIFY(!janela->Camera1->isChecked());
        // The list is not cleared between the slots of this class, so a box raised by an earlier
        // slot would show up here too.
        QVERIFY(errosVistos.caixas.isEmpty());
    }

    void inspetorPreenchido() {
        const TInspetor& in = *janela->Inspetor;
        // The camera at (1500; 1500; 1500) looks at the origin, so n is that vector over its
        // length: 1500 / (1500 · √3) = 1 / √3.
        const QString n = "0,577350269189626";
        const QStringList esperado = {"1500",
                                      "1500",
                                      "1500",
                                      "0",
                                      "0",
                                      "0",
                                      n,
                                      n,
                                      n,
                                      "-0,408248290463863",
                                      "0,816496580927726",
                                      "-0,408248290463863",
                                      "0,707106781186548",
                                      "0",
                                      "-0,707106781186548"};
        // Compared with esperado by index, so both lists must keep the same order and length:
        // camera, view point, n, v, u.
        const QList<QLineEdit*> campos = {in.CamX,   in.CamY, in.CamZ, in.PontoX, in.PontoY,
                                          in.PontoZ, in.nX,   in.nY,   in.nZ,     in.vX,
                                          in.vY,     in.vZ,   in.uX,   in.uY,     in.uZ};
        for (int i = 0; i < campos.size(); ++i) QCOMPARE(campos[i]->text(), esperado[i]);
        for (QLabel* l : {in.nNormal, in.vNormal, in.uNormal}) QCOMPARE(l->text(), "1");
        // The distance from the camera to the view point: 1500 · √3.
        QCOMPARE(in.LDistancia->text(), "2598,07621135332");
        QCOMPARE(Linhas(in.MatrizTGrid),
                 "1 | 0 | 0 | -1500 / 0 | 1 | 0 | -1500 / 0 | 0 | 1 | -1500 / 0 | 0 | 0 | 1");
        const QString r1 = "0,707106781186548 | 0 | -0,707106781186548 | 0";
        const QString r2 = "-0,408248290463863 | 0,816496580927726 | -0,408248290463863 | 0";
        const QString r3 = n + " | " + n + " | " + n;
        QCOMPARE(Linhas(in.MatrizRGrid), r1 + " / " + r2 + " / " + r3 + " | 0 / 0 | 0 | 0 | 1");
        // R · T differs from R in its last column, which holds minus the products of the axes with
        // the camera position. For u and v they cancel out to 0; for n the result is minus the
        // distance.
        QCOMPARE(Linhas(in.MatrizGrid),
                 r1 + " / " + r2 + " / " + r3 + " | -2598,07621135332 / 0 | 0 | 0 | 1");
        QCOMPARE(
            Linhas(in.PMatrizGrid),
            "1 | 0 | 0 | 0 / 0 | 1 | 0 | 0 / 0 | 0 | 1 | 0 / 0 | 0 | -0,00038490017945975 | 0");
        // The last row of P · R · T is n times -1/2598,07…, that is -1500 / 6750000 for each
        // coordinate. Its last cell is the product of the two negative numbers, -2598,07… and
        // -0,00038…, which gives 1.
        const QString f4 = "-0,000222222222222222";
        QCOMPARE(Linhas(in.FMatrizGrid), r1 + " / " + r2 + " / " + r3 + " | -2598,07621135332 / " +
                                             f4 + " | " + f4 + " | " + f4 + " | 1");
    }

    // Markers first, then the mesh over them: every disc keeps some red, and where the
    // mesh runs through a marker's pixel the mesh colour is on top.
    void desenhoInicial() {
        const QImage img = Imagem(*janela);
        QCOMPARE(img.size(), QSize(708, 400));
        // The control net is 4 × 4 and its indices start at 1.
        for (int i = 1; i <= 4; ++i) {
            for (int k = 1; k <= 4; ++k) {
                const TPixel c = PixelMarcador(*janela, i, k);
                int vermelhos = 0;
                // Scans the 4 × 4 pixels from -2 to +1 around the marker's centre. One red pixel
                // is enough, because the mesh may cover the others.
                for (int dy = -2; dy < 2; ++dy)
                    for (int dx = -2; dx < 2; ++dx)
                        vermelhos += CorEm(*janela, {c.x + dx, c.y + dy}) == Vermelha;
                QVERIFY2(vermelhos > 0, qPrintable(QString("marker %1,%2").arg(i).arg(k)));
                const TCor centro = CorEm(*janela, c);
                QVERIFY(centro == Vermelha || centro == AzulFrente);
            }
        }
        // A Bézier surface passes through its corner control points, so the mesh covers the centre
        // of this marker.
        QCOMPARE(CorEm(*janela, PixelMarcador(*janela, 1, 1)), AzulFrente);
        QCOMPARE(CorEm(*janela, PixelMundo(*janela, 110, 50, 150)), AzulFrente);
        // the first floor frame is black, not the silver of the background swatch
        QCOMPARE(CorEm(*janela, PixelPiso(*janela, 200, 200)), Preta);
        QCOMPARE(CorEm(*janela, PixelPiso(*janela, -200, -200)), Preta);
        QCOMPARE(janela->Cena.CorFundo, Prata);
        QCOMPARE(janela->Cena.CorFrente, AzulFrente);
    }

    // Only the first showing runs the activation: the net keeps its edits afterwards.
    void ativacaoUmaVez() {
        // The edit goes in through Documento and is read back through Cena. A second run of the
        // start-up code would replace the 7.
        janela->Documento.Calculo().RedeControle(1, 1).x = 7;
        QEvent ativa(QEvent::WindowActivate);
        // Sent straight to the window, so the handler runs whether or not the platform activates
        // it. Hiding and showing then takes the ordinary route as well.
        QApplication::sendEvent(janela.get(), &ativa);
        janela->hide();
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        QApplication::processEvents();
        QCOMPARE(janela->Cena.RedeControle(1, 1).x, 7.0);
    }

  private:
    // Declared before janela, so it is built first and destroyed last, and outlives the window.
    TGravadorErros errosVistos;
    std::unique_ptr<TPrincipal> janela;
};

// Checks what the bars, the "Camera" button and the inspector command change, and what they must
// leave alone. Most slots compare the picture or the inspector before and after an action.
class TesteCamera : public QObject {
    Q_OBJECT

  private slots:
    void init() { janela = JanelaMostrada(); }
    // cameraNoPontoDeVisao leaves a recorded box behind, while other slots expect an empty list,
    // so the list is emptied after each slot and data row.
    void cleanup() {
        janela.reset();
        erros.caixas.clear();
    }

    void barrasSoMudamStatus() {
        const QImage antes = Imagem(*janela);
        // Left takes one step, 1000 to 999, and Page Up a page of two, 999 to 1001.
        QTest::keyClick(janela->TrackBarY, Qt::Key_Left);
        QCOMPARE(janela->TrackBarY->value(), 999);
        QTest::keyClick(janela->TrackBarY, Qt::Key_PageUp);
        QCOMPARE(janela->TrackBarY->value(), 1001);
        QCOMPARE(janela->StatusPanels[1]->text(), "Y: 1001");
        // The scene takes the new coordinate at once, while the inspector and the picture keep the
        // last computation until the button is pressed.
        QCOMPARE(janela->Cena.PosCamera[2], 1001.0);
        janela->TrackBarX->setValue(-1000);
        janela->TrackBarZ->setValue(2500);
        QCOMPARE(janela->StatusPanels[0]->text(), "X: -1000");
        QCOMPARE(janela->StatusPanels[2]->text(), "Z: 2500");
        QCOMPARE(janela->Inspetor->CamY->text(), "1500");
        QCOMPARE(Imagem(*janela), antes);
    }

    void cliqueNoCanal() {
        janela->TrackBarX->setValue(-1000);
        // A click near the right end of the groove must move the bar by one page of two, -1000 to
        // -998, and not jump to the place clicked.
        QTest::mouseClick(janela->TrackBarX, Qt::LeftButton, {},
                          QPoint(janela->TrackBarX->width() - 3, janela->TrackBarX->height() / 2));
        QCOMPARE(janela->TrackBarX->value(), -998);
    }

    void cameraRedesenha() {
        const QImage antes = Imagem(*janela);
        janela->TrackBarX->setValue(999);  // the bar starts at 1000: a change is needed
        Camera(*janela, 1000, 500, 2000);
        QVERIFY(erros.caixas.isEmpty());
        const TInspetor& in = *janela->Inspetor;
        QCOMPARE(in.CamX->text(), "1000");
        // 1000 / √(1000² + 500² + 2000²) = 1000 / √5250000.
        QCOMPARE(in.nX->text(), "0,436435780471985");
        // Column 1 of row 3 is the Y term of the perspective row: -500 / 5250000.
        QCOMPARE(in.FMatrizGrid->Celula(1, 3), "-9,52380952380952E-5");
        QVERIFY(Imagem(*janela) != antes);
        // the floor now comes in the background colour
        QCOMPARE(CorEm(*janela, PixelPiso(*janela, 200, 200)), Prata);
        const QImage depois = Imagem(*janela);
        // A second press with the same camera must give the same picture, pixel for pixel.
        Clica(janela->SpeedButton1);
        QCOMPARE(Imagem(*janela), depois);
    }

    // The last drawer leaves its pen: the markers leave CorFrente, the floor CorFundo.
    void ordemDoPintor_data() {
        // The rows sit on both sides of the floor plane and on it. Height 0 goes with the heights
        // below: the floor is drawn last.
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("pisoPorUltimo");
        QTest::newRow("acima") << 1 << false;
        QTest::newRow("no plano") << 0 << true;
        QTest::newRow("abaixo") << -1 << true;
    }
    void ordemDoPintor() {
        QFETCH(int, y);
        QFETCH(bool, pisoPorUltimo);
        Camera(*janela, 1500, y, 1500);
        QVERIFY(erros.caixas.isEmpty());
        // The pen colour left on the canvas tells who drew last, without reading a pixel.
        QCOMPARE(janela->Tela().CorCaneta(),
                 pisoPorUltimo ? janela->Cena.CorFundo : janela->Cena.CorFrente);
        // The markers' red brush must still be set even when the floor is drawn after them.
        QCOMPARE(janela->Tela().CorPincel(), Vermelha);
    }

    // Where floor and surface cross, the one drawn later shows. The net is laid flat on
    // the floor so that the two cross even when seen edge-on.
    void sobreposicao_data() { ordemDoPintor_data(); }
    void sobreposicao() {
        QFETCH(int, y);
        QFETCH(bool, pisoPorUltimo);
        for (auto& linha : janela->Documento.Calculo().RedeControle.P)
            for (TPonto& p : linha) p.y = 0;
        Camera(*janela, 1500, y, 1500);
        // Floor and surface are drawn apart, each on its own canvas of the view's size, to learn
        // which pixels each one paints. The window's picture is then compared at the pixels they
        // share.
        CanvasRaster piso(708, 400), resto(708, 400);
        // Copied after the button press, so that both canvases use the camera of the picture on
        // screen.
        TCena c = janela->Cena;
        const TTamanho t = janela->TamanhoVisao();
        DesenharSuperficie(c, piso, t);
        SuperBezier(c, resto, t);
        DesenhaControle(resto, t, c, c.RedeProjetada);
        int comuns = 0;
        for (int py = 0; py < 400; ++py) {
            for (int px = 0; px < 708; ++px) {
                const QColor a = piso.Imagem().pixelColor(px, py);
                const QColor b = resto.Imagem().pixelColor(px, py);
                // White counts as unpainted, so a pixel is compared only where both canvases have
                // drawn.
                if (a == Qt::white || b == Qt::white) continue;
                ++comuns;
                const QColor visto = janela->Tela().Imagem().pixelColor(px, py);
                QCOMPARE(visto, pisoPorUltimo ? a : b);
            }
        }
        // Without a shared pixel the loop would compare nothing and the test would pass for no
        // reason.
        QVERIFY(comuns > 0);
    }

    void cameraNoPontoDeVisao_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("nX");
        // With the camera on the view point n has no length, so nX keeps the value of the previous
        // computation.
        QTest::newRow("origem") << 0 << 0 << 0 << "0,577350269189626";
        // Looking straight down, n is (0; 1; 0) and gets shown, but it is parallel to the up
        // direction and v has no length. The failure comes one step later than at the origin.
        QTest::newRow("acima") << 0 << 1500 << 0 << "0";
    }
    void cameraNoPontoDeVisao() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, z);
        QFETCH(QString, nX);
        const QImage antes = Imagem(*janela);
        Camera(*janela, x, y, z);
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(erros.caixas[0].first, QString::fromUtf8("Mavo 3D - Curvas Bézier"));
        QCOMPARE(erros.caixas[0].second, "Invalid floating point operation.");
        QCOMPARE(Imagem(*janela), antes);
        // The inspector is left partly updated: the camera fields show the new position, n depends
        // on how far the computation got, and the distance stays the old one in both rows.
        QCOMPARE(janela->Inspetor->CamY->text(), QString::number(y));
        QCOMPARE(janela->Inspetor->nX->text(), nX);
        QCOMPARE(janela->Inspetor->LDistancia->text(), "2598,07621135332");
    }

    void inspetorAlterna() {
        const QImage antes = Imagem(*janela);
        const int largura = janela->Panel1->width();
        janela->Camera1->trigger();
        QApplication::processEvents();
        QVERIFY(janela->Panel2->isVisible());
        QVERIFY(janela->Camera1->isChecked());
        // The inspector takes its 133 pixels from Panel1; the view keeps its size, so the picture
        // needs no new computation.
        QCOMPARE(janela->Panel1->width(), largura - 133);
        QCOMPARE(janela->Panel2->geometry(), QRect(671, 0, 133, 526));
        QCOMPARE(janela->Visao->size(), QSize(708, 400));
        janela->Camera1->trigger();
        QApplication::processEvents();
        QVERIFY(janela->Panel2->isHidden());
        QVERIFY(!janela->Camera1->isChecked());
        QCOMPARE(janela->Panel1->width(), largura);
        QCOMPARE(Imagem(*janela), antes);
        QCOMPARE(janela->Cena.PosCamera[1], 1500.0);
    }

    void inspetorOcultoAtualizado() {
        janela->TrackBarX->setValue(700);
        Clica(janela->SpeedButton1);
        QCOMPARE(janela->Inspetor->CamX->text(), "700");
        // Calls the handler directly rather than through the action, and the panel must open all
        // the same. The 700 was written while the panel was hidden.
        janela->Camera1Click();
        QVERIFY(janela->Panel2->isVisible());
        QCOMPARE(janela->Inspetor->CamX->text(), "700");
    }

    // Last: it ends the event loop.
    void sairTerminaOPrograma() {
        // Queued so that it fires once exec() is running; a quit requested before the loop starts
        // would have no effect.
        QTimer::singleShot(0, janela.get(), [this] { janela->Sair1->trigger(); });
        // A guard against hanging: if the command does not end the loop within five seconds, exit
        // code 99 makes the comparison fail.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!janela->isVisible());
    }

  private:
    TGravadorErros erros;
    std::unique_ptr<TPrincipal> janela;
};

// The exit code is the sum of the failures of both classes, 0 when all pass. The application
// object must exist before any window, and camera is built after inicio has run, so its recorder
// is absent during the first suite.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int falhas = 0;
    TesteInicio inicio;
    falhas += QTest::qExec(&inicio, argc, argv);
    TesteCamera camera;
    falhas += QTest::qExec(&camera, argc, argv);
    return falhas;
}

#include "principal_test.moc"
