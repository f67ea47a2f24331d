// The camera typed on the "WC" sheet, the preset positions of "Exibir" > "Câmera", and the
// bars' read-out and long steps.
#include "ui/camera/camera_digitada.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <cmath>

#include "tests/ui/janela_teste.h"
#include "ui/inspetor/inspetor.h"

namespace {

void Camera(TPrincipal& j, int x, int y, int z) {
    j.TrackBarX->setValue(x);
    j.TrackBarY->setValue(y);
    j.TrackBarZ->setValue(z);
    QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
}

// Types the three boxes and presses Enter in the middle one.
void Digita(TPrincipal& j, const QString& x, const QString& y, const QString& z) {
    TInspetor& in = *j.Inspetor;
    in.CamX->setText(x);
    in.CamY->setText(y);
    in.CamZ->setText(z);
    in.CamY->setFocus();
    QTest::keyClick(in.CamY, Qt::Key_Return);
}

// What the user sees of the camera: bars, status panels, the scene's camera, the picture.
struct TEstado {
    int barras[3];
    QString status[3];
    double camera[3];
    QImage imagem;
    bool operator==(const TEstado&) const = default;
};

TEstado Estado(const TPrincipal& j) {
    return {{j.TrackBarX->value(), j.TrackBarY->value(), j.TrackBarZ->value()},
            {j.StatusPanels[0]->text(), j.StatusPanels[1]->text(), j.StatusPanels[2]->text()},
            {j.Cena.PosCamera[1], j.Cena.PosCamera[2], j.Cena.PosCamera[3]},
            Imagem(j)};
}

}  // namespace

class TesteCameraDigitada : public QObject {
    Q_OBJECT

    // The state a window reaches with the bars and "Camera" at (x, y, z).
    TEstado PelasBarras(int x, int y, int z) {
        auto outra = JanelaMostrada();
        Camera(*outra, x + 1, y + 1, z + 1);  // so that every bar moves
        Camera(*outra, x, y, z);
        return Estado(*outra);
    }

  private slots:
    void init() {
        janela = JanelaMostrada();
        janela->Camera1->trigger();
    }
    void cleanup() {
        janela.reset();
        erros.caixas.clear();
    }

    void boas_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("z");
        QTest::addColumn<int>("ex");
        QTest::addColumn<int>("ey");
        QTest::addColumn<int>("ez");
        QTest::newRow("abaixo") << "800"
                                << "-300"
                                << "1200" << 800 << -300 << 1200;
        QTest::newRow("sinais e espaços") << "+25"
                                          << " -1000 "
                                          << "2500" << 25 << -1000 << 2500;
        // the x bar starts at 1000 while the camera is at 1500: the camera follows all the same
        QTest::newRow("barra já lá") << "1000"
                                     << "1500"
                                     << "1500" << 1000 << 1500 << 1500;
    }

    // Enter moves the bars and redraws as "Camera" does.
    void boas() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, z);
        QFETCH(int, ex);
        QFETCH(int, ey);
        QFETCH(int, ez);
        Digita(*janela, x, y, z);
        QVERIFY(erros.caixas.isEmpty());
        const TEstado e = Estado(*janela);
        QCOMPARE(e.barras[0], ex);
        QCOMPARE(e.barras[1], ey);
        QCOMPARE(e.barras[2], ez);
        QCOMPARE(e.status[1], QString("Y: %1").arg(ey));
        QCOMPARE(e.camera[0], double(ex));
        QVERIFY(e == PelasBarras(ex, ey, ez));
        // the boxes show the camera again, as numbers
        QCOMPARE(janela->Inspetor->CamY->text(), QString::number(ey));
    }

    void ruins_data() {
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("vazia") << ""
                               << "Camera Y: the box is empty; type an integer from -1000 to 2500.";
        QTest::newRow("decimal") << "12,5"
                                 << "Camera Y: '12,5' is not an integer from -1000 to 2500.";
        QTest::newRow("acima") << "3000"
                               << "Camera Y: 3000 is outside the range -1000 to 2500.";
        QTest::newRow("abaixo") << "-1001"
                                << "Camera Y: -1001 is outside the range -1000 to 2500.";
        QTest::newRow("letras") << "abc"
                                << "Camera Y: 'abc' is not an integer from -1000 to 2500.";
        QTest::newRow("expoente") << "1E3"
                                  << "Camera Y: '1E3' is not an integer from -1000 to 2500.";
        QTest::newRow("enorme") << "99999999999999999999"
                                << "Camera Y: 99999999999999999999 is outside the range -1000 "
                                   "to 2500.";
    }

    // A bad text says what and where, and nothing moves.
    void ruins() {
        QFETCH(QString, y);
        QFETCH(QString, mensagem);
        Camera(*janela, 700, 800, 900);
        const TEstado antes = Estado(*janela);
        Digita(*janela, "100", y, "100");
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(erros.caixas[0].second, mensagem);
        QVERIFY(Estado(*janela) == antes);
        // the box shows the camera that stays, once the message is read
        QCOMPARE(janela->Inspetor->CamY->text(), QStringLiteral("800"));
        QCOMPARE(janela->Inspetor->CamX->text(), QStringLiteral("700"));
    }

    // A camera the pipeline cannot use fails as "Camera" does, with the bars moved.
    void naoCalculavel() {
        Camera(*janela, 700, 800, 900);
        const QImage imagem = Imagem(*janela);
        Digita(*janela, "0", "700", "0");
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(janela->TrackBarY->value(), 700);
        QCOMPARE(janela->TrackBarX->value(), 0);
        QCOMPARE(Imagem(*janela), imagem);
    }

    // The view point is always the origin: its boxes take no typing.
    void pontoDeVisaoSoLeitura() {
        TInspetor& in = *janela->Inspetor;
        for (QLineEdit* e : {in.PontoX, in.PontoY, in.PontoZ}) {
            QVERIFY(e->isReadOnly());
            e->setFocus();
            QTest::keyClicks(e, "99");
            QCOMPARE(e->text(), "0");
        }
    }

    void predefinidas_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("eixo");  // the axis the camera looks along, 1 to 3
        QTest::addColumn<int>("sinal");
        QTest::newRow("Padrão") << 0 << "CameraPadrao1" << 0 << 1;
        QTest::newRow("Frente") << 1 << "CameraFrente1" << 3 << 1;
        QTest::newRow("Lado") << 2 << "CameraLado1" << 1 << 1;
        QTest::newRow("Cima") << 3 << "CameraCima1" << 2 << 1;
        QTest::newRow("Baixo") << 4 << "CameraBaixo1" << 2 << -1;
    }

    // Each preset is a camera the pipeline can use, close to its axis, drawn as "Camera" does.
    void predefinidas() {
        QFETCH(int, indice);
        QFETCH(QString, nome);
        QFETCH(int, eixo);
        QFETCH(int, sinal);
        QAction* item = janela->CameraDigitada->CameraPredefinida1->findChild<QAction*>(nome);
        QVERIFY(item);
        QCOMPARE(janela->CameraDigitada->CameraPredefinida1->actions().indexOf(item), indice);
        Camera(*janela, 10, 20, 30);
        item->trigger();
        QVERIFY(erros.caixas.isEmpty());
        const std::array<int, 3> c = TCameraDigitada::Posicao(indice);
        QVERIFY(item->text().contains(QString("(%1, %2, %3)").arg(c[0]).arg(c[1]).arg(c[2])));
        QVERIFY(Estado(*janela) == PelasBarras(c[0], c[1], c[2]));
        const TVetor& n = janela->Cena.VetorNUnitario;
        if (eixo == 0) {
            QCOMPARE(c, (std::array{1500, 1500, 1500}));
        } else {
            // within a degree of the axis
            QVERIFY2(sinal * n[eixo] > std::cos(M_PI / 180), qPrintable(QString::number(n[eixo])));
        }
    }

    // Shift and an arrow: 100 units, up to the ends; the arrows alone and the page keys as
    // designed; the value shows beside the thumb.
    void barras() {
        QSlider* x = janela->TrackBarX;
        x->setFocus();
        QCOMPARE(x->value(), 1000);
        const struct {
            Qt::Key tecla;
            Qt::KeyboardModifiers mod;
            int valor;
        } passos[] = {
            {Qt::Key_Right, Qt::ShiftModifier, 1100}, {Qt::Key_Up, Qt::ShiftModifier, 1200},
            {Qt::Key_Left, Qt::ShiftModifier, 1100},  {Qt::Key_Down, Qt::ShiftModifier, 1000},
            {Qt::Key_Right, Qt::NoModifier, 1001},    {Qt::Key_PageUp, Qt::NoModifier, 1003},
            {Qt::Key_Left, Qt::NoModifier, 1002}};
        for (const auto& p : passos) {
            QTest::keyClick(x, p.tecla, p.mod);
            QCOMPARE(x->value(), p.valor);
            QCOMPARE(janela->StatusPanels[0]->text(), QString("X: %1").arg(p.valor));
            QCOMPARE(janela->Cena.PosCamera[1], double(p.valor));
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), QString("X: %1").arg(p.valor));
        }
        x->setValue(2450);
        QTest::keyClick(x, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(x->value(), 2500);
        x->setValue(-950);
        QTest::keyClick(x, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(x->value(), -1000);
        QVERIFY(erros.caixas.isEmpty());
    }

  private:
    TGravadorErros erros;
    std::unique_ptr<TPrincipal> janela;
};

QTEST_MAIN(TesteCameraDigitada)
#include "camera_digitada_test.moc"
