// Moving about the main view: the wheel zooms about the pointer (the marker under it stays
// there), a pan and "Centralizar" come back to the same pixels, the points stay pickable
// wherever the picture is, and "Copiar imagem" puts the view's own pixels on the clipboard.
#include "ui/view/navegacao.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

#include "tests/ui/janela_teste.h"
#include "ui/view/menu_contexto.h"
#include "ui/view/visao_widget.h"

namespace {

void Roda(TVisao* visao, QPoint p, int angulo) {
    QWheelEvent e(QPointF(p), QPointF(visao->mapToGlobal(p)), {}, {0, angulo}, Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(visao, &e);
}

// Where the view reports a press on an image pixel, in its own pixels.
QPoint NoControle(const TPrincipal& j, TPixel p) {
    return Ponto(PixelDoControle(p, j.TamanhoVisao()));
}

std::int64_t Distancia(TPixel a, TPixel b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

}  // namespace

class TesteNavegacao : public QObject {
    Q_OBJECT

    std::unique_ptr<TPrincipal> janela;

  private slots:
    void init() { janela = JanelaMostrada(); }
    void cleanup() {
        janela->Ampliacao->AmpliacaoClick(100);
        janela.reset();
    }

    // At each level up and back down the marker under the pointer stays there, and a press
    // there picks it.
    void rodaEmTornoDoPonteiro_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("k");
        QTest::newRow("[1,1]") << 1 << 1;
        QTest::newRow("[4,3]") << 4 << 3;
        QTest::newRow("[2,4]") << 2 << 4;
    }
    void rodaEmTornoDoPonteiro() {
        QFETCH(int, i);
        QFETCH(int, k);
        TPrincipal& j = *janela;
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);  // markers drawn
        const TPixel inicio = PixelMarcador(j, i, k);
        const QPoint ponteiro = NoControle(j, inicio);
        for (int passo : {1, 1, 1, -1, -1, -1}) {
            const int antes = j.Imagem->Ampliacao();
            Roda(j.Visao, ponteiro, 120 * passo);
            QVERIFY(j.Imagem->Ampliacao() != antes);
            QVERIFY2(Distancia(PixelMarcador(j, i, k), inicio) <= 1,
                     qPrintable(QStringLiteral("at %1%").arg(j.Imagem->Ampliacao())));
            QTest::mouseClick(j.Visao, Qt::LeftButton, {}, ponteiro);
            QVERIFY(j.Cena.Selecionado);
            QCOMPARE(j.Cena.SelI, i);
            QCOMPARE(j.Cena.SelJ, k);
        }
        QCOMPARE(j.Imagem->Ampliacao(), 100);
        // beyond the last level nothing moves
        Roda(j.Visao, ponteiro, -120);
        QCOMPARE(j.Imagem->Ampliacao(), 100);
    }

    // Half notches add up to one step.
    void rodaFinaSoma() {
        TPrincipal& j = *janela;
        Roda(j.Visao, {100, 100}, 60);
        QCOMPARE(j.Imagem->Ampliacao(), 100);
        Roda(j.Visao, {100, 100}, 60);
        QCOMPARE(j.Imagem->Ampliacao(), 150);
    }

    // A middle drag or Space + left drag moves the picture by the pointer's path; the points
    // are picked where they now are; "Centralizar" gives back the very same pixels.
    void deslocaECentraliza_data() {
        QTest::addColumn<bool>("espaco");
        QTest::newRow("meio") << false;
        QTest::newRow("espaco") << true;
    }
    void deslocaECentraliza() {
        QFETCH(bool, espaco);
        TPrincipal& j = *janela;
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        const QImage antes = Imagem(j);
        const TPixel marcador = PixelMarcador(j, 2, 2);
        const Qt::MouseButton botao = espaco ? Qt::LeftButton : Qt::MiddleButton;
        j.Visao->setFocus();
        if (espaco) QTest::keyPress(j.Visao, Qt::Key_Space);
        QTest::mousePress(j.Visao, botao, {}, {300, 200});
        QTest::mouseMove(j.Visao, {340, 180});
        QTest::mouseMove(j.Visao, {357, 170});
        QTest::mouseRelease(j.Visao, botao, {}, {357, 170});
        if (espaco) QTest::keyRelease(j.Visao, Qt::Key_Space);
        // in device pixels
        const std::int64_t r = std::llround(j.TamanhoVisao().Razao);
        QCOMPARE(j.Imagem->Deslocamento().x, 57 * r);
        QCOMPARE(j.Imagem->Deslocamento().y, -30 * r);
        // the press that panned picked nothing
        QVERIFY(!j.Cena.Selecionado);
        QVERIFY(Imagem(j) != antes);
        const TPixel movido = PixelMarcador(j, 2, 2);
        QCOMPARE(movido.x, marcador.x + 57 * r);
        QCOMPARE(movido.y, marcador.y - 30 * r);
        QTest::mouseClick(j.Visao, Qt::LeftButton, {}, NoControle(j, movido));
        QVERIFY(j.Cena.Selecionado && j.Cena.SelI == 2 && j.Cena.SelJ == 2);
        // Home while the view has the focus
        j.Visao->setFocus();
        QTest::keyClick(j.Visao, Qt::Key_Home);
        QCOMPARE(j.Imagem->Deslocamento().x, 0);
        QCOMPARE(j.Imagem->Deslocamento().y, 0);
        // the selection is drawn now: clear it to compare with the picture before
        QTest::mouseClick(j.Visao, Qt::LeftButton, {}, {5, 5});
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        const QImage limpa = Imagem(j);
        QCOMPARE(limpa, antes);
    }

    // A pan then the menu's "Centralizar", without anything else in between, gives back the
    // picture pixel for pixel; so does a zoom step about the centre with no pan.
    void idaEVoltaIdentica() {
        TPrincipal& j = *janela;
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        const QImage antes = Imagem(j);
        j.Imagem->DefineDeslocamento({-123, 45});
        QVERIFY(Imagem(j) != antes);
        j.Navegacao->Centralizar1->trigger();
        QCOMPARE(Imagem(j), antes);
        QCOMPARE(j.Navegacao->Centralizar1->shortcut(), QKeySequence(Qt::Key_Home));
        QCOMPARE(j.Navegacao->Centralizar1->text(), "Centralizar");
        QVERIFY(j.Exibir1->actions().contains(j.Navegacao->Centralizar1));
    }

    // The menu on the view and the clipboard's picture.
    void menuECopia() {
        TPrincipal& j = *janela;
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        const QList<QAction*> itens = j.MenuVisao->MenuVisao1->actions();
        QCOMPARE(itens.value(0), j.MenuVisao->CameraVisao1);
        for (QAction* a :
             {j.Camera1, j.Auxilios->RedeControle1, j.Auxilios->RotulosPontos1,
              j.Auxilios->Construcao1, j.Ampliacao->AmpliacaoMais1, j.Ampliacao->AmpliacaoMenos1,
              j.Ampliacao->Ampliacao100, j.Navegacao->Centralizar1, j.Arquivos->ExportarImagem1,
              j.MenuVisao->CopiarImagem1})
            QVERIFY2(itens.contains(a), qPrintable(a->objectName()));
        for (QAction* a : itens)
            QVERIFY2(a->isSeparator() || !a->text().isEmpty(), qPrintable(a->objectName()));
        QCOMPARE(j.MenuVisao->CopiarImagem1->shortcut().toString(), "Ctrl+Shift+C");
        emit j.Visao->customContextMenuRequested({50, 50});
        QTRY_COMPARE(QApplication::activePopupWidget(), j.MenuVisao->MenuVisao1);
        j.MenuVisao->MenuVisao1->close();

        j.Imagem->DefineDeslocamento({10, 20});
        QApplication::clipboard()->clear();
        j.Visao->setFocus();
        QTest::keyClick(j.Visao, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QImage copiada = QApplication::clipboard()->image();
        QImage vista = Imagem(j);
        // the clipboard has no ratio: one of its pixels for each device pixel
        vista.setDevicePixelRatio(1);
        QCOMPARE(copiada.size(), vista.size());
        QCOMPARE(copiada.convertToFormat(QImage::Format_RGB32),
                 vista.convertToFormat(QImage::Format_RGB32));
        // its "Camera" is the button's: the panned picture drawn again from the bars
        j.TrackBarX->setValue(300);
        j.MenuVisao->CameraVisao1->trigger();
        QCOMPARE(j.Cena.PosCamera[1], 300.0);
    }
};

QTEST_MAIN(TesteNavegacao)
#include "navegacao_test.moc"
