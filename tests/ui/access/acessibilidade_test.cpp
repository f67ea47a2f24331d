// What a screen reader is told about each control, read through QAccessible.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include "tests/ui/janela_teste.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"

namespace {

// A null interface turns into a marker text, so a comparison by value fails with something
// readable instead of dereferencing null.
QString Texto(QObject* o, QAccessible::Text qual) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(qual) : QString("<sem interface>");
}

}  // namespace

// Qt Test runs the private slots as tests, except init and cleanup, which wrap each run, and
// nomes_data, which feeds nomes. Each test, and each row of nomes, therefore starts from a new
// window with no selection, slider position or colour left over.
class TesteAcessibilidade : public QObject {
    Q_OBJECT

  private slots:
    void init() { janela = JanelaMostrada(); }
    void cleanup() { janela.reset(); }

    void nomes_data() {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("nome");
        // The object name also serves as the row's tag, so a failure names the control. The
        // expected name goes through fromUtf8 because it may hold accents.
        const auto linha = [](const char* o, const char* n) {
            QTest::newRow(o) << QString(o) << QString::fromUtf8(n);
        };
        linha("Visao", "Vista 3D");
        linha("TrackBarX", "Câmera X");
        linha("TrackBarY", "Câmera Y");
        linha("TrackBarZ", "Câmera Z");
        linha("SpeedButton1", "Camera");
        linha("PtControleX", "Ponto X");
        linha("PtControleZ", "Ponto Z");
        linha("SpBtSel", "Setar");
        linha("PaintBox1", "Paleta de cores");
        linha("PaintBox2", "Tons de cinza");
        linha("FrenteShp", "Cor da frente");
        linha("FundoShp", "Cor de fundo");
        linha("CorAux", "Cor escolhida");
        linha("MatrizTGrid", "Matriz T");
        linha("MatrizRGrid", "Matriz R");
        linha("MatrizGrid", "Matriz (wc,vcs)");
        linha("PMatrizGrid", "Matriz (perspectiva)");
        linha("FMatrizGrid", "Matriz (Final)");
        linha("CamX", "Câmera X");
        linha("uZ", "Vetor u Z");
    }
    void nomes() {
        QFETCH(QString, objeto);
        QFETCH(QString, nome);
        QWidget* w = janela->findChild<QWidget*>(objeto);
        QVERIFY(w);
        QCOMPARE(Texto(w, QAccessible::Name), nome);
        QVERIFY(!Texto(w, QAccessible::Description).isEmpty());
    }

    // No control the user can see, of any kind, on any sheet, is left without a name and
    // a description.
    void todosOsControles() {
        // The click on a marker and Camera1Click come before the walk, because only what is
        // visible by then is examined; processEvents lets pending events run first.
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 1, 1)));
        janela->Camera1Click();
        QApplication::processEvents();
        auto* paginas = janela->findChild<QTabWidget*>("Paginas");
        // A set, because controls outside the tabs are met again on each page and must count once.
        QSet<QWidget*> vistos;
        for (int pagina = 0; pagina < paginas->count(); ++pagina) {
            // A tab widget shows only its current page, so each page has to be selected before its
            // controls pass the visibility test.
            paginas->setCurrentIndex(pagina);
            for (QWidget* w : janela->findChildren<QWidget*>()) {
                // qobject_cast serves the Qt classes; dynamic_cast works for the program's own
                // classes whether or not they declare Q_OBJECT.
                const bool controle =
                    qobject_cast<QAbstractSlider*>(w) || qobject_cast<QLineEdit*>(w) ||
                    qobject_cast<QAbstractButton*>(w) || dynamic_cast<TGradeTexto*>(w) ||
                    dynamic_cast<TForma*>(w) || dynamic_cast<TCaixaPintura*>(w) ||
                    dynamic_cast<TVisao*>(w) || qobject_cast<QTabWidget*>(w);
                if (!controle || !w->isVisibleTo(janela.get())) continue;
                vistos.insert(w);
                QVERIFY2(!Texto(w, QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
                QVERIFY2(!Texto(w, QAccessible::Description).isEmpty(),
                         qPrintable(w->objectName()));
            }
        }
        // the window's 17, the inspector's 21 and the point sheet's fields
        QVERIFY(vistos.size() >= 38 + 24);
    }

    // The view's description follows the camera of the picture it shows.
    void visaoNomeiaACamera() {
        QCOMPARE(Texto(janela->Visao, QAccessible::Description),
                 QString::fromUtf8("Câmera em (1500; 1500; 1500), olhando para (0; 0; 0). As "
                                   "setas escolhem o ponto de controle."));
        // Moving the slider alone leaves the description unchanged; it takes the new x only when
        // the button is clicked.
        janela->TrackBarX->setValue(-250);
        QVERIFY(Texto(janela->Visao, QAccessible::Description).contains("(1500; 1500; 1500)"));
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QVERIFY(Texto(janela->Visao, QAccessible::Description).contains("(-250; 1500; 1500)"));
        // a camera that cannot be computed leaves picture and description as they were
        TGravadorErros erros;
        // All three at 0 put the camera on the very point it looks at, which leaves no viewing
        // direction. The recorder must exist before the click to catch the one error box.
        janela->TrackBarX->setValue(0);
        janela->TrackBarY->setValue(0);
        janela->TrackBarZ->setValue(0);
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QCOMPARE(erros.caixas.size(), 1);
        QVERIFY(Texto(janela->Visao, QAccessible::Description).contains("(-250; 1500; 1500)"));
    }

    // The selected point is part of the description, whether the keys or the mouse chose it.
    void visaoNomeiaOPonto() {
        const auto descricao = [this] { return Texto(janela->Visao, QAccessible::Description); };
        QVERIFY(!descricao().contains("selecionado"));
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 2, 3)));
        QVERIFY(descricao().contains("Ponto [2,3] selecionado: (-50; 50; 50)."));
        // Down goes to the next row in the same column: z falls from 50 to -50 while x stays at
        // -50.
        janela->VisaoKeyDown(Qt::Key_Down);
        QVERIFY(descricao().contains("Ponto [3,3] selecionado: (-50; 50; -50)."));
        QVERIFY(descricao().startsWith(QString::fromUtf8("Câmera em (1500; 1500; 1500)")));
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, {5, 5});
        QVERIFY(!descricao().contains("selecionado"));
    }

    // The swatches tell their colour, and follow it.
    void amostrasDizemACor() {
        QCOMPARE(Texto(janela->FrenteShp, QAccessible::Description),
                 "Vermelho 0, verde 0, azul 255");
        QCOMPARE(Texto(janela->FundoShp, QAccessible::Description),
                 "Vermelho 192, verde 192, azul 192");
        // The handlers are called directly, the move before the release, as a real pointer would
        // deliver them.
        janela->PretoMouseMove(0, 0);
        janela->PaintBox1MouseUp(Qt::LeftButton, 0, 0);
        QCOMPARE(Texto(janela->FrenteShp, QAccessible::Description), "Vermelho 0, verde 0, azul 0");
        QCOMPARE(Texto(janela->CorAux, QAccessible::Description), "Vermelho 0, verde 0, azul 0");
    }

    // A grid's cells read as the inspector shows them.
    void celulasDaGrade() {
        QAccessibleInterface* g =
            QAccessible::queryAccessibleInterface(janela->Inspetor->MatrizTGrid);
        QVERIFY(g && g->tableInterface());
        // cellAt takes row then column, Celula column then row, so (0, 3) and (3, 0) are the same
        // cell.
        QAccessibleInterface* celula = g->tableInterface()->cellAt(0, 3);
        QVERIFY(celula);
        QCOMPARE(celula->text(QAccessible::Name), janela->Inspetor->MatrizTGrid->Celula(3, 0));
        // Fixes the value as well, so two equally wrong texts cannot agree: -1500 undoes the
        // camera's x of 1500.
        QCOMPARE(celula->text(QAccessible::Name), "-1500");
    }

  private:
    std::unique_ptr<TPrincipal> janela;
};

// Supplies main with a QApplication; the moc output is included after it because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(TesteAcessibilidade)
#include "acessibilidade_test.moc"
