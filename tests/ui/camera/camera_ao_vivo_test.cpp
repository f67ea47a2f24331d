// Live camera ("Atualizar ao mover"): a moved bar redraws as "Camera" does, once per pass of
// the event loop, and a failing camera speaks in the status bar instead of the error box.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include "tests/ui/janela_teste.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"

namespace {

void Barras(TPrincipal& j, int x, int y, int z) {
    j.TrackBarX->setValue(x);
    j.TrackBarY->setValue(y);
    j.TrackBarZ->setValue(z);
}

QString Numeros(const double* v, int n) {
    QStringList s;
    for (int i = 0; i < n; ++i) s << QString::number(v[i], 'g', 17);
    return s.join(',');
}

// Everything a redraw could change besides the picture: the scene's values, the texts of
// the inspector, of the status bar and of the point boxes.
QStringList Estado(const TPrincipal& j) {
    const TCena& c = j.Cena;
    QStringList s;
    for (const TVetor* v : {&c.PosCamera, &c.PontoVisao, &c.VetorN, &c.VetorNUnitario, &c.VetorCima,
                            &c.VetorCimaHomogeneo, &c.VetorVLinha, &c.VetorVUnitario,
                            &c.VetorULinha, &c.VetorUUnitario})
        s << Numeros(v->Elem.data(), 4);
    for (const TMatriz* m :
         {&c.MatrizT, &c.MatrizR, &c.MatrizWcVcs, &c.MatrizPersp, &c.MatrizFinal})
        s << Numeros(m->Elem[0].data(), 16);
    s << QString::number(c.Distancia, 'g', 17);
    for (const TRede* r : {&c.RedeControle, &c.RedeProjetada})
        for (const auto& linha : r->P)
            for (const TPonto& p : linha) s << QString("%1 %2 %3").arg(p.x).arg(p.y).arg(p.z);
    s << QString("%1 %2 %3 %4").arg(c.SelI).arg(c.SelJ).arg(c.Selecionado).arg(c.PerspectivaTotal);
    for (const QLineEdit* e : j.findChildren<QLineEdit*>()) s << e->objectName() + "=" + e->text();
    for (const QLabel* l : j.findChildren<QLabel*>()) s << l->objectName() + "=" + l->text();
    for (const TGradeTexto* g : j.findChildren<TGradeTexto*>())
        for (int k = 0; k < 16; ++k) s << g->Celula(k % 4, k / 4);
    return s;
}

// The picture and the inspector that pressing "Camera" gives for these bars, in a window
// of its own.
struct TReferencia {
    QImage imagem;
    QString camY, final;
};

TReferencia CameraEm(int x, int y, int z) {
    auto j = JanelaMostrada();
    j->TrackBarX->setValue(999);
    Barras(*j, x, y, z);
    QTest::mouseClick(j->SpeedButton1, Qt::LeftButton);
    return {Imagem(*j), j->Inspetor->CamY->text(), j->Inspetor->FMatrizGrid->Celula(3, 2)};
}

}  // namespace

class TesteAoVivo : public QObject {
    Q_OBJECT

    void Liga() {
        janela->AoVivo->AtualizarAoMover1->trigger();
        QVERIFY(janela->AoVivo->AtualizarAoMover1->isChecked());
    }

    void ConfereComo(const TReferencia& r) {
        QCOMPARE(Imagem(*janela), r.imagem);
        QCOMPARE(janela->Inspetor->CamY->text(), r.camY);
        QCOMPARE(janela->Inspetor->FMatrizGrid->Celula(3, 2), r.final);
    }

  private slots:
    void init() { janela = JanelaMostrada(); }
    void cleanup() {
        janela.reset();
        erros.caixas.clear();
    }

    void itemNoMenuDesligado() {
        QAction* a = janela->findChild<QAction*>("AtualizarAoMover1");
        QVERIFY(a);
        QCOMPARE(a, janela->AoVivo->AtualizarAoMover1);
        QCOMPARE(a->text(), "Atualizar ao mover");
        QVERIFY(a->isCheckable());
        QVERIFY(!a->isChecked());
        const QMenu* exibir = janela->findChild<QMenu*>("Exibir1");
        QVERIFY(exibir);
        QVERIFY(exibir->actions().contains(a));
        QCOMPARE(exibir->actions().value(0), janela->Camera1);
        // off, the bars move only their status panels, as before
        const QImage antes = Imagem(*janela);
        Barras(*janela, 200, 300, 400);
        QApplication::processEvents();
        QCOMPARE(Imagem(*janela), antes);
        QCOMPARE(janela->Inspetor->CamX->text(), "1500");
        QCOMPARE(janela->AoVivo->Redesenhos(), 0);
    }

    // Changes by program and by key within one pass make one redraw, at the last position.
    void rajadaUmRedesenho() {
        Liga();
        const QImage antes = Imagem(*janela);
        Barras(*janela, 300, 900, 1800);
        for (int i = 0; i < 5; ++i) QTest::keyClick(janela->TrackBarY, Qt::Key_Right);
        QTest::keyClick(janela->TrackBarX, Qt::Key_PageDown);
        QCOMPARE(janela->AoVivo->Redesenhos(), 0);
        QCOMPARE(Imagem(*janela), antes);
        QApplication::processEvents();
        QCOMPARE(janela->AoVivo->Redesenhos(), 1);
        QCOMPARE(janela->Cena.PosCamera[1], 298.0);
        QCOMPARE(janela->Cena.PosCamera[2], 905.0);
        ConfereComo(CameraEm(298, 905, 1800));
        const QImage vivo = Imagem(*janela);
        // "Camera" pressed there draws the same again
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QCOMPARE(Imagem(*janela), vivo);
        QApplication::processEvents();
        QCOMPARE(janela->AoVivo->Redesenhos(), 1);  // nothing left queued
        // each pass with a change draws once more
        janela->TrackBarZ->setValue(1200);
        QApplication::processEvents();
        QCOMPARE(janela->AoVivo->Redesenhos(), 2);
        janela->TrackBarZ->setValue(1100);
        janela->TrackBarZ->setValue(-600);
        QApplication::processEvents();
        QCOMPARE(janela->AoVivo->Redesenhos(), 3);
        ConfereComo(CameraEm(298, 905, -600));
        QVERIFY(erros.caixas.isEmpty());
    }

    // The mouse too: a click in the channel and a drag of the thumb.
    void mouse() {
        Liga();
        QSlider* b = janela->TrackBarX;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 3, b->height() / 2));
        QApplication::processEvents();
        QCOMPARE(janela->AoVivo->Redesenhos(), 1);
        ConfereComo(CameraEm(1002, 1500, 1500));
        b->setValue(-1000);
        QApplication::processEvents();
        const int antes = janela->AoVivo->Redesenhos();
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2));
        for (int x = 10; x <= 70; x += 20) QTest::mouseMove(b, QPoint(x, b->height() / 2));
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(70, b->height() / 2));
        QApplication::processEvents();
        QVERIFY(b->value() > -1000);
        QVERIFY(janela->AoVivo->Redesenhos() > antes);
        ConfereComo(CameraEm(b->value(), 1500, 1500));
    }

    void falhaNaBarraDeStatus_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("no ponto de visão") << 0
                                           << "Invalid floating point operation: the camera at (0, "
                                              "0, 0) stands on the view point.";
        QTest::newRow("acima") << 1500
                               << "Invalid floating point operation: the camera at (0, 1500, 0) "
                                  "stands straight above the view point.";
        QTest::newRow("abaixo") << -500
                                << "Invalid floating point operation: the camera at (0, -500, 0) "
                                   "stands straight below the view point.";
    }
    // No box, the last good picture and everything with it stays; the next good position
    // clears the message.
    void falhaNaBarraDeStatus() {
        QFETCH(int, y);
        QFETCH(QString, mensagem);
        Liga();
        Barras(*janela, 400, 700, 1300);
        QApplication::processEvents();
        const QImage bom = Imagem(*janela);
        QStringList estado = Estado(*janela);
        Barras(*janela, 0, y, 0);
        QApplication::processEvents();
        QVERIFY(erros.caixas.isEmpty());
        QCOMPARE(janela->StatusPanels[3]->text(), mensagem);
        QCOMPARE(Imagem(*janela), bom);
        // only what the bars themselves set has changed
        QStringList depois = Estado(*janela);
        QCOMPARE(depois.size(), estado.size());
        QCOMPARE(depois.takeFirst(), QString("0,%1,0,1").arg(y));
        estado.takeFirst();
        for (const QString& s : {QString("StatusPanel0=X: 0"), "StatusPanel3=" + mensagem})
            QVERIFY(depois.removeOne(s));
        depois.removeIf([](const QString& s) { return s.startsWith("StatusPanel"); });
        estado.removeIf([](const QString& s) { return s.startsWith("StatusPanel"); });
        QCOMPARE(depois, estado);
        // a good position again
        janela->TrackBarZ->setValue(10);
        QApplication::processEvents();
        QCOMPARE(janela->StatusPanels[3]->text(), "");
        ConfereComo(CameraEm(0, y, 10));
        QVERIFY(erros.caixas.isEmpty());
    }

    // "Camera" pressed in live mode is the command as always, error box included.
    void botaoCameraComoSempre() {
        Liga();
        const QImage antes = Imagem(*janela);
        Barras(*janela, 0, 0, 0);
        QApplication::processEvents();
        QVERIFY(!janela->StatusPanels[3]->text().isEmpty());
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(erros.caixas[0].second, "Invalid floating point operation.");
        QCOMPARE(janela->Inspetor->CamX->text(), "0");
        QCOMPARE(janela->Inspetor->LDistancia->text(), "2598,07621135332");
        QCOMPARE(Imagem(*janela), antes);
    }

    // Switching live mode on and off again, with or without the inspector open and a point
    // selected, leaves the view, the inspector and the scene as they were.
    void ligaDesligaNadaMuda_data() {
        QTest::addColumn<bool>("preparado");
        QTest::newRow("no início") << false;
        QTest::newRow("inspetor aberto, ponto e câmera") << true;
    }
    void ligaDesligaNadaMuda() {
        QFETCH(bool, preparado);
        if (preparado) {
            janela->Camera1->trigger();
            janela->Inspetor->Paginas->setCurrentIndex(4);
            Barras(*janela, 900, 1200, -300);
            QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
            QTest::mouseClick(janela->Visao, Qt::LeftButton, {},
                              Ponto(PixelMarcador(*janela, 2, 3)));
            QVERIFY(janela->Cena.Selecionado);
            janela->TrackBarY->setValue(600);  // moved but not applied
        }
        QApplication::processEvents();
        const QImage imagem = Imagem(*janela);
        const QStringList estado = Estado(*janela);
        Liga();
        QApplication::processEvents();
        janela->AoVivo->AtualizarAoMover1->trigger();
        QApplication::processEvents();
        QVERIFY(!janela->AoVivo->AtualizarAoMover1->isChecked());
        QCOMPARE(Imagem(*janela), imagem);
        QCOMPARE(Estado(*janela), estado);
        QCOMPARE(janela->AoVivo->Redesenhos(), 0);
        QVERIFY(erros.caixas.isEmpty());
    }

    // A move still queued when live mode goes off draws nothing; going off takes back the
    // message live mode showed.
    void desligarCancela() {
        const QImage imagem = Imagem(*janela);
        Liga();
        janela->TrackBarX->setValue(800);
        janela->AoVivo->AtualizarAoMover1->trigger();
        QApplication::processEvents();
        QCOMPARE(janela->AoVivo->Redesenhos(), 0);
        QCOMPARE(Imagem(*janela), imagem);
        Liga();
        Barras(*janela, 0, 0, 0);
        QApplication::processEvents();
        QVERIFY(!janela->StatusPanels[3]->text().isEmpty());
        janela->AoVivo->AtualizarAoMover1->trigger();
        QCOMPARE(janela->StatusPanels[3]->text(), "");
        QCOMPARE(Imagem(*janela), imagem);
    }

    // A point beyond the pixel range makes every redraw fail in the markers' drawer; live,
    // that too goes to the status bar, and "Camera" still shows its box.
    void desenhoFalhaSemCaixa() {
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 4, 1)));
        janela->PtControleX->setText("1E300");
        QTest::mouseClick(janela->SpBtSel, Qt::LeftButton);
        QCOMPARE(erros.caixas.size(), 1);
        Liga();
        janela->TrackBarZ->setValue(900);
        janela->TrackBarZ->setValue(950);
        QApplication::processEvents();
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(janela->AoVivo->Redesenhos(), 1);
        QCOMPARE(janela->StatusPanels[3]->text(),
                 "Invalid floating point operation while drawing the view from the camera at "
                 "(1500, 1500, 950).");
        QCOMPARE(janela->Inspetor->CamZ->text(), "950");
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QCOMPARE(erros.caixas.size(), 2);
    }

  private:
    TGravadorErros erros;
    std::unique_ptr<TPrincipal> janela;
};

QTEST_MAIN(TesteAoVivo)
#include "camera_ao_vivo_test.moc"
