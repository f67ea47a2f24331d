// "Valores completos": every value of the inspector whole and in sight; off, the inspector
// exactly as designed.
#include "ui/inspetor/valores_completos.h"

#include <array>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "geometry/texto_numero.h"
#include "language/configuracao.h"
#include "render/aids/construcao_desenho.h"
#include "tests/ui/janela_teste.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/inspetor/folha_superficie.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"

namespace {

void Camera(TPrincipal& j, int x, int y, int z) {
    j.TrackBarX->setValue(x);
    j.TrackBarY->setValue(y);
    j.TrackBarZ->setValue(z);
    QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
    QApplication::processEvents();
}

void Seleciona(TPrincipal& j, int i, int k) {
    QTest::mouseClick(j.Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(j, i, k)));
    QApplication::processEvents();
}

void MostraInspetor(TPrincipal& j) {
    if (j.Panel2->isHidden()) j.Camera1->trigger();
    QApplication::processEvents();
}

void Liga(TPrincipal& j, bool ligado) {
    if (j.Leitura->ValoresCompletos1->isChecked() != ligado)
        j.Leitura->ValoresCompletos1->trigger();
    QApplication::processEvents();
}

QString Texto(double v) {
    return QString::fromStdString(TextoNumero(v));
}

// The whole text shows: the position under the box's right edge is past its last character.
bool CaixaMostraTudo(const QLineEdit* caixa) {
    auto* e = const_cast<QLineEdit*>(caixa);  // cursorPositionAt is not const
    return e->cursorPositionAt(QPoint(e->contentsRect().right() - 2, e->height() / 2)) ==
           e->text().size();
}

// Wholly inside the visible part of its sheet.
bool DentroDaFolha(const QWidget* w, const QWidget* folha) {
    const QRect r(w->mapTo(folha, QPoint(0, 0)), w->size());
    return folha->rect().contains(r);
}

// Each sheet of the inspector as it paints, with the page control's place in the window.
QList<QImage> Folhas(TPrincipal& j) {
    QList<QImage> imagens;
    QTabWidget* p = j.Inspetor->Paginas;
    const int atual = p->currentIndex();
    for (int k = 0; k < p->count(); ++k) {
        p->setCurrentIndex(k);
        QApplication::processEvents();
        imagens << j.grab().toImage();
    }
    p->setCurrentIndex(atual);
    return imagens;
}

}  // namespace

class TesteValoresCompletos : public QObject {
    Q_OBJECT

    // Every cell of a grid shows the number text of its matrix entry, whole.
    void ConfereGrade(const TGradeTexto* g, const TMatriz& m) {
        const QFontMetrics fm(g->font());
        int total = 0;
        for (int c = 0; c < 4; ++c) total += g->columnWidth(c);
        QVERIFY2(total <= g->width(), qPrintable(g->objectName()));
        QVERIFY2(DentroDaFolha(g, g->parentWidget()), qPrintable(g->objectName()));
        for (int i = 0; i < 4; ++i)
            for (int c = 0; c < 4; ++c) {
                const QString t = g->Celula(c, i);
                QCOMPARE(t, Texto(m(i + 1, c + 1)));
                // drawn 2 px in from the left, the last pixel being the grid line
                QVERIFY2(2 + fm.horizontalAdvance(t) <= g->columnWidth(c) - 1,
                         qPrintable(g->objectName() + ": " + t));
            }
    }

    void ConfereCaixa(const QLineEdit* e, const QString& esperado) {
        QCOMPARE(e->text(), esperado);
        QVERIFY2(CaixaMostraTudo(e), qPrintable(e->objectName() + ": " + e->text()));
        QVERIFY2(DentroDaFolha(e, e->parentWidget()), qPrintable(e->objectName()));
    }

    void ConfereRotulo(const QLabel* l) {
        QVERIFY2(l->isVisibleTo(l->parentWidget()), qPrintable(l->objectName()));
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(),
                 qPrintable(l->objectName() + ": " + l->text()));
        QVERIFY2(DentroDaFolha(l, l->parentWidget()), qPrintable(l->objectName()));
    }

  private slots:
    void init() {
        QFile::remove(ArquivoConfiguracao());
        janela = JanelaMostrada();
    }
    void cleanup() {
        janela.reset();
        erros.caixas.clear();
        DefineIdioma(TIdioma::Portugues);
        QFile::remove(ArquivoConfiguracao());
    }

    void cameras_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("z");
        QTest::newRow("padrão") << 1500 << 1500 << 1500;
        QTest::newRow("abaixo (1500, -289, 1500)") << 1500 << -289 << 1500;
        QTest::newRow("(1000, 500, 2000)") << 1000 << 500 << 2000;
        QTest::newRow("resíduo (700, 1300, 1900)") << 700 << 1300 << 1900;
        QTest::newRow("extremos (-1000, 2500, -997)") << -1000 << 2500 << -997;
    }

    // One window through cameras whose texts grow and shrink: a text's width is measured
    // again where the text changed, so each cell and box still shows its value whole.
    void camerasSeguidas() {
        TPrincipal& j = *janela;
        MostraInspetor(j);
        Liga(j, true);
        const TInspetor& in = *j.Inspetor;
        for (const auto& [x, y, z] : {std::array{1500, 1500, 1500}, std::array{700, 1300, 1900},
                                      std::array{0, 2500, 10}, std::array{-1000, 2500, -997},
                                      std::array{1500, 1500, 1500}}) {
            Camera(j, x, y, z);
            QVERIFY(erros.caixas.isEmpty());
            const TCena& c = j.Cena;
            ConfereGrade(in.MatrizRGrid, c.MatrizR);
            ConfereGrade(in.FMatrizGrid, c.MatrizFinal);
            for (int k = 0; k < 3; ++k) ConfereCaixa(std::array{in.nX, in.nY, in.nZ}[k],
                                                     Texto(c.VetorNUnitario[k + 1]));
        }
    }

    // On: every grid cell, vector box and length shows its number text whole, and the
    // "Ponto" sheet shows one labelled row a stage; the view keeps its width.
    void cameras() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, z);
        TPrincipal& j = *janela;
        MostraInspetor(j);
        const QRect visao = j.Visao->geometry();
        const int painel1 = j.Panel1->width();
        Liga(j, true);
        Camera(j, x, y, z);
        Seleciona(j, 2, 3);
        QVERIFY(erros.caixas.isEmpty());
        QCOMPARE(j.Panel1->width(), painel1);
        QCOMPARE(j.Visao->geometry(), visao);
        QVERIFY(j.Panel2->width() > 133);

        const TInspetor& in = *j.Inspetor;
        const TCena& c = j.Cena;
        ConfereGrade(in.MatrizTGrid, c.MatrizT);
        ConfereGrade(in.MatrizRGrid, c.MatrizR);
        ConfereGrade(in.MatrizGrid, c.MatrizWcVcs);
        ConfereGrade(in.PMatrizGrid, c.MatrizPersp);
        ConfereGrade(in.FMatrizGrid, c.MatrizFinal);
        const TVetor* vetores[3] = {&c.VetorNUnitario, &c.VetorVUnitario, &c.VetorUUnitario};
        const QLineEdit* caixas[3][3] = {
            {in.nX, in.nY, in.nZ}, {in.vX, in.vY, in.vZ}, {in.uX, in.uY, in.uZ}};
        for (int v = 0; v < 3; ++v)
            for (int k = 0; k < 3; ++k) ConfereCaixa(caixas[v][k], Texto((*vetores[v])[k + 1]));
        const QLineEdit* camera[3] = {in.CamX, in.CamY, in.CamZ};
        for (int k = 0; k < 3; ++k) ConfereCaixa(camera[k], Texto(c.PosCamera[k + 1]));
        // each lone value whole, with its label before it on its line
        const QWidget* vcs = in.nX->parentWidget();
        const std::pair<const QLabel*, const char*> sozinhos[] = {{in.nNormal, "LnNormal"},
                                                                  {in.vNormal, "LvNormal"},
                                                                  {in.uNormal, "LuNormal"},
                                                                  {in.LDistancia, "LD"}};
        for (const auto& [valor, nome] : sozinhos) {
            const auto* rotulo = vcs->findChild<QLabel*>(nome);
            QVERIFY(rotulo);
            ConfereRotulo(valor);
            ConfereRotulo(rotulo);
            QVERIFY(rotulo->geometry().right() < valor->x());
            QVERIFY(qAbs(rotulo->y() - valor->y()) < 4);
        }
        QCOMPARE(in.LDistancia->text(), Texto(c.Distancia));
        // no two controls of a sheet overlap, separators aside
        for (const QWidget* folha : {in.nX->parentWidget(), in.CamX->parentWidget()}) {
            QList<QWidget*> filhos;
            for (QWidget* w : folha->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (w->isVisibleTo(folha) && !w->objectName().startsWith("Bevel")) filhos << w;
            for (const QWidget* a : filhos)
                for (const QWidget* b : filhos)
                    QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + " " + b->objectName()));
        }

        // the point's road: four columns, one row a stage, each row labelled
        const TFolhaPonto& f = *j.FolhaPonto;
        j.Inspetor->Paginas->setCurrentWidget(f.TabPonto);
        QApplication::processEvents();
        int topoAnterior = -1;
        for (const TFolhaPonto::TLinha& l : f.Linhas) {
            const int topo = l.Campos[0]->y();
            QVERIFY(topo > topoAnterior);
            topoAnterior = topo;
            QVERIFY(l.Legenda->geometry().right() < l.Campos[0]->x());
            QVERIFY(qAbs(l.Legenda->y() - topo) < 6);
            for (int k = 0; k < 4; ++k) {
                const QLineEdit* e = l.Campos[k];
                QCOMPARE(e->y(), topo);
                if (k > 0) QVERIFY(e->x() > l.Campos[k - 1]->geometry().right());
                QVERIFY2(CaixaMostraTudo(e), qPrintable(e->objectName() + ": " + e->text()));
                QVERIFY(DentroDaFolha(e, f.TabPonto));
                // the column's letter stands above it
                const auto* letra = f.Rota->findChild<QLabel*>(QStringLiteral("LPtColuna") +
                                                               QLatin1Char("XYZW"[k]));
                QVERIFY(letra && letra->isVisibleTo(f.TabPonto));
                QVERIFY(letra->x() >= e->x() && letra->geometry().right() <= e->geometry().right());
            }
        }
        QVERIFY(f.Pixel->y() > topoAnterior);
        ConfereRotulo(f.Pixel);
        QVERIFY(f.LegendaPixel->geometry().right() < f.Pixel->x());
    }

    // Off after on, with the values changed and changed back in between: the window is the
    // window that never had it, pixel for pixel, on every sheet.
    void desligadoComoProjetado() {
        TPrincipal& j = *janela;
        MostraInspetor(j);
        Camera(j, 1500, 1500, 1500);  // the bars and the picture as they will be at the end
        Seleciona(j, 1, 1);
        const QSize tamanho = j.size();
        const QList<QImage> antes = Folhas(j);
        QCOMPARE(antes.size(), 6);  // the five designed sheets and "Superfície"

        Liga(j, true);
        QVERIFY(j.size().width() > tamanho.width());
        const QList<QImage> largas = Folhas(j);
        Camera(j, 1000, 500, 2000);
        Seleciona(j, 4, 4);
        Camera(j, 1500, 1500, 1500);
        Seleciona(j, 1, 1);
        Liga(j, false);
        QCOMPARE(j.size(), tamanho);
        const QList<QImage> depois = Folhas(j);
        for (int k = 0; k < antes.size(); ++k) {
            QVERIFY2(depois[k] == antes[k], qPrintable(QString("sheet %1").arg(k)));
            QVERIFY(largas[k] != antes[k]);
        }

        // and a window that was never wide shows the same after the same steps
        auto outra = JanelaMostrada();
        MostraInspetor(*outra);
        Camera(*outra, 1500, 1500, 1500);
        Camera(*outra, 1000, 500, 2000);
        Camera(j, 1000, 500, 2000);
        Seleciona(*outra, 2, 2);
        Seleciona(j, 2, 2);
        const QList<QImage> semNunca = Folhas(*outra);
        const QList<QImage> comAntes = Folhas(j);
        for (int k = 0; k < semNunca.size(); ++k) {
            QVERIFY2(semNunca[k] == comAntes[k], qPrintable(QString("sheet %1").arg(k)));
        }
        QVERIFY(erros.caixas.isEmpty());
    }

    // A change of language while on: captions fitted anew, and off still puts back the
    // designed inspector.
    void idiomaEnquantoLigado() {
        TPrincipal& j = *janela;
        MostraInspetor(j);
        Camera(j, 1500, 1500, 1500);
        const QList<QImage> antes = Folhas(j);
        Liga(j, true);
        j.IdiomaIngles1->trigger();
        QApplication::processEvents();
        QCOMPARE(j.Inspetor->Paginas->tabText(3), "Perspective");
        const QLabel* plano = j.Inspetor->nX->parentWidget()->findChild<QLabel*>("LPlano");
        QVERIFY(plano->geometry().bottom() < j.Inspetor->LDistancia->y());
        QVERIFY(CaixaMostraTudo(j.Inspetor->vX));
        j.IdiomaPortugues1->trigger();
        Liga(j, false);
        const QList<QImage> depois = Folhas(j);
        for (int k = 0; k < antes.size(); ++k)
            QVERIFY2(depois[k] == antes[k], qPrintable(QString("sheet %1").arg(k)));
        QVERIFY(erros.caixas.isEmpty());
    }

    // On, the "Superfície" sheet shows every value whole under x, y, z headings, each level's
    // rows keyed with the colour the view draws the level in; off, it is as designed again.
    void superficieLegivel() {
        TPrincipal& j = *janela;
        MostraInspetor(j);
        Camera(j, 1000, 500, 2000);
        Liga(j, true);
        QTableWidget* g = j.FolhaSuperficie->ConstrucaoGrid;
        QVERIFY(g);
        QVERIFY(!g->horizontalHeader()->isHidden());
        QCOMPARE(g->horizontalHeaderItem(1)->text(), QStringLiteral("x"));
        QCOMPARE(g->horizontalHeaderItem(3)->text(), QStringLiteral("z"));
        const QFontMetrics fm(g->font());
        int niveis = 0;
        for (int r = 0; r < g->rowCount(); ++r) {
            for (int c = 0; c < g->columnCount(); ++c)
                if (const QTableWidgetItem* i = g->item(r, c))
                    QVERIFY2(fm.horizontalAdvance(i->text()) < g->columnWidth(c),
                             qPrintable(i->text()));
            const QString rotulo = g->item(r, 0)->text();
            if (rotulo.size() > 1 && (rotulo[0] == 's' || rotulo[0] == 't') &&
                rotulo[1].isDigit()) {
                // the first direction's steps 1 to 3, then the other's
                const bool primeira = rotulo[0] == (j.Cena.SPrimeiro ? 's' : 't');
                const int n = (primeira ? 0 : 3) + rotulo[1].digitValue() - 1;
                const TCor cor = CoresNiveis[static_cast<std::size_t>(n)];
                QCOMPARE(g->item(r, 0)->data(Qt::DecorationRole).value<QColor>(),
                         QColor(int(Vermelho(cor)), int(Verde(cor)), int(Azul(cor))));
                ++niveis;
            }
        }
        QVERIFY(niveis >= 6);
        Liga(j, false);
        QVERIFY(g->horizontalHeader()->isHidden());
        QCOMPARE(g->columnWidth(1), 118);
        QVERIFY(!g->item(0, 0)->data(Qt::DecorationRole).isValid());
        QVERIFY(erros.caixas.isEmpty());
    }

    // Texts that change while the "Superfície" sheet is not shown: when it shows, its columns
    // are as wide as its texts are now, as a fresh layout of the table makes them.
    void superficieAjustadaAoMostrar() {
        TPrincipal& j = *janela;
        MostraInspetor(j);
        Liga(j, true);
        QTableWidget* g = j.FolhaSuperficie->ConstrucaoGrid;
        QVERIFY(g);
        j.Inspetor->Paginas->setCurrentIndex(0);
        QApplication::processEvents();
        QVERIFY(!g->isVisible());
        Camera(j, -1000, 2500, -997);
        j.Documento.DefinePonto(2, 2, {-123.456789012345, 98.7654321098765, -0.000123456789});
        QApplication::processEvents();
        j.Inspetor->Paginas->setCurrentWidget(j.FolhaSuperficie->TabSuperficie);
        QApplication::processEvents();
        QVERIFY(g->isVisible());
        QList<int> mostradas;
        for (int c = 0; c < g->columnCount(); ++c) mostradas << g->columnWidth(c);
        g->resizeColumnsToContents();
        for (int c = 0; c < g->columnCount(); ++c)
            QCOMPARE(mostradas[c], g->columnWidth(c));
        QVERIFY(erros.caixas.isEmpty());
    }

    // The window grows only while the inspector shows, and gives it back when it hides.
    void janelaAcompanhaOPainel() {
        TPrincipal& j = *janela;
        const QSize tamanho = j.size();
        Liga(j, true);
        QCOMPARE(j.size(), tamanho);  // the inspector is hidden
        MostraInspetor(j);
        const int extra = j.Panel2->width() - 133;
        QVERIFY(extra > 0);
        QCOMPARE(j.width(), tamanho.width() + extra);
        QCOMPARE(j.Panel1->width(), 590);
        j.Camera1->trigger();
        QApplication::processEvents();
        QCOMPARE(j.size(), tamanho);
        QCOMPARE(j.Panel1->width(), 723);
        MostraInspetor(j);
        QCOMPARE(j.width(), tamanho.width() + extra);
        Liga(j, false);
        QCOMPARE(j.size(), tamanho);
        QCOMPARE(j.Panel2->width(), 133);
        QCOMPARE(j.Inspetor->Paginas->geometry(), QRect(3, 1, 129, 524));
        QVERIFY(erros.caixas.isEmpty());
    }

    // Laid out once after each change, and not again while nothing changes.
    void semTrabalhoParado() {
        TPrincipal& j = *janela;
        MostraInspetor(j);
        Liga(j, true);
        Seleciona(j, 2, 2);
        j.Inspetor->Paginas->setCurrentWidget(j.FolhaPonto->TabPonto);
        QTest::qWait(50);
        const int antes = j.Leitura->ValoresCompletos->Ajustes();
        QTest::qWait(200);
        QCOMPARE(j.Leitura->ValoresCompletos->Ajustes(), antes);
        Camera(j, 1000, 500, 2000);
        QTest::qWait(50);
        const int depois = j.Leitura->ValoresCompletos->Ajustes();
        QVERIFY(depois > antes);
        QTest::qWait(200);
        QCOMPARE(j.Leitura->ValoresCompletos->Ajustes(), depois);
    }

    // On from the last run and the window maximised after: the page control fills the taller
    // panel, and a camera step that widens nothing moves nothing (each step used to set it to
    // the design's height and the panel's layout to the full one, repainting the whole panel
    // twice).
    void restauradoMaximizado() {
        GravaConfiguracao(QStringLiteral("inspetor/valoresCompletos"), true);
        auto outra = JanelaMostrada();
        TPrincipal& j = *outra;
        MostraInspetor(j);
        j.showMaximized();
        QTest::qWait(50);
        QVERIFY(j.Panel2->height() > 526);
        Camera(j, 990, 500, 2000);
        Camera(j, 1000, 500, 2000);
        QTest::qWait(50);
        QTabWidget* paginas = j.Inspetor->Paginas;
        QCOMPARE(paginas->y(), 1);
        QCOMPARE(paginas->height(), j.Panel2->height() - 2);
        TContaEventos conta{QEvent::Move, QEvent::Resize};
        paginas->installEventFilter(&conta);
        Camera(j, 990, 500, 2000);
        QTest::qWait(20);
        Camera(j, 1000, 500, 2000);
        QTest::qWait(20);
        paginas->removeEventFilter(&conta);
        QCOMPARE(conta.n, 0);
        QCOMPARE(paginas->height(), j.Panel2->height() - 2);
        QVERIFY(erros.caixas.isEmpty());
    }

    // Kept for the next runs; off at first.
    void guardadoNaConfiguracao() {
        QVERIFY(!janela->Leitura->ValoresCompletos1->isChecked());
        QVERIFY(!LeConfiguracao("inspetor/valoresCompletos").isValid());
        Liga(*janela, true);
        QCOMPARE(LeConfiguracao("inspetor/valoresCompletos").toBool(), true);
        auto outra = JanelaMostrada();
        QVERIFY(outra->Leitura->ValoresCompletos1->isChecked());
        MostraInspetor(*outra);
        QVERIFY(outra->Panel2->width() > 133);
        QVERIFY(CaixaMostraTudo(outra->Inspetor->nX));
        Liga(*outra, false);
        QCOMPARE(LeConfiguracao("inspetor/valoresCompletos").toBool(), false);
        QVERIFY(erros.caixas.isEmpty());
    }

    // Settings that cannot be written (a folder where the file should be): the status bar says
    // so, no box stops the user, and the inspector widens all the same.
    void configuracaoIlegivel() {
        const QString caminho = ArquivoConfiguracao();
        QFile::remove(caminho);
        QVERIFY(QDir().mkpath(caminho));  // a folder where the file should be
        Liga(*janela, true);
        QVERIFY(erros.caixas.isEmpty());
        QVERIFY2(janela->StatusPanels[3]->text().contains("cannot be written: it is not a "
                                                          "regular file; the setting is not kept"),
                 qPrintable(janela->StatusPanels[3]->text()));
        QVERIFY(janela->Leitura->ValoresCompletos->Ligado());
        QVERIFY(QDir(caminho).removeRecursively());
    }

  private:
    TGravadorErros erros;
    std::unique_ptr<TPrincipal> janela;
};

QTEST_MAIN(TesteValoresCompletos)
#include "valores_completos_test.moc"
