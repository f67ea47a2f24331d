// What the user sees: the view on screen after a resize from the start-up picture, the
// coordinate boxes after undo and redo, the surface sheet's pixel of S(s, t) against its disc,
// and the view's width when the inspector opens wide.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QWindow>
#include <cmath>

#include "geometry/texto_numero.h"
#include "language/configuracao.h"
#include "render/aids/construcao_desenho.h"
#include "tests/ui/janela_teste.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"

namespace {

QAction* Acao(const TPrincipal& j, const char* nome) {
    auto* a = j.findChild<QAction*>(QLatin1String(nome));
    if (!a) qFatal("no action %s", nome);
    return a;
}

// The part of the image the view shows, in the image's pixels (the image at a ratio of 1).
QRect PartesVisiveis(const TPrincipal& j) {
    const QRect imagem(j.Visao->Canto(), j.Tela().Imagem().size());
    return (j.Visao->visibleRegion().boundingRect() & imagem).translated(-j.Visao->Canto());
}

// What the window system shows there: the window's own pixels as its screen hands them out.
QImage NaTela(TPrincipal& j, const QRect& parte) {
    const QImage janela = j.screen()->grabWindow(j.winId()).toImage();
    const QPoint origem = j.Visao->mapTo(&j, j.Visao->Canto());
    return janela.copy(parte.translated(origem)).convertToFormat(QImage::Format_RGB32);
}

// The pixels of the visible part where the screen differs from the image.
int Diferentes(TPrincipal& j) {
    const QRect parte = PartesVisiveis(j);
    const QImage tela = NaTela(j, parte);
    const QImage imagem = j.Tela().Imagem().copy(parte).convertToFormat(QImage::Format_RGB32);
    if (tela.size() != imagem.size()) return -1;
    int n = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            n += (tela.pixel(x, y) & 0xFFFFFF) != (imagem.pixel(x, y) & 0xFFFFFF);
    return n;
}

// A click into the box, all of it selected, the text typed over it.
void Digita(QLineEdit* e, const QString& texto) {
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, texto);
}

QString Texto(double v) {
    return QString::fromStdString(TextoNumero(v));
}

// The sheet's row of that label, its first two values.
QPoint PixelDaFolha(const QTableWidget* g) {
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->text() == QStringLiteral("Pixel"))
            return {g->item(r, 1)->text().toInt(), g->item(r, 2)->text().toInt()};
    return {-1, -1};
}

// The block of (2r+1)² pixels about p all in colour c.
bool BlocoDaCor(const QImage& imagem, QPoint p, int r, TCor c) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (!imagem.rect().contains(q)) return false;
            const QColor k = imagem.pixelColor(q);
            if (RGB(k.red(), k.green(), k.blue()) != c) return false;
        }
    return true;
}

// The centre of the first block of 5 × 5 pixels in colour c, top to bottom.
QPoint Bloco(const QImage& imagem, TCor c) {
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (BlocoDaCor(imagem, {x + 2, y + 2}, 2, c)) return {x + 2, y + 2};
    return {-1, -1};
}

// The image the view needs: its size in device pixels.
QSize Necessaria(const TPrincipal& j) {
    const qreal r = j.Visao->devicePixelRatioF();
    return {int(std::ceil(j.Visao->width() * r)), int(std::ceil(j.Visao->height() * r))};
}

}  // namespace

class TesteFalhasJanela : public QObject {
    Q_OBJECT

  private slots:
    void init() { QFile::remove(ArquivoConfiguracao()); }
    void cleanup() { QFile::remove(ArquivoConfiguracao()); }

    // From the start-up picture to a larger window: once the image is made again at the new
    // size, the screen shows all of it, the mesh and the markers as well as the floor.
    void redimensionadaATelaMostraAImagem() {
        auto j = JanelaMostrada();
        // the screen's copy of the window is what was painted: here the start-up image
        QTRY_COMPARE(Diferentes(*j), 0);
        const QSize antes = j->Tela().Imagem().size();
        j->resize(1100, 700);
        QTRY_VERIFY(j->Tela().Imagem().size() != antes);
        QTRY_COMPARE(j->Tela().Imagem().size(), Necessaria(*j));
        QTest::qWait(50);
        // a red pixel of the marker of [1,1] in the image is red on screen
        const QImage imagem = Imagem(*j);
        const QPoint centro = Ponto(PixelMarcador(*j, 1, 1));
        QPoint vermelho(-1, -1);
        for (int dy = -3; dy <= 3 && vermelho.x() < 0; ++dy)
            for (int dx = -3; dx <= 3 && vermelho.x() < 0; ++dx)
                if (imagem.rect().contains(centro + QPoint(dx, dy)) &&
                    (imagem.pixel(centro + QPoint(dx, dy)) & 0xFFFFFF) == 0xFF0000)
                    vermelho = centro + QPoint(dx, dy);
        QVERIFY(PartesVisiveis(*j).contains(vermelho));
        QCOMPARE(NaTela(*j, QRect(vermelho, QSize(1, 1))).pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
        QCOMPARE(Diferentes(*j), 0);
    }

    void caixasDepoisDeDesfazer_data() {
        QTest::addColumn<bool>("cliqueNaVisao");
        QTest::addColumn<bool>("teclas");
        QTest::newRow("ações do menu") << false << false;
        QTest::newRow("visão clicada, ações do menu") << true << false;
        QTest::newRow("visão clicada, Ctrl+Z e Ctrl+Shift+Z") << true << true;
    }

    // A point set, then set where the view cannot be drawn; undo, undo, redo, undo: the
    // point is back and the boxes show it.
    void caixasDepoisDeDesfazer() {
        QFETCH(bool, cliqueNaVisao);
        QFETCH(bool, teclas);
        TGravadorErros erros;
        auto j = JanelaMostrada();
        const TPonto original = j->Cena.RedeControle(4, 3);
        QTest::mouseClick(j->Visao, Qt::LeftButton, {},
                          Ponto(PixelMarcador(*j, 4, 3)) + j->Visao->Canto());
        QCOMPARE(j->PtControleX->text(), Texto(original.x));
        Digita(j->PtControleX, QStringLiteral("1500"));
        Digita(j->PtControleZ, QStringLiteral("1800"));
        QTest::mouseClick(j->SpBtSel, Qt::LeftButton);
        Digita(j->PtControleY, QStringLiteral("1E300"));
        QTest::mouseClick(j->SpBtSel, Qt::LeftButton);
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(erros.caixas[0].second, QStringLiteral("Invalid floating point operation."));
        QCOMPARE(j->Cena.RedeControle(4, 3).y, 1E300);
        // the view clicked where no marker is: the keys go to the window's actions from there
        if (cliqueNaVisao) QTest::mouseClick(j->Visao, Qt::LeftButton, {}, QPoint(5, 5));

        for (const bool refazer : {false, false, true, false}) {
            if (teclas) {
                QWidget* foco = QApplication::focusWidget();
                QVERIFY(foco);
                QTest::keyClick(
                    foco, Qt::Key_Z,
                    refazer ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            } else {
                Acao(*j, refazer ? "Refazer1" : "Desfazer1")->trigger();
            }
            QApplication::processEvents();
        }

        const TPonto p = j->Cena.RedeControle(4, 3);
        const QString caixas = j->PtControleX->text() + " | " + j->PtControleY->text() + " | " +
                               j->PtControleZ->text();
        QCOMPARE(Texto(p.x) + " | " + Texto(p.y) + " | " + Texto(p.z),
                 Texto(original.x) + " | " + Texto(original.y) + " | " + Texto(original.z));
        QCOMPARE(caixas, Texto(p.x) + " | " + Texto(p.y) + " | " + Texto(p.z));
    }

    // After a drag the boxes show the start of each long value, whole in their tooltips; the
    // "Ponto[i,j]" caption fits its panel.
    void caixasMostramOInicio() {
        TGravadorErros erros;
        auto j = JanelaMostrada();
        const QPoint de = Ponto(PixelMarcador(*j, 3, 4)) + j->Visao->Canto();
        QTest::mousePress(j->Visao, Qt::LeftButton, {}, de);
        for (int k = 1; k <= 5; ++k) {
            QMouseEvent move(QEvent::MouseMove, de + QPoint(7 * k, 3 * k),
                             j->Visao->mapToGlobal(de + QPoint(7 * k, 3 * k)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(j->Visao, &move);
            QApplication::processEvents();
        }
        QTest::mouseRelease(j->Visao, Qt::LeftButton, {}, de + QPoint(35, 15));
        QApplication::processEvents();
        const TPonto p = j->Cena.RedeControle(3, 4);
        const double valores[] = {p.x, p.y, p.z};
        bool longo = false;
        int k = 0;
        for (QLineEdit* e : {j->PtControleX, j->PtControleY, j->PtControleZ}) {
            QCOMPARE(e->text(), Texto(valores[k++]));
            QCOMPARE(e->toolTip(), e->text());
            longo = longo || e->fontMetrics().horizontalAdvance(e->text()) > e->width();
            QCOMPARE(e->cursorPosition(), 0);
            e->repaint();
            QCOMPARE(e->cursorPositionAt(QPoint(e->contentsRect().left() + 3, e->height() / 2)), 0);
        }
        QVERIFY(longo);  // the drag left digits to hide
        const QLabel* rotulo = j->SelCoord;
        QVERIFY(rotulo->geometry().right() < rotulo->parentWidget()->contentsRect().right() + 1);
        QVERIFY(rotulo->fontMetrics().horizontalAdvance(rotulo->text()) <= rotulo->width());
        QVERIFY(erros.caixas.isEmpty());
    }

    void pixelDeSNaFolha_data() {
        QTest::addColumn<QSize>("janela");  // empty: as designed
        QTest::newRow("projeto") << QSize();
        QTest::newRow("1400 x 615") << QSize(1400, 615);
    }

    // The construction drawn, then the inspector opened on its "Superfície" sheet: the
    // sheet's pixel of S(s, t) is the centre of the violet disc in the view's image.
    void pixelDeSNaFolha() {
        QFETCH(QSize, janela);
        auto j = JanelaMostrada();
        if (janela.isValid()) {
            j->resize(janela);
            QTRY_COMPARE(j->size(), janela);
            QTRY_COMPARE(j->Tela().Imagem().size(), Necessaria(*j));
        }
        Acao(*j, "Construcao1")->trigger();
        Acao(*j, "Camera1")->trigger();
        auto* folha = j->findChild<QWidget*>(QStringLiteral("TabSuperficie"));
        QVERIFY(folha);
        j->Inspetor->Paginas->setCurrentWidget(folha);
        QTest::qWait(50);
        QVERIFY2(j->Visao->width() >= 708, qPrintable(QString::number(j->Visao->width())));
        QCOMPARE(j->Tela().Imagem().size(), Necessaria(*j));
        const QPoint s =
            PixelDaFolha(j->findChild<QTableWidget*>(QStringLiteral("ConstrucaoGrid")));
        const QPoint disco = Bloco(Imagem(*j), CorPontoS);
        QVERIFY2(BlocoDaCor(Imagem(*j), s, 2, CorPontoS),
                 qPrintable(QStringLiteral("sheet: %1, %2; disc: %3, %4")
                                .arg(s.x())
                                .arg(s.y())
                                .arg(disco.x())
                                .arg(disco.y())));
    }

    void valoresCompletosGuardados_data() {
        QTest::addColumn<QSize>("janela");  // empty: as designed
        QTest::newRow("projeto") << QSize();
        QTest::newRow("1400 x 615") << QSize(1400, 615);
    }

    // "Valores completos" kept from an earlier run, then the inspector opened: the view keeps
    // its width and its image follows it.
    void valoresCompletosGuardados() {
        QFETCH(QSize, janela);
        GravaConfiguracao(QStringLiteral("inspetor/valoresCompletos"), true);
        auto j = JanelaMostrada();
        QVERIFY(Acao(*j, "ValoresCompletos1")->isChecked());
        if (janela.isValid()) {
            j->resize(janela);
            QTRY_COMPARE(j->size(), janela);
            QTRY_COMPARE(j->Tela().Imagem().size(), Necessaria(*j));
        }
        Acao(*j, "Camera1")->trigger();
        QTest::qWait(100);
        QVERIFY2(j->Visao->width() >= 708, qPrintable(QString::number(j->Visao->width())));
        QCOMPARE(j->Tela().Imagem().size(), Necessaria(*j));
    }
};

QTEST_MAIN(TesteFalhasJanela)
#include "falhas_janela_test.moc"
