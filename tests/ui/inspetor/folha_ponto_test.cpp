// The inspector's sheet "Ponto": the selected point's road through the pipeline.
#include "ui/inspetor/folha_ponto.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

#include "geometry/texto_numero.h"
#include "render/projecao.h"
#include "tests/ui/janela_teste.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"

namespace {

using TLinhas = TFolhaPonto;

void Camera(TPrincipal& j, int x, int y, int z) {
    j.TrackBarX->setValue(x);
    j.TrackBarY->setValue(y);
    j.TrackBarZ->setValue(z);
    QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
}

// Shows the inspector, which builds the sheet, and brings the sheet forward.
TFolhaPonto& AbreFolha(TPrincipal& j) {
    if (j.Panel2->isHidden()) j.Camera1Click();
    QApplication::processEvents();
    TFolhaPonto& f = *j.FolhaPonto;
    j.Inspetor->Paginas->setCurrentWidget(f.TabPonto);
    QApplication::processEvents();
    return f;
}

void Seleciona(TPrincipal& j, int i, int k) {
    QTest::mouseClick(j.Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(j, i, k)));
}

void Seta(TPrincipal& j, const char* x, const char* y, const char* z) {
    j.PtControleX->setText(x);
    j.PtControleY->setText(y);
    j.PtControleZ->setText(z);
    QTest::mouseClick(j.SpBtSel, Qt::LeftButton);
}

QString Campo(const TFolhaPonto& f, int linha, int k) {
    return f.Linhas[linha].Campos[k]->text();
}

double Numero(const TFolhaPonto& f, int linha, int k) {
    return ConverteNumero(Campo(f, linha, k).toStdString());
}

QString TextoPixel(TPixel p) {
    return QString("(%1, %2)").arg(p.x).arg(p.y);
}

// The shown number agrees with the expected one to well within the 15 digits shown; the
// scale is the camera's distance, the size of the numbers added along the road.
void Perto(double visto, long double esperado, long double escala, const char* o_que) {
    const long double erro = std::fabs(static_cast<long double>(visto) - esperado);
    QVERIFY2(erro <= 1e-9L * escala,
             qPrintable(QString("%1: %2 against %3").arg(o_que).arg(visto).arg(double(esperado))));
}

// Every visible label of the sheet shows whole and stays inside its parent.
void LegendasCabem(const TFolhaPonto& f) {
    for (const QLabel* l : f.TabPonto->findChildren<QLabel*>()) {
        if (l->text().isEmpty() || !l->isVisibleTo(f.TabPonto)) continue;
        const QSize precisa = l->wordWrap() ? QSize(l->width(), l->heightForWidth(l->width()))
                                            : l->fontMetrics().size(0, l->text());
        QVERIFY2(precisa.width() <= l->width() && precisa.height() <= l->height(),
                 qPrintable(l->objectName() + ": " + l->text()));
        const QRect noPai = l->geometry();
        QVERIFY2(noPai.right() < l->parentWidget()->width() &&
                     noPai.bottom() < l->parentWidget()->height(),
                 qPrintable(l->objectName()));
    }
    const QRect rota = f.Rota->geometry();
    QVERIFY(rota.bottom() < f.TabPonto->height());
}

// What the four designed sheets show and where, control by control.
QStringList Folhas(const TInspetor& in) {
    QStringList s;
    for (int p = 0; p < 4; ++p) {
        const QWidget* folha = in.Paginas->widget(p);
        s << folha->objectName();
        for (const QWidget* w : folha->findChildren<QWidget*>()) {
            QString t;
            if (auto* l = qobject_cast<const QLabel*>(w)) t = l->text();
            if (auto* e = qobject_cast<const QLineEdit*>(w)) t = e->text();
            if (auto* g = dynamic_cast<const TGradeTexto*>(w))
                for (int c = 0; c < 16; ++c) t += g->Celula(c % 4, c / 4) + "|";
            const QRect r = w->geometry();
            s << QString("%1 %2,%3 %4x%5 %6")
                     .arg(w->objectName())
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(t);
        }
    }
    return s;
}

}  // namespace

class TesteFolhaPonto : public QObject {
    Q_OBJECT

    // Checks the whole road of point (i, k) against values worked out here from the scene:
    // T·p as p - C, the viewing coordinates as R applied to T·p, w as -zv / d.
    void ConfereRota(int i, int k) {
        const TFolhaPonto& f = *janela->FolhaPonto;
        const TCena& c = janela->Cena;
        QCOMPARE(f.Titulo->text(), QString("Ponto [%1,%2]").arg(i).arg(k));
        QVERIFY(f.Rota->isVisibleTo(f.TabPonto));
        const TPonto p = c.RedeControle(i, k);
        const double C[3] = {c.PosCamera[1], c.PosCamera[2], c.PosCamera[3]};
        const double mundo[4] = {p.x, p.y, p.z, 1};
        const double tp[4] = {p.x - C[0], p.y - C[1], p.z - C[2], 1};
        for (int m = 0; m < 4; ++m) {
            QCOMPARE(Campo(f, TLinhas::Mundo, m), QString::fromStdString(TextoNumero(mundo[m])));
            QCOMPARE(Campo(f, TLinhas::T, m), QString::fromStdString(TextoNumero(tp[m])));
        }
        TVetor t;
        t.Dimensao = 4;
        t.Elem = {tp[0], tp[1], tp[2], 1};
        TVetor vcs;
        TransformaPonto(c.MatrizR, t, vcs);
        const long double d = c.Distancia;
        const long double w = -static_cast<long double>(vcs[3]) / d;
        const long double escala = d + std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z);
        for (int m = 0; m < 3; ++m) {
            Perto(Numero(f, TLinhas::RT, m), vcs[m + 1], escala, "R·T·p");
            Perto(Numero(f, TLinhas::PRT, m), vcs[m + 1], escala, "P·R·T·p");
            Perto(Numero(f, TLinhas::Colocado, m), vcs[m + 1], escala, "na tela");
            Perto(Numero(f, TLinhas::Dividido, m), vcs[m + 1] / w, escala, "dividido");
        }
        QCOMPARE(Campo(f, TLinhas::RT, 3), "1");
        Perto(Numero(f, TLinhas::PRT, 3), w, 1, "w");
        QCOMPARE(Campo(f, TLinhas::Colocado, 3), "1");
        QCOMPARE(Campo(f, TLinhas::Dividido, 3), "1");
        Perto(Numero(f, TLinhas::Dividido, 2), -d, escala, "z dividido");
        // the pixel is the marker's, as drawn and as picked
        QCOMPARE(f.Pixel->text(), TextoPixel(PixelMarcador(*janela, i, k)));
    }

  private slots:
    void init() { janela = JanelaMostrada(); }
    void cleanup() {
        janela.reset();
        erros.caixas.clear();
    }

    // Until the inspector shows, the page control keeps its four sheets; opening it adds
    // the fifth after them and changes nothing in the four.
    void quintaFolhaAoAbrir() {
        QTabWidget* paginas = janela->Inspetor->Paginas;
        QCOMPARE(paginas->count(), 4);
        QVERIFY(!janela->FolhaPonto->TabPonto);
        const QStringList antes = Folhas(*janela->Inspetor);
        const QRect lugar = paginas->geometry();
        const QImage imagem = Imagem(*janela);
        janela->Camera1->trigger();
        QApplication::processEvents();
        // the point sheet fifth, the surface sheet after it
        QCOMPARE(paginas->count(), 6);
        QCOMPARE(paginas->widget(4)->objectName(), "TabPonto");
        QCOMPARE(paginas->widget(5)->objectName(), "TabSuperficie");
        QCOMPARE(paginas->tabText(4), "Ponto");
        QCOMPARE(paginas->currentIndex(), 0);
        QCOMPARE(paginas->geometry(), lugar);
        QCOMPARE(Folhas(*janela->Inspetor), antes);
        QCOMPARE(Imagem(*janela), imagem);
        // closing and opening again does not add another
        janela->Camera1->trigger();
        janela->Camera1->trigger();
        QCOMPARE(paginas->count(), 6);
        QVERIFY(erros.caixas.isEmpty());
    }

    void semSelecao() {
        const TFolhaPonto& f = AbreFolha(*janela);
        QCOMPARE(f.Titulo->text(), "Nenhum ponto selecionado");
        QVERIFY(!f.Rota->isVisibleTo(f.TabPonto));
        LegendasCabem(f);
        // a press on empty space takes the selection away again
        Seleciona(*janela, 2, 2);
        QVERIFY(f.Rota->isVisibleTo(f.TabPonto));
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, QPoint(5, 395));
        QVERIFY(!janela->Cena.Selecionado);
        QCOMPARE(f.Titulo->text(), "Nenhum ponto selecionado");
        QVERIFY(!f.Rota->isVisibleTo(f.TabPonto));
    }

    // The default camera, worked out by hand: [1,1] is (150, 50, 150), T·p = p - C.
    void cameraPadrao() {
        const TFolhaPonto& f = AbreFolha(*janela);
        Seleciona(*janela, 1, 1);
        const QStringList mundo = {"150", "50", "150", "1"};
        const QStringList tp = {"-1350", "-1450", "-1350", "1"};
        for (int m = 0; m < 4; ++m) {
            QCOMPARE(Campo(f, TLinhas::Mundo, m), mundo[m]);
            QCOMPARE(Campo(f, TLinhas::T, m), tp[m]);
        }
        // zv = n · (p - C) = -4150 / sqrt(3), w = -zv / d = 4150 / 4500
        Perto(Numero(f, TLinhas::RT, 2), -4150 / std::sqrt(3.0L), 2600, "zv");
        Perto(Numero(f, TLinhas::PRT, 3), 4150 / 4500.0L, 1, "w");
        ConfereRota(1, 1);
        LegendasCabem(f);
        QVERIFY(erros.caixas.isEmpty());
    }

    void cameras_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("k");
        QTest::newRow("padrão [2,3]") << 1500 << 1500 << 1500 << 2 << 3;
        QTest::newRow("(1000, 500, 2000) [4,4]") << 1000 << 500 << 2000 << 4 << 4;
        QTest::newRow("(700, 1300, 1900) [3,2]") << 700 << 1300 << 1900 << 3 << 2;
        QTest::newRow("(-900, 200, 1400) [1,4]") << -900 << 200 << 1400 << 1 << 4;
        QTest::newRow("abaixo (1500, -800, 600) [2,1]") << 1500 << -800 << 600 << 2 << 1;
    }
    // The sheet follows "Camera" and a selection made afterwards, and a selection followed
    // by "Camera".
    void cameras() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, z);
        QFETCH(int, i);
        QFETCH(int, k);
        AbreFolha(*janela);
        janela->TrackBarX->setValue(999);
        Camera(*janela, x, y, z);
        Seleciona(*janela, i, k);
        QCOMPARE(janela->Cena.SelI, i);
        QCOMPARE(janela->Cena.SelJ, k);
        ConfereRota(i, k);
        Camera(*janela, y, z, x);  // selection kept, camera moved
        ConfereRota(i, k);
        QVERIFY(erros.caixas.isEmpty());
    }

    // A live redraw is a "Camera": the sheet follows it.
    void segueAoVivo() {
        AbreFolha(*janela);
        Seleciona(*janela, 3, 1);
        janela->AoVivo->AtualizarAoMover1->trigger();
        janela->TrackBarX->setValue(-400);
        janela->TrackBarY->setValue(800);
        QApplication::processEvents();
        QCOMPARE(janela->AoVivo->Redesenhos(), 1);
        QCOMPARE(janela->Cena.PosCamera[1], -400.0);
        ConfereRota(3, 1);
        // a failing position leaves the road of the picture on screen
        const TFolhaPonto& f = *janela->FolhaPonto;
        const QString pixel = f.Pixel->text(), tx = Campo(f, TLinhas::T, 0);
        janela->TrackBarX->setValue(0);
        janela->TrackBarZ->setValue(0);
        QApplication::processEvents();
        QVERIFY(!janela->StatusPanels[3]->text().isEmpty());
        QCOMPARE(Campo(f, TLinhas::T, 0), tx);
        QCOMPARE(f.Pixel->text(), pixel);
        QCOMPARE(f.Pixel->text(), TextoPixel(PixelMarcador(*janela, 3, 1)));
        QVERIFY(erros.caixas.isEmpty());
    }

    void segueSetar() {
        const TFolhaPonto& f = AbreFolha(*janela);
        Seleciona(*janela, 3, 3);
        Seta(*janela, "12,5", "-300", "0,0001");
        QCOMPARE(Campo(f, TLinhas::Mundo, 0), "12,5");
        QCOMPARE(Campo(f, TLinhas::Mundo, 1), "-300");
        QCOMPARE(Campo(f, TLinhas::Mundo, 2), "0,0001");
        ConfereRota(3, 3);
        // a conversion error stores nothing and the sheet stays
        Seta(*janela, "7", "x", "7");
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(Campo(f, TLinhas::Mundo, 0), "12,5");
        ConfereRota(3, 3);
    }

    // A camera that fails leaves the picture, so the road stays that of the picture.
    void cameraFalhaMantem() {
        const TFolhaPonto& f = AbreFolha(*janela);
        Seleciona(*janela, 2, 2);
        const QString t = Campo(f, TLinhas::T, 0);
        const QString pixel = f.Pixel->text();
        Camera(*janela, 0, 0, 0);
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(janela->Cena.MatrizT(1, 4), 0.0);  // the failed step wrote T
        QCOMPARE(Campo(f, TLinhas::T, 0), t);
        QCOMPARE(f.Pixel->text(), pixel);
        QCOMPARE(f.Pixel->text(), TextoPixel(PixelMarcador(*janela, 2, 2)));
    }

    // In perspective mode the pixel is the divided one; a point behind the camera has none.
    void perspectiva() {
        const TFolhaPonto& f = AbreFolha(*janela);
        Seleciona(*janela, 1, 2);
        const QString semDivisao = f.Pixel->text();
        janela->Documento.Calculo().PerspectivaTotal = true;
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        const TPonto p = janela->Cena.RedeControle(1, 2);
        TVetor v, r;
        v.Dimensao = 4;
        v.Elem = {p.x, p.y, p.z, 1};
        TransformaPonto(janela->Cena.MatrizFinal, v, r);
        const TPixel dividido = PontoTela(r[1] / r[4], r[2] / r[4], janela->TamanhoVisao());
        QCOMPARE(f.Pixel->text(), TextoPixel(dividido));
        QVERIFY(f.Pixel->text() != semDivisao);

        // behind the camera: w < 0
        Seta(*janela, "3000", "3000", "3000");
        QCOMPARE(f.Linhas[TLinhas::Dividido].Estado->text(),
                 QString::fromUtf8("Sem lugar: w ≤ 0 (no plano da câmera ou atrás)"));
        QVERIFY(f.Linhas[TLinhas::Dividido].Estado->isVisibleTo(f.TabPonto));
        QVERIFY(!f.Linhas[TLinhas::Dividido].Campos[0]->isVisibleTo(f.TabPonto));
        QVERIFY(Numero(f, TLinhas::PRT, 3) < 0);
        QCOMPARE(f.Pixel->text(), QString::fromUtf8("Sem pixel: w ≤ 0"));
        LegendasCabem(f);
        // back without division: the same point has its pixel, the marker's
        janela->Documento.Calculo().PerspectivaTotal = false;
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QCOMPARE(f.Pixel->text(), TextoPixel(PixelMarcador(*janela, 1, 2)));
        QVERIFY(f.Linhas[TLinhas::Dividido].Estado->isVisibleTo(f.TabPonto));
        QVERIFY(erros.caixas.isEmpty());
    }

    // A point placed beyond the 64-bit pixel range: the drawer's error is the program's,
    // the sheet adds none and says so in words.
    void alem64Bits() {
        const TFolhaPonto& f = AbreFolha(*janela);
        Seleciona(*janela, 4, 1);
        Seta(*janela, "1E300", "0", "0");
        QCOMPARE(erros.caixas.size(), 1);  // the markers' drawing fails, as it always did
        QCOMPARE(f.Pixel->text(), "Sem pixel: além de 64 bits");
        QCOMPARE(Campo(f, TLinhas::Mundo, 0), "1E300");
        LegendasCabem(f);
        janela->VisaoClick();
        QCOMPARE(f.Pixel->text(), "Sem pixel: além de 64 bits");
        QCOMPARE(erros.caixas.size(), 1);
    }

    // Numbers too large for the products: each stage that overflows says so, no box.
    void estouro() {
        const TFolhaPonto& f = AbreFolha(*janela);
        Seleciona(*janela, 1, 1);
        janela->Documento.Calculo().RedeControle(1, 1) = {1.7e308, 1.7e308, 1.7e308};
        janela->VisaoClick();
        QVERIFY(erros.caixas.isEmpty());
        QCOMPARE(Campo(f, TLinhas::Mundo, 0), "1,7E308");
        for (int linha : {TLinhas::RT, TLinhas::PRT, TLinhas::Colocado, TLinhas::Dividido}) {
            QCOMPARE(f.Linhas[linha].Estado->text(), "Floating point overflow.");
            QVERIFY(f.Linhas[linha].Estado->isVisibleTo(f.TabPonto));
        }
        QCOMPARE(f.Pixel->text(), "Floating point overflow.");
        LegendasCabem(f);
    }

  private:
    TGravadorErros erros;
    std::unique_ptr<TPrincipal> janela;
};

QTEST_MAIN(TesteFolhaPonto)
#include "folha_ponto_test.moc"
