// What a screen reader is told about each control, read through QAccessible.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "language/idioma.h"
#include "tests/ui/janela_teste.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"

namespace {

// An object without an accessible interface yields a marker text, so a failed comparison shows
// that cause in its output.
QString Texto(QObject* o, QAccessible::Text qual) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(qual) : QString("<sem interface>");
}

}  // namespace

// Qt Test runs init and cleanup around each test function, and around each row of a function that
// has a _data partner. Every case thus starts from a newly shown window, and camera, selection or
// sheet changes do not carry over to the next one through the window.
class TesteAcessibilidade : public QObject {
    Q_OBJECT

  private slots:
    void init() { janela = JanelaMostrada(); }
    // A failed QVERIFY or QCOMPARE returns from the test at once, so the window is released here
    // and not at the end of each test.
    void cleanup() { janela.reset(); }

    void nomes_data() {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("nome");
        const auto linha = [](const char* o, const char* n) {
            // The object name doubles as the row's tag, so a failure report names the control. The
            // readable name goes through fromUtf8 because it may hold accents.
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
    // The inspector is not opened here, so each row must name a widget that exists as soon as the
    // window is shown. Descriptions only have to be non-empty; their wording is checked by other
    // tests.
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
        // A control point is selected and the inspector opened before the walk, and pending events
        // are run so that the sheets are in place when the widgets are listed.
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 1, 1)));
        janela->Camera1Click();
        QApplication::processEvents();
        auto* paginas = janela->findChild<QTabWidget*>("Paginas");
        // The main window's controls are visible on each pass through the sheets; a set counts
        // them once, which keeps the minimum at the end meaningful.
        QSet<QWidget*> vistos;
        for (int pagina = 0; pagina < paginas->count(); ++pagina) {
            // Widgets on a sheet that is not current are hidden, so each sheet has to be brought
            // forward before its controls can pass the visibility test below.
            paginas->setCurrentIndex(pagina);
            for (QWidget* w : janela->findChildren<QWidget*>()) {
                const bool controle =
                    qobject_cast<QAbstractSlider*>(w) || qobject_cast<QLineEdit*>(w) ||
                    qobject_cast<QAbstractButton*>(w) || dynamic_cast<TGradeTexto*>(w) ||
                    dynamic_cast<TForma*>(w) || dynamic_cast<TCaixaPintura*>(w) ||
                    dynamic_cast<TVisao*>(w) || qobject_cast<QTabWidget*>(w);
                // isVisibleTo asks whether the widget would show if the window did, so the result
                // depends on hidden parents within the window and not on the state of the desktop.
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
        // Moving the slider alone must not change the description: the picture is still drawn from
        // the old camera until SpeedButton1 is clicked.
        janela->TrackBarX->setValue(-250);
        QVERIFY(Texto(janela->Visao, QAccessible::Description).contains("(1500; 1500; 1500)"));
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QVERIFY(Texto(janela->Visao, QAccessible::Description).contains("(-250; 1500; 1500)"));
        // a camera that cannot be computed leaves picture and description as they were
        TGravadorErros erros;
        // This puts the camera at (0; 0; 0), the very point it looks at, which leaves no viewing
        // direction. One error box is expected, and the description must stay at the last camera
        // that worked.
        janela->TrackBarX->setValue(0);
        janela->TrackBarY->setValue(0);
        janela->TrackBarZ->setValue(0);
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QCOMPARE(erros.caixas.size(), 1);
        QVERIFY(Texto(janela->Visao, QAccessible::Description).contains("(-250; 1500; 1500)"));
    }

    // The selected point is part of the description, whether the keys or the mouse chose it.
    void visaoNomeiaOPonto() {
        // The description is queried again on each call, so every check sees the current text and
        // not a saved copy.
        const auto descricao = [this] { return Texto(janela->Visao, QAccessible::Description); };
        QVERIFY(!descricao().contains("selecionado"));
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 2, 3)));
        QVERIFY(descricao().contains("Ponto [2,3] selecionado: (-50; 50; 50)."));
        // The arrow moves on from the point the mouse chose: [2,3] becomes [3,3], and its z goes
        // from 50 to -50.
        janela->VisaoKeyDown(Qt::Key_Down);
        QVERIFY(descricao().contains("Ponto [3,3] selecionado: (-50; 50; -50)."));
        // The point is added after the camera sentence, which must stay at the start of the text.
        QVERIFY(descricao().startsWith(QString::fromUtf8("Câmera em (1500; 1500; 1500)")));
        // A click at (5, 5), away from the markers, clears the selection, and the sentence about
        // the point must go with it.
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, {5, 5});
        QVERIFY(!descricao().contains("selecionado"));
    }

    // The swatches tell their colour, and follow it.
    void amostrasDizemACor() {
        QCOMPARE(Texto(janela->FrenteShp, QAccessible::Description),
                 "Vermelho 0, verde 0, azul 255");
        QCOMPARE(Texto(janela->FundoShp, QAccessible::Description),
                 "Vermelho 192, verde 192, azul 192");
        // The handlers are called directly, the move first and then the left button's release.
        // After the pair, both the front colour and the auxiliary swatch must read as black.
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
        // The two interfaces take their indices in opposite order: cellAt wants row then column,
        // Celula column then row. Row 0, column 3 is therefore Celula(3, 0).
        QAccessibleInterface* celula = g->tableInterface()->cellAt(0, 3);
        QVERIFY(celula);
        QCOMPARE(celula->text(QAccessible::Name), janela->Inspetor->MatrizTGrid->Celula(3, 0));
        // The literal pins the number itself, since the comparison above would also hold if both
        // sides were empty.
        QCOMPARE(celula->text(QAccessible::Name), "-1500");
    }

    // What a reader meets at each kind of control: its role, its name, and its value.
    void papeis_data() {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<int>("papel");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("valor");  // null: not read
        const auto linha = [](const char* o, QAccessible::Role papel, const char* nome,
                              const char* valor) {
            // A null valor becomes a null QString, which means the value is not compared, while ""
            // becomes an empty but non-null one, which is. PtControleX uses the second form to
            // require an empty box.
            QTest::newRow(o) << QString(o) << int(papel) << QString::fromUtf8(nome)
                             << (valor ? QString::fromUtf8(valor) : QString());
        };
        linha("Visao", QAccessible::Canvas, "Vista 3D", nullptr);
        linha("VisaoExterna", QAccessible::Canvas, "Vista externa", nullptr);
        linha("CamPanel", QAccessible::Grouping, "Câmera", nullptr);
        linha("CPanel", QAccessible::Grouping, "Cores", nullptr);
        linha("Panel2", QAccessible::Grouping, "Inspetor", nullptr);
        linha("Paginas", QAccessible::Grouping, "Propriedades da Camera", nullptr);
        // the status panels are read by what they show
        linha("StatusPanel0", QAccessible::StaticText, "X: 1500", nullptr);
        linha("StatusPanel2", QAccessible::StaticText, "Z: 1500", nullptr);
        // The reader gets the slider's own position, 1000 here, which is not the starting camera's
        // Y of 1500 given in the view's description.
        linha("TrackBarY", QAccessible::Slider, "Câmera Y", "1000");
        linha("CamX", QAccessible::EditableText, "Câmera X", "1500");
        linha("PontoY", QAccessible::EditableText, "Ponto de visão Y", "0");
        linha("PtControleX", QAccessible::EditableText, "Ponto X", "");
        linha("ConstrucaoGrid", QAccessible::Table, "Construção de S(s, t)", nullptr);
    }
    void papeis() {
        QFETCH(QString, objeto);
        QFETCH(int, papel);
        QFETCH(QString, nome);
        QFETCH(QString, valor);
        // the inspector's later sheets are made when it first opens
        janela->Camera1Click();
        QApplication::processEvents();
        QWidget* w = janela->findChild<QWidget*>(objeto);
        QVERIFY(w);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        QVERIFY(i);
        QCOMPARE(int(i->role()), papel);
        QCOMPARE(i->text(QAccessible::Name), nome);
        QVERIFY2(!i->text(QAccessible::Description).isEmpty(), qPrintable(objeto));
        // Only isNull tells the two cases apart; isEmpty would also skip the row that expects an
        // empty value.
        if (!valor.isNull()) QCOMPARE(i->text(QAccessible::Value), valor);
    }

    // The status panels say what they show, whatever shows it: the camera's position after
    // "Camera", and a message.
    void paineisDeEstado() {
        janela->TrackBarX->setValue(-250);
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        for (int k = 0; k < 4; ++k) {
            QLabel* painel = janela->StatusPanels[k];
            QCOMPARE(Texto(painel, QAccessible::Name), painel->text());
        }
        // The loop shows that name and text agree; this shows that they agree on the new camera
        // position.
        QCOMPARE(Texto(janela->StatusPanels[0], QAccessible::Name), "X: -250");
        QTemporaryDir pasta;
        // The export writes a real file into the temporary folder, which is removed when pasta
        // goes out of scope. What matters here is the message it leaves in the fourth panel.
        QVERIFY(janela->Arquivos->ExportaImagem(pasta.filePath("vista.png")));
        const QString mensagem = Texto(janela->StatusPanels[3], QAccessible::Name);
        QVERIFY2(mensagem.contains("vista.png"), qPrintable(mensagem));
        QCOMPARE(mensagem, janela->StatusPanels[3]->text());
    }

    // The sheets' description counts the sheets there are: the later ones, made when the
    // inspector first opens, and one added at run time.
    void folhasContadas() {
        auto* paginas = janela->findChild<QTabWidget*>("Paginas");
        // Four sheets are counted before the inspector opens and at least six afterwards, so a
        // description stored once at start-up would fail below.
        QVERIFY2(Texto(paginas, QAccessible::Description).contains(" 4 folhas"),
                 qPrintable(Texto(paginas, QAccessible::Description)));
        janela->Camera1Click();
        QApplication::processEvents();
        const int n = paginas->count();
        QVERIFY(n >= 6);
        const QString descricao = Texto(paginas, QAccessible::Description);
        // The count is taken from the widget, so further sheets do not break the test, but the
        // list must still begin with WC, VCS, Matriz.
        QVERIFY2(descricao.contains(QStringLiteral("em %1 folhas: WC, VCS, Matriz").arg(n)),
                 qPrintable(descricao));
        auto* nova = new QWidget;
        paginas->addTab(nova, QString::fromUtf8("Exercício"));
        const QString depois = Texto(paginas, QAccessible::Description);
        QVERIFY2(depois.contains(QStringLiteral("em %1 folhas").arg(n + 1)), qPrintable(depois));
        QVERIFY2(depois.endsWith(QString::fromUtf8(", Exercício.")), qPrintable(depois));
        // Deleting a page makes QTabWidget drop its tab, so the description must return to exactly
        // the earlier text, with the old count and without the added name.
        delete nova;
        QCOMPARE(Texto(paginas, QAccessible::Description), descricao);
        // in English too
        DefineIdioma(TIdioma::Ingles);
        const QString ingles = Texto(paginas, QAccessible::Description);
        // The language is put back before the check, because a failing QVERIFY2 leaves the
        // function at once and would skip a later reset.
        DefineIdioma(TIdioma::Portugues);
        QVERIFY2(ingles.contains(QStringLiteral("%1 sheets").arg(n)), qPrintable(ingles));
    }

    // The two scroll bars of the surface sheet are told apart.
    void rolagensDistintas() {
        janela->Camera1Click();
        QApplication::processEvents();
        auto* rolagem = janela->findChild<QScrollArea*>("RolagemSuperficie");
        QVERIFY(rolagem);
        QStringList nomes;
        for (auto* b : {rolagem->horizontalScrollBar(), rolagem->verticalScrollBar()})
            nomes << Texto(b, QAccessible::Name);
        // Equal names collapse into one entry, so a size of 2 proves that they differ. An empty
        // name is ruled out separately, as one empty and one filled name would also make two.
        nomes.removeDuplicates();
        QVERIFY2(nomes.size() == 2 && !nomes.contains(QString()), qPrintable(nomes.join(" | ")));
    }

    // A read-only box keeps its text whichever way an assistive tool tries to change it; a
    // box that takes typing takes it from the tool too.
    void caixasSoLeitura_data() {
        // The two read-only rows and the editable one run through the same steps; soLeitura turns
        // each expectation round.
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<bool>("soLeitura");
        QTest::newRow("ponto de visão") << "PontoX" << true;
        QTest::newRow("folha Ponto") << "PtMundoX" << true;
        QTest::newRow("câmera") << "CamX" << false;
    }
    void caixasSoLeitura() {
        QFETCH(QString, objeto);
        QFETCH(bool, soLeitura);
        janela->Camera1Click();
        QApplication::processEvents();
        auto* caixa = janela->findChild<QLineEdit*>(objeto);
        QVERIFY(caixa);
        QCOMPARE(caixa->isReadOnly(), soLeitura);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(caixa);
        QVERIFY(i && i->textInterface());
        QCOMPARE(i->state().readOnly, soLeitura);
        QCOMPARE(i->textInterface()->text(0, i->textInterface()->characterCount()), caixa->text());
        const QString antes = caixa->text();
        // the interface the program gives, held as a tool holds it across a change of state
        auto* editavel = dynamic_cast<QAccessibleEditableTextInterface*>(i);
        QVERIFY(editavel);
        // A read-only box must not offer the editing interface when asked, yet the pointer
        // obtained by the cast still exists. The calls below go through that pointer and must be
        // refused by the box's own state.
        QCOMPARE(i->editableTextInterface() == nullptr, soLeitura);
        editavel->insertText(0, "7");
        QCOMPARE(caixa->text() == antes, soLeitura);
        // The text is restored between edits so that each one is judged alone. Starting from 1500,
        // the editable box becomes 71500, then 9500, then 500, each different from antes.
        caixa->setText(antes);
        editavel->replaceText(0, 1, "9");
        QCOMPARE(caixa->text() == antes, soLeitura);
        caixa->setText(antes);
        editavel->deleteText(0, 1);
        QCOMPARE(caixa->text() == antes, soLeitura);
        caixa->setText(antes);
        // Setting the value is a separate route from the editing interface, so it needs its own
        // check.
        i->setText(QAccessible::Value, "70");
        QCOMPARE(caixa->text(), soLeitura ? antes : QString("70"));
    }

    // The current sheet's tab is the selected one, and pressing a tab opens its sheet.
    void folhaAtualSelecionada() {
        janela->Camera1Click();
        QApplication::processEvents();
        auto* paginas = janela->findChild<QTabWidget*>("Paginas");
        QAccessibleInterface* abas =
            QAccessible::queryAccessibleInterface(paginas->findChild<QTabBar*>());
        QVERIFY(abas);
        QCOMPARE(abas->role(), QAccessible::PageTabList);
        // The tab bar may expose children besides its tabs, so the loop below stops at the number
        // of sheets and not at childCount.
        QVERIFY(abas->childCount() >= paginas->count());
        // Three checks share one list: a selected tab adds its index k, a wrong name adds -1 - k
        // and a wrong child index adds -100 - k. A wrong name on tab 2 would add -3, so comparing
        // with a single index fails on any of these faults and shows which tab it was.
        const auto selecionadas = [&] {
            QList<int> r;
            for (int k = 0; k < paginas->count(); ++k) {
                QAccessibleInterface* aba = abas->child(k);
                if (aba->state().selected) r << k;
                // tabText keeps the & that marks a shortcut, and a reader must not be given it.
                if (aba->text(QAccessible::Name) != paginas->tabText(k).remove('&'))
                    r << -1 - k;
                if (abas->indexOfChild(aba) != k) r << -100 - k;
            }
            return r;
        };
        QCOMPARE(selecionadas(), QList<int>{0});
        paginas->setCurrentIndex(2);
        QCOMPARE(selecionadas(), QList<int>{2});
        QAccessibleInterface* ultima = abas->child(paginas->count() - 1);
        QCOMPARE(ultima->role(), QAccessible::PageTab);
        QVERIFY(ultima->actionInterface());
        // The press goes through the accessible action alone, with no mouse event, and must change
        // the current sheet as well as the selected state.
        ultima->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(paginas->currentIndex(), paginas->count() - 1);
        QCOMPARE(selecionadas(), QList<int>{paginas->count() - 1});
        QCOMPARE(ultima->parent(), abas);
    }

    // Checkable items say so in their state, checked or not.
    void itensMarcaveis() {
        auto* exibir = janela->menuBar()->findChild<QMenu*>("Exibir1");
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(exibir);
        QVERIFY(menu);
        int marcaveis = 0;
        for (int k = 0; k < menu->childCount(); ++k) {
            QAccessibleInterface* item = menu->child(k);
            // Child k of the menu is paired with action k. value() gives null past the end of the
            // list, and such entries are skipped together with separators.
            QAction* acao = exibir->actions().value(k);
            if (!item || !acao || acao->isSeparator()) continue;
            QCOMPARE(item->state().checkable, acao->isCheckable());
            QCOMPARE(item->state().checked, acao->isChecked());
            // Only checkable items that are unchecked are counted. The minimum of 3 afterwards
            // keeps the test from passing when the loop skipped everything or met only checked
            // items.
            marcaveis += acao->isCheckable() && !acao->isChecked();
        }
        QVERIFY(marcaveis >= 3);
    }

  private:
    // Owns the window of the running case; it is set in init and empty again after cleanup.
    std::unique_ptr<TPrincipal> janela;
};

// Supplies main with an application object and runs the slots above. The .moc file has to be
// included after it because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TesteAcessibilidade)
#include "acessibilidade_test.moc"
