// Copying the inspector's values: the text and LaTeX of a grid or vector, the whole pipeline,
// by the context menu and by Ctrl+C, against what the command line writes.
#include "ui/inspetor/copia.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "language/configuracao.h"
#include "tests/programa.h"
#include "tests/ui/janela_teste.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"

namespace {

// Drives a real main window with synthetic clicks, keys and context menus, then compares the
// clipboard with fixed text or with what the command line program prints when run as a child
// process. Linhas cuts the program's text down to the rows a grid should copy, and DeLatex turns
// copied LaTeX back into that same form, so both sides meet as plain strings. The clipboard is
// shared by the whole process, so a test has to read it before its next copy. Camera sets all
// three sliders before it clicks, so the click acts on the complete position.
void Camera(TPrincipal& j, int x, int y, int z) {
    j.TrackBarX->setValue(x);
    j.TrackBarY->setValue(y);
    j.TrackBarZ->setValue(z);
    QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
    QApplication::processEvents();
}

QString Area() {
    return QGuiApplication::clipboard()->text();
}

// The rows of one item of --pipeline's text, without their labels.
QString Linhas(const QString& pipeline, const QString& rotulo) {
    QString r;
    // The bracket keeps a short label from matching a longer one: "T[" finds "T[1]" but "P" alone
    // would also find "P·R·T[1]". Dropping the first tab field turns "T[1]\t1\t0\t0\t-1500" into
    // "1\t0\t0\t-1500". An unknown label gives an empty string.
    for (const QString& l : pipeline.split('\n'))
        if (l.startsWith(rotulo + '[')) r += l.section('\t', 1) + '\n';
    return r;
}

// LaTeX numbers back to the number text: {,} to a comma, \cdot 10^{e} to Ee.
QString DeLatex(QString t) {
    t.replace("{,}", ",");
    // The space before \cdot goes too: "1{,}5 \cdot 10^{-3}" is "1,5 \cdot 10^{-3}" after the line
    // above and "1,5E-3" after this one.
    t.replace(QRegularExpression(" \\\\cdot 10\\^\\{(-?[0-9]+)\\}"), "E\\1");
    t.remove("\\begin{bmatrix}\n");
    t.remove("\\end{bmatrix}\n");
    // The last row of a matrix has no \\, only its newline, so after this step all rows end alike,
    // as they do in Linhas.
    t.replace(" \\\\\n", "\n");
    t.replace(" & ", "\t");
    return t;
}

// The point is in the widget's own coordinates. sendEvent delivers at once, so a menu that opens
// without blocking is already the active popup on return; the result is null if none opened. The
// caller closes the menu.
QMenu* MenuDe(QWidget* w, QPoint onde = {3, 3}) {
    QContextMenuEvent e(QContextMenuEvent::Mouse, onde, w->mapToGlobal(onde));
    QApplication::sendEvent(w, &e);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Separators and other actions without an object name are left out.
QStringList Itens(const QMenu* m) {
    QStringList nomes;
    for (const QAction* a : m->actions())
        if (!a->objectName().isEmpty()) nomes << a->objectName();
    return nomes;
}

}  // namespace

class TesteCopia : public QObject {
    Q_OBJECT

    QString Roda(const QStringList& argumentos) {
        // The child gets the temporary directory as its configuration home, so the user's own
        // settings can't change its output. A non-zero status only logs a warning; the caller's
        // comparison has to catch it.
        const TSaidaPrograma r =
            RodaPrograma(QStringLiteral(MAVO3D), argumentos, {{"XDG_CONFIG_HOME", casa.path()}});
        if (r.status != 0) qWarning("%s", r.erro.constData());
        return QString::fromUtf8(r.saida);
    }

  private slots:
    void init() {
        // Removed before the window is built, so a setting saved by an earlier test can't reach
        // the new one.
        QFile::remove(ArquivoConfiguracao());
        janela = JanelaMostrada();
        // Opens the inspector, which also builds the "Ponto" sheet that linhaDoPonto needs.
        janela->Camera1->trigger();
        QApplication::processEvents();
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() {
        // A failed check leaves its test at once, with the menu still open, so the popup is closed
        // before its window is destroyed.
        if (QWidget* m = QApplication::activePopupWidget()) m->close();
        janela.reset();
        erros.caixas.clear();
    }

    void comoOPipeline_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("z");
        QTest::newRow("padrão") << 1500 << 1500 << 1500;
        QTest::newRow("(1000, 500, 2000)") << 1000 << 500 << 2000;
        QTest::newRow("abaixo (1500, -289, 1500)") << 1500 << -289 << 1500;
    }

    // T and P·R·T: Ctrl+C gives --pipeline's rows, LaTeX gives --formato latex's matrix, and
    // "Copiar tudo" the whole of --pipeline.
    void comoOPipeline() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, z);
        TPrincipal& j = *janela;
        Camera(j, 1500, 1500, 1500);
        Camera(j, x, y, z);
        const QString camera = QStringLiteral("%1,%2,%3").arg(x).arg(y).arg(z);
        const QString texto = Roda({"--pipeline", "--camera", camera});
        const QString latex = Roda({"--pipeline", "--formato", "latex", "--camera", camera});
        QVERIFY(!texto.isEmpty() && !latex.isEmpty());
        QCOMPARE(Roda({"--pipeline", "--formato", "texto", "--camera", camera}), texto);

        const struct {
            TGradeTexto* grade;
            QString rotulo, latex;
            int folha;
        } grades[] = {
            {j.Inspetor->MatrizTGrid, "T", "T", 2},
            {j.Inspetor->FMatrizGrid, QString::fromUtf8("P·R·T"), "P \\cdot R \\cdot T", 3}};
        for (const auto& g : grades) {
            j.Inspetor->Paginas->setCurrentIndex(g.folha);
            g.grade->setFocus();
            QApplication::processEvents();
            QTest::keyClick(g.grade, Qt::Key_C, Qt::ControlModifier);
            const QString linhas = Linhas(texto, g.rotulo);
            QCOMPARE(linhas.count('\n'), 4);
            QCOMPARE(Area(), linhas);
            // the status bar says what went: the first row, the rest to follow
            const QString primeira = linhas.section('\n', 0, 0).replace('\t', ' ');
            QVERIFY2(j.StatusPanels[3]->text().startsWith("Copiado: " + primeira.left(60)),
                     qPrintable(j.StatusPanels[3]->text()));
            QVERIFY(j.Leitura->CopiaInspetor->Copia(g.grade, TCopia::Latex));
            const QString matriz = Area();
            QVERIFY2(latex.contains("\\[ " + g.latex + " = " + matriz + "\\]\n"),
                     qPrintable(matriz));
            QCOMPARE(DeLatex(matriz), linhas);
        }
        QVERIFY(j.Leitura->CopiaInspetor->Copia(j.Inspetor->nX, TCopia::Tudo));
        QCOMPARE(Area(), texto);
        QVERIFY(erros.caixas.isEmpty());
    }

    // The menus: a grid's three items, a vector's (even through its disabled boxes), a box's
    // own items before them, and "Copiar tudo" alone elsewhere on a sheet.
    void menus() {
        TPrincipal& j = *janela;
        TInspetor& in = *j.Inspetor;
        in.Paginas->setCurrentIndex(3);
        QApplication::processEvents();
        QMenu* m = MenuDe(in.PMatrizGrid->viewport());
        QVERIFY(m);
        QCOMPARE(Itens(m), QStringList({"Copiar1", "CopiarLatex1", "CopiarTudo1"}));
        m->findChild<QAction*>("CopiarLatex1")->trigger();
        // This entry is -1/d for the default camera: d = 1500·sqrt(3), about 2598,08, and
        // 1/2598,08 is about 0,0003849.
        QVERIFY(Area().contains("-0{,}00038490017945975"));
        m->close();

        in.Paginas->setCurrentIndex(1);
        QApplication::processEvents();
        QVERIFY(!in.vY->isEnabled());
        m = MenuDe(in.vY);
        QVERIFY(m);
        QCOMPARE(Itens(m), QStringList({"Copiar1", "CopiarLatex1", "CopiarTudo1"}));
        m->findChild<QAction*>("Copiar1")->trigger();
        // v is the vertical (0, 1, 0) less its part along n, (-1/3, 2/3, -1/3), brought to length
        // 1 by dividing by sqrt(2/3).
        QCOMPARE(Area(), "-0,408248290463863\t0,816496580927726\t-0,408248290463863\n");
        m->close();
        m = MenuDe(in.nX->parentWidget(), {90, 470});  // below everything
        QVERIFY(m);
        QCOMPARE(Itens(m), QStringList({"CopiarTudo1"}));
        m->close();

        in.Paginas->setCurrentIndex(0);
        QApplication::processEvents();
        m = MenuDe(in.CamX);
        QVERIFY(m);
        QVERIFY(m->actions().size() > 4);  // the box's own undo, copy, paste… first
        // Only the last three names are compared, because the box's own actions may or may not
        // have names.
        QCOMPARE(Itens(m).mid(Itens(m).size() - 3),
                 QStringList({"Copiar1", "CopiarLatex1", "CopiarTudo1"}));
        m->findChild<QAction*>("CopiarLatex1")->trigger();
        QCOMPARE(Area(), "\\begin{bmatrix}\n1500 \\\\\n1500 \\\\\n1500\n\\end{bmatrix}\n");
        m->close();
        QVERIFY(erros.caixas.isEmpty());
    }

    // Ctrl+C in a box copies its vector, or the selection when there is one.
    void ctrlCNaCaixa() {
        TInspetor& in = *janela->Inspetor;
        in.Paginas->setCurrentIndex(0);
        QApplication::processEvents();
        // setFocus() with its default reason selects nothing, unlike arriving by Tab, so Ctrl+C
        // finds no selection and takes the whole vector.
        in.PontoY->setFocus();
        QTest::keyClick(in.PontoY, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Area(), "0\t0\t0\n");
        in.CamX->setFocus();
        // The first two characters of "1500".
        in.CamX->setSelection(0, 2);
        QTest::keyClick(in.CamX, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Area(), "15");
    }

    // With "Valores completos" the vectors' boxes take the keyboard: Ctrl+C copies n.
    void ctrlCNosVetoresLargos() {
        TInspetor& in = *janela->Inspetor;
        QVERIFY(!in.nY->isEnabled());
        janela->Leitura->ValoresCompletos1->trigger();
        in.Paginas->setCurrentIndex(1);
        QApplication::processEvents();
        // Enabled, so that the box can take the focus; read-only, so that a computed value can't
        // be typed over.
        QVERIFY(in.nY->isEnabled() && in.nY->isReadOnly());
        in.nY->setFocus();
        QTest::keyClick(in.nY, Qt::Key_C, Qt::ControlModifier);
        // n is the camera's direction at length 1: 1500 / (1500·sqrt(3)) = 1/sqrt(3) on each axis.
        QCOMPARE(Area(), "0,577350269189626\t0,577350269189626\t0,577350269189626\n");
        // The action is a toggle, and the second trigger must undo both states.
        janela->Leitura->ValoresCompletos1->trigger();
        QVERIFY(!in.nY->isEnabled() && !in.nY->isReadOnly());
    }

    // A row of the "Ponto" sheet; nothing to copy without a selection.
    void linhaDoPonto() {
        TPrincipal& j = *janela;
        QApplication::processEvents();
        TFolhaPonto& f = *j.FolhaPonto;
        QVERIFY(f.TabPonto);
        j.Inspetor->Paginas->setCurrentWidget(f.TabPonto);
        QApplication::processEvents();
        QLineEdit* tz = f.Linhas[TFolhaPonto::T].Campos[2];
        // With no point selected Copia returns false.
        QVERIFY(!j.Leitura->CopiaInspetor->Copia(tz, TCopia::Texto));
        QTest::mouseClick(j.Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(j, 1, 1)));
        QApplication::processEvents();
        tz->setFocus();
        QTest::keyClick(tz, Qt::Key_C, Qt::ControlModifier);
        // T·p is p - C: (150, 50, 150) less 1500 on each axis, with the fourth coordinate 1.
        QCOMPARE(Area(), "-1350\t-1450\t-1350\t1\n");
        QMenu* m = MenuDe(f.Linhas[TFolhaPonto::Mundo].Legenda);
        QVERIFY(m);
        m->findChild<QAction*>("CopiarLatex1")->trigger();
        QCOMPARE(Area(), "\\begin{bmatrix}\n150 \\\\\n50 \\\\\n150 \\\\\n1\n\\end{bmatrix}\n");
        m->close();
    }

    // After a camera that fails, the copy is what the panel shows: the new camera, the old
    // matrices.
    void depoisDeUmaFalha() {
        TPrincipal& j = *janela;
        Camera(j, 0, 0, 0);
        QCOMPARE(erros.caixas.size(), 1);
        // Texto returns the text itself, so the clipboard plays no part in this test.
        const QString tudo = j.Leitura->CopiaInspetor->Texto(j.Inspetor->nX, TCopia::Tudo);
        QVERIFY(tudo.startsWith("Camera\t0\t0\t0\n"));
        // The last entry is still minus the old camera's x, although the first line already has
        // the new camera.
        QVERIFY(tudo.contains("\nT[1]\t1\t0\t0\t-1500\n"));
        QCOMPARE(j.Inspetor->CamX->text(), "0");
        // Celula takes the column first, then the row: this is the fourth entry of T's first row.
        QCOMPARE(j.Inspetor->MatrizTGrid->Celula(3, 0), "-1500");
    }

  private:
    // Lives through all the tests, so cleanup has to empty caixas or one test's boxes would count
    // in the next.
    TGravadorErros erros;
    std::unique_ptr<TPrincipal> janela;
    QTemporaryDir casa;
};

// Q_OBJECT in a .cpp file needs its moc output included after the class, as below.
QTEST_MAIN(TesteCopia)
#include "copia_test.moc"
