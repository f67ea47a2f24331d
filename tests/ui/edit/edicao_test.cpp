// Shaping the surface by hand: dragging a control point (in the view plane, or along y with
// Shift), Esc, the click that stays a click, undo and redo with the title's mark, the control
// net and the labels, the construction drawn, and the example scenes.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <cmath>
#include <cstring>

#include "document/exemplos.h"
#include "geometry/texto_numero.h"
#include "render/aids/construcao_desenho.h"
#include "render/aids/rede_controle.h"
#include "render/projecao.h"
#include "tests/ui/janela_teste.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"

namespace {

void Camera(TPrincipal& j, int x, int y, int z) {
    j.TrackBarX->setValue(x);
    j.TrackBarY->setValue(y);
    j.TrackBarZ->setValue(z);
    QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
}

// A move with the left button held, as the platform sends it, and its queued redraw.
void Move(TPrincipal& j, QPoint p, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), j.Visao->mapToGlobal(QPointF(p)), Qt::NoButton,
                  Qt::LeftButton, teclas);
    QApplication::sendEvent(j.Visao, &e);
}

void Arrasta(TPrincipal& j, QPoint de, QPoint para, Qt::KeyboardModifiers teclas = {}) {
    QTest::mousePress(j.Visao, Qt::LeftButton, teclas, de);
    // through a middle place, two moves in one pass: one redraw
    Move(j, (de + para) / 2, teclas);
    Move(j, para, teclas);
    QApplication::processEvents();
    QTest::mouseRelease(j.Visao, Qt::LeftButton, teclas, para);
}

bool MesmaRede(const TRede& a, const TRede& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The marker's pixel of world point p in the window's placement.
TPixel Marcador(const TPrincipal& j, const TPonto& p) {
    const std::optional<TPixel> s =
        PixelColocado(p, j.Cena.MatrizFinal, j.TamanhoVisao(), j.Cena.PerspectivaTotal);
    return s ? *s : TPixel{-999999, -999999};
}

int Contagem(const QImage& imagem, TCor cor) {
    int n = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            n += RGB(c.red(), c.green(), c.blue()) == cor;
        }
    return n;
}

}  // namespace

class TesteEdicao : public QObject {
    Q_OBJECT

  private slots:
    void init() { janela = JanelaMostrada(); }
    void cleanup() { janela.reset(); }

    // The marker ends on the release pixel, and the point moved in the view plane.
    void arrastoPoeOMarcadorSobOPonteiro() {
        TPrincipal& j = *janela;
        const int cameras[][3] = {{1500, 1500, 1500}, {1500, 100, 1500}, {800, -600, 1200}};
        const QPoint movimentos[] = {{40, -25}, {-60, 30}, {3, 90}};
        for (const bool perspectiva : {false, true}) {
            if (j.Auxilios->PerspectivaTotal1->isChecked() != perspectiva)
                j.Auxilios->PerspectivaTotal1->trigger();
            for (const auto& c : cameras)
                for (const QPoint& m : movimentos) {
                    Camera(j, c[0], c[1], c[2]);
                    const TRede rede = j.Cena.RedeControle;
                    const QPoint de = Ponto(Marcador(j, rede(2, 3)));
                    const QPoint para = de + m;
                    Arrasta(j, de, para);
                    QVERIFY(!j.Arrasto->Ativo());
                    // the press selects as ever: a marker close by in a later row may win
                    QVERIFY(j.Cena.Selecionado);
                    const int si = j.Cena.SelI, sj = j.Cena.SelJ;
                    const TPonto antes = rede(si, sj);
                    const TPonto p = j.Cena.RedeControle(si, sj);
                    QCOMPARE(Ponto(Marcador(j, p)), para);
                    QCOMPARE(Ponto(PixelMarcador(j, si, sj)), para);
                    // orthogonal to n: up to the rounding of coordinates of a few hundred
                    const TVetor& n = j.Cena.VetorNUnitario;
                    const double d =
                        (p.x - antes.x) * n[1] + (p.y - antes.y) * n[2] + (p.z - antes.z) * n[3];
                    QVERIFY2(std::fabs(d) < 1e-9, qPrintable(QString::number(d)));
                    // the boxes show the point
                    QCOMPARE(j.PtControleX->text().toStdString(), TextoNumero(p.x));
                    QCOMPARE(j.PtControleY->text().toStdString(), TextoNumero(p.y));
                    j.Documento.Historico().undo();
                }
        }
    }

    void shiftMoveSoEmY() {
        TPrincipal& j = *janela;
        const TPonto antes = j.Cena.RedeControle(3, 2);
        const QPoint de = Ponto(PixelMarcador(j, 3, 2));
        Arrasta(j, de, de + QPoint(5, -60), Qt::ShiftModifier);
        const TPonto p = j.Cena.RedeControle(3, 2);
        QVERIFY(std::memcmp(&p.x, &antes.x, sizeof p.x) == 0);
        QVERIFY(std::memcmp(&p.z, &antes.z, sizeof p.z) == 0);
        QVERIFY(p.y > antes.y + 10);  // up the screen is up the world, seen from above
        // the marker is the one nearest the pointer on its vertical line: 60 px up
        const TPixel s = Marcador(j, p);
        QVERIFY(std::abs(s.y - (de.y() - 60)) <= 1);
        QCOMPARE(j.Documento.Historico().count(), 1);
    }

    void escPoeDeVoltaEAcaba() {
        TPrincipal& j = *janela;
        const TRede antes = j.Cena.RedeControle;
        const QPoint de = Ponto(PixelMarcador(j, 1, 1));
        QTest::mousePress(j.Visao, Qt::LeftButton, {}, de);
        Move(j, de + QPoint(30, 30));
        QApplication::processEvents();
        QVERIFY(j.Arrasto->Ativo());
        QVERIFY(!MesmaRede(j.Cena.RedeControle, antes));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : j.Visao,
                        Qt::Key_Escape);
        QVERIFY(!j.Arrasto->Ativo());
        QVERIFY(MesmaRede(j.Cena.RedeControle, antes));
        // the rest of the gesture moves nothing
        Move(j, de + QPoint(50, 10));
        QApplication::processEvents();
        QTest::mouseRelease(j.Visao, Qt::LeftButton, {}, de + QPoint(50, 10));
        QVERIFY(MesmaRede(j.Cena.RedeControle, antes));
        QCOMPARE(j.Documento.Historico().count(), 0);
    }

    // Below the drag distance it is a click: selected, shown, nothing moved.
    void cliqueContinuaClique() {
        TPrincipal& j = *janela;
        const TRede antes = j.Cena.RedeControle;
        const QImage imagem = Imagem(j);
        const QPoint de = Ponto(PixelMarcador(j, 2, 2));
        QTest::mousePress(j.Visao, Qt::LeftButton, {}, de);
        Move(j, de + QPoint(QApplication::startDragDistance() - 1, 0));
        QApplication::processEvents();
        QTest::mouseRelease(j.Visao, Qt::LeftButton, {}, de + QPoint(2, 0));
        QVERIFY(MesmaRede(j.Cena.RedeControle, antes));
        QCOMPARE(j.PtControleX->text(), QStringLiteral("50"));
        QCOMPARE(j.Documento.Historico().count(), 0);
        QVERIFY(j.Cena.Selecionado);
        QVERIFY(Imagem(j) != imagem);  // the highlight, as a click draws it
        // a press on nothing drags nothing
        QTest::mousePress(j.Visao, Qt::LeftButton, {}, QPoint(5, 5));
        Move(j, QPoint(80, 80));
        QApplication::processEvents();
        QTest::mouseRelease(j.Visao, Qt::LeftButton, {}, QPoint(80, 80));
        QVERIFY(MesmaRede(j.Cena.RedeControle, antes));
    }

    void desfazerRefazerEMarca() {
        TPrincipal& j = *janela;
        TGravadorErros erros;
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("a.mavo3d"));
        QVERIFY(j.Arquivos->SalvaCena(arquivo));
        QVERIFY(!j.isWindowModified());
        QCOMPARE(j.Editar->Editar1->title(), QStringLiteral("Editar"));
        QVERIFY(!j.Editar->Desfazer1->isEnabled());
        const TRede inicial = j.Cena.RedeControle;

        const QPoint de = Ponto(PixelMarcador(j, 2, 3));
        Arrasta(j, de, de + QPoint(20, -40));
        const TRede arrastada = j.Cena.RedeControle;
        QVERIFY(j.isWindowModified());
        QCOMPARE(j.Editar->Desfazer1->text(), QStringLiteral("Desfazer mover ponto [2,3]"));

        // "Setar" and a colour are steps too
        j.PtControleY->setText(QStringLiteral("123,5"));
        QTest::mouseClick(j.SpBtSel, Qt::LeftButton);
        QCOMPARE(j.Editar->Desfazer1->text(), QStringLiteral("Desfazer setar ponto [2,3]"));
        const TRede setada = j.Cena.RedeControle;
        j.CorAux->DefinePreenchimento(RGB(10, 200, 30));
        j.PaintBox1MouseUp(Qt::LeftButton, 0, 0);
        QCOMPARE(j.Editar->Desfazer1->text(), QStringLiteral("Desfazer cor da frente"));
        QCOMPARE(j.Documento.Historico().count(), 3);

        QTest::keyClick(j.Visao, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(j.Cena.CorFrente, RGB(0, 0, 255));
        QVERIFY(MesmaRede(j.Cena.RedeControle, setada));
        j.Editar->Desfazer1->trigger();
        QVERIFY(MesmaRede(j.Cena.RedeControle, arrastada));
        QCOMPARE(j.PtControleY->text().toStdString(), TextoNumero(arrastada(2, 3).y));
        j.Editar->Desfazer1->trigger();
        QVERIFY(MesmaRede(j.Cena.RedeControle, inicial));
        QVERIFY(!j.isWindowModified());
        QCOMPARE(j.Editar->Refazer1->text(), QStringLiteral("Refazer mover ponto [2,3]"));
        // the picture is "Setar"'s for that net
        QCOMPARE(Ponto(PixelMarcador(j, 2, 3)), de);

        QTest::keyClick(j.Visao, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(MesmaRede(j.Cena.RedeControle, arrastada));
        QVERIFY(j.isWindowModified());
        QTest::keyClick(j.Visao, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(MesmaRede(j.Cena.RedeControle, setada));
        // the camera is no step
        Camera(j, 900, 700, 1300);
        QCOMPARE(j.Editar->Desfazer1->text(), QStringLiteral("Desfazer setar ponto [2,3]"));

        // opening a file starts a new history
        QVERIFY(j.Arquivos->AbreCena(arquivo));
        QCOMPARE(j.Documento.Historico().count(), 0);
        QVERIFY(!j.Editar->Desfazer1->isEnabled());
        QVERIFY(erros.caixas.isEmpty());
    }

    void redeRotulosEConstrucao() {
        TPrincipal& j = *janela;
        // a raised point: the net's segments leave the mesh's lines
        j.Documento.Calculo().RedeControle(2, 2).y = 300;
        j.Passos->RedesenhaComoSetar();
        QCOMPARE(Contagem(Imagem(j), CorRede), 0);
        j.Auxilios->RedeControle1->trigger();
        QVERIFY(Contagem(Imagem(j), CorRede) > 50);
        // the labels go to the picture export as text
        j.Auxilios->RotulosPontos1->trigger();
        QTemporaryDir pasta;
        const QString svg = pasta.filePath(QStringLiteral("v.svg"));
        QVERIFY(j.Arquivos->ExportaImagem(svg));
        QFile f(svg);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        QVERIFY(texto.contains("[1,1]") && texto.contains("[4,4]"));
        // the outside view draws the net too
        j.Doca->VistaExterna1->trigger();
        QApplication::processEvents();
        QVERIFY(Contagem(j.Doca->VistaExterna->Visao->Imagem()->copy(), CorRede) > 0);

        j.Auxilios->Construcao1->trigger();
        const TConstrucao c = Constroi(j.Cena.RedeControle, 0.5, 0.5, true);
        const std::optional<TPixel> s =
            PixelConstrucao(c.Ponto, j.Cena.MatrizFinal, j.TamanhoVisao(), false);
        QVERIFY(s);
        QCOMPARE(CorEm(j, *s), CorPontoS);
        QVERIFY(Contagem(Imagem(j), CoresNiveis[0]) > 0);
        // the "Camera" picture has them too
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        QCOMPARE(CorEm(j, *s), CorPontoS);
        QVERIFY(Contagem(Imagem(j), CorRede) > 50);
    }

    void exemplosSaoCenasNovasEPassos() {
        TPrincipal& j = *janela;
        TGravadorErros erros;
        QVERIFY(j.Arquivos->Exemplos1);
        QCOMPARE(j.Arquivos->Exemplos1->actions().size(), 5);
        const TRede inicial = j.Cena.RedeControle;
        j.Arquivos->Exemplos1->actions()[1]->trigger();
        QVERIFY(MesmaRede(j.Cena.RedeControle, Exemplos()[1].Dados.Rede));
        QCOMPARE(j.TrackBarX->value(), Exemplos()[1].Dados.Camera[0]);
        QVERIFY(j.Documento.Arquivo().isEmpty());
        QCOMPARE(j.Editar->Desfazer1->text(), QStringLiteral("Desfazer exemplo Sela"));
        j.Editar->Desfazer1->trigger();
        QVERIFY(MesmaRede(j.Cena.RedeControle, inicial));
        // every example draws without an error, with the construction on
        j.Auxilios->Construcao1->trigger();
        for (QAction* a : j.Arquivos->Exemplos1->actions()) a->trigger();
        QVERIFY(erros.caixas.isEmpty());
    }

  private:
    std::unique_ptr<TPrincipal> janela;
};

QTEST_MAIN(TesteEdicao)
#include "edicao_test.moc"
