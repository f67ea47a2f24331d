// The outside view by hand: the camera dragged on its marker moves the bars (whole numbers,
// in their range), the main view follows as "Camera" draws it (live or at the release), and
// Esc puts it all back; the wheel zooms about the pointer and a middle drag pans.
#include "ui/outside/arrasto_camera.h"

#include <QAction>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>

#include "render/outside/vista_orbita.h"
#include "render/projecao.h"
#include "tests/ui/janela_teste.h"
#include "ui/outside/vista_externa.h"

namespace {

void Envia(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton botao, Qt::MouseButtons botoes,
           Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    QMouseEvent e(tipo, QPointF(p), QPointF(w->mapToGlobal(p)), botao, botoes, teclas);
    QApplication::sendEvent(w, &e);
}

std::array<int, 3> Barras(const TPrincipal& j) {
    return {j.TrackBarX->value(), j.TrackBarY->value(), j.TrackBarZ->value()};
}

// Where the outside view draws the main camera's marker, in the view's own pixels.
QPoint Marcador(const TPrincipal& j) {
    const TVisaoExterna* v = j.Doca->VistaExterna->Visao;
    const TTamanho t = v->Tamanho();
    const auto p = PixelColocado(j.Doca->VistaExterna->Camera().Posicao,
                                 MatrizOrbita(v->Orbita(), t), t, j.Cena.PerspectivaTotal);
    return p ? Ponto(PixelDoControle(*p, t)) : QPoint(-1000, -1000);
}

int Distancia(QPoint a, QPoint b) {
    return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
}

}  // namespace

class TesteArrastoCamera : public QObject {
    Q_OBJECT

    std::unique_ptr<TPrincipal> janela;
    TVisaoExterna* v = nullptr;

  private slots:
    void init() {
        EsqueceLugarVistaExterna();
        janela = JanelaMostrada();
        janela->Doca->VistaExterna1->trigger();
        auto* doca = janela->findChild<QDockWidget*>("VistaExterna");
        QVERIFY(QTest::qWaitForWindowExposed(doca));
        // the window settled around the dock: at its wanted width, or on a short screen (the
        // HiDPI run's) at the room it shares, which a second brings
        QElapsedTimer espera;
        espera.start();
        while (!doca->isFloating() &&
               doca->width() < janela->Doca->VistaExterna->LarguraDesejada() - 20 &&
               espera.elapsed() < 1000)
            QTest::qWait(20);
        QApplication::processEvents();
        v = janela->Doca->VistaExterna->Visao;
        QVERIFY(v->width() > 100);
    }
    void cleanup() { janela.reset(); }

    // Live off: the bars and the marker follow the hand, the main view waits for the release.
    void arrastaESolta() {
        TPrincipal& j = *janela;
        const QImage antes = Imagem(j);
        const QPoint m = Marcador(j);
        const std::array<int, 3> inicio = Barras(j);
        Envia(v, QEvent::MouseButtonPress, m, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(j.ArrastoCamera->Ativo());
        const QPoint para = m + QPoint(30, -20);
        Envia(v, QEvent::MouseMove, para, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
        const std::array<int, 3> movidas = Barras(j);
        QVERIFY(movidas != inicio);
        // the marker is under the hand, to the bars' whole numbers
        QVERIFY2(Distancia(Marcador(j), para) <= 3,
                 qPrintable(QString("%1,%2").arg(Marcador(j).x()).arg(Marcador(j).y())));
        QCOMPARE(Imagem(j), antes);
        QCOMPARE(j.AoVivo->Redesenhos(), 0);
        // the orbit did not turn
        QCOMPARE(v->Orbita().Azimute, TOrbita{}.Azimute);
        Envia(v, QEvent::MouseButtonRelease, para, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!j.ArrastoCamera->Ativo());
        QVERIFY(Imagem(j) != antes);
        for (int k = 0; k < 3; ++k) QCOMPARE(j.Cena.PosCamera[k + 1], double(movidas[k]));
        QCOMPARE(Barras(j), movidas);
    }

    // Far beyond the bars' ends: held to their range.
    void presoAoIntervalo() {
        TPrincipal& j = *janela;
        const QPoint m = Marcador(j);
        Envia(v, QEvent::MouseButtonPress, m, Qt::LeftButton, Qt::LeftButton);
        for (const QPoint longe : {QPoint(5000, -4000), QPoint(-6000, 7000)}) {
            Envia(v, QEvent::MouseMove, m + longe, Qt::NoButton, Qt::LeftButton);
            bool noLimite = false;
            for (QSlider* b : {j.TrackBarX, j.TrackBarY, j.TrackBarZ}) {
                QVERIFY(b->value() >= -1000 && b->value() <= 2500);
                noLimite = noLimite || b->value() == -1000 || b->value() == 2500;
            }
            QVERIFY(noLimite);
        }
        Envia(v, QEvent::MouseButtonRelease, m, Qt::LeftButton, Qt::NoButton);
    }

    // Esc during the drag: the bars, the marker and the picture as before; live on, the
    // main view follows each step and comes back too.
    void escVolta_data() {
        QTest::addColumn<bool>("aoVivo");
        QTest::newRow("ao soltar") << false;
        QTest::newRow("ao vivo") << true;
    }
    void escVolta() {
        QFETCH(bool, aoVivo);
        TPrincipal& j = *janela;
        if (aoVivo) j.AoVivo->AtualizarAoMover1->trigger();
        // the camera where the bars are
        j.TrackBarX->setValue(1200);
        j.TrackBarY->setValue(900);
        j.TrackBarZ->setValue(1400);
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        QApplication::processEvents();
        const QImage antes = Imagem(j);
        const QImage externa = v->Imagem()->copy();
        const std::array<int, 3> inicio = Barras(j);
        const QPoint m = Marcador(j);
        v->setFocus();
        Envia(v, QEvent::MouseButtonPress, m, Qt::LeftButton, Qt::LeftButton);
        Envia(v, QEvent::MouseMove, m + QPoint(-40, 25), Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(Barras(j) != inicio);
        if (aoVivo) {
            QVERIFY(j.AoVivo->Redesenhos() > 0);
            QVERIFY(Imagem(j) != antes);
        }
        QTest::keyClick(v, Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!j.ArrastoCamera->Ativo());
        QCOMPARE(Barras(j), inicio);
        QCOMPARE(Marcador(j), m);
        QCOMPARE(Imagem(j), antes);
        QCOMPARE(v->Imagem()->copy(), externa);
        // the release after Esc changes nothing
        Envia(v, QEvent::MouseButtonRelease, m, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(Imagem(j), antes);
    }

    // At start-up the bars stand at 1000 and the camera at 1500: Esc gives back both.
    void escAntesDeMoverAsBarras() {
        TPrincipal& j = *janela;
        const QPoint m = Marcador(j);
        Envia(v, QEvent::MouseButtonPress, m, Qt::LeftButton, Qt::LeftButton);
        Envia(v, QEvent::MouseMove, m + QPoint(20, 20), Qt::NoButton, Qt::LeftButton);
        v->setFocus();
        QTest::keyClick(v, Qt::Key_Escape);
        QCOMPARE(Barras(j), (std::array<int, 3>{1000, 1000, 1000}));
        for (int k = 1; k <= 3; ++k) QCOMPARE(j.Cena.PosCamera[k], 1500.0);
        QCOMPARE(j.StatusPanels[0]->text(), "X: 1500");
    }

    // The wheel about the pointer: the marker under it stays; a middle drag carries the view.
    void rodaEDesloca() {
        TPrincipal& j = *janela;
        const QPoint m = Marcador(j);
        const double distancia = v->Orbita().Distancia;
        QWheelEvent e(QPointF(m), QPointF(v->mapToGlobal(m)), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(v, &e);
        QCOMPARE(v->Orbita().Distancia, distancia * 0.9);
        QVERIFY2(Distancia(Marcador(j), m) <= 1,
                 qPrintable(QString("%1,%2").arg(Marcador(j).x()).arg(Marcador(j).y())));
        const QPoint antes = Marcador(j);
        const QPoint de(40, 200), para(75, 180);
        Envia(v, QEvent::MouseButtonPress, de, Qt::MiddleButton, Qt::MiddleButton);
        Envia(v, QEvent::MouseMove, para, Qt::NoButton, Qt::MiddleButton);
        Envia(v, QEvent::MouseButtonRelease, para, Qt::MiddleButton, Qt::NoButton);
        QVERIFY(Distancia(Marcador(j), antes + (para - de)) <= 1);
        // and Shift + left drag the same, without turning
        const double azimute = v->Orbita().Azimute;
        Envia(v, QEvent::MouseButtonPress, para, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
        Envia(v, QEvent::MouseMove, de, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
        Envia(v, QEvent::MouseButtonRelease, de, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
        QCOMPARE(v->Orbita().Azimute, azimute);
        QVERIFY(Distancia(Marcador(j), antes) <= 1);
    }
};

QTEST_MAIN(TesteArrastoCamera)
#include "arrasto_camera_test.moc"
