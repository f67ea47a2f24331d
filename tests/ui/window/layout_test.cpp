// The window's controls: names, kinds, places, captions, fonts and the settings that
// change behaviour.
#include <QAbstractButton>
#include <QActionGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <typeinfo>

#include "tests/ui/janela_teste.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"

// Checks the main window against its designed layout: where each control stands, what it is, what
// it says and how it behaves. Each test function, and each data row, gets a freshly shown window
// from init and loses it in cleanup, so a test may move bars, open pages or resize without
// touching the next. Controls are reached through the window's own members or by object name with
// Controle. Two tests run over tables of rows, and tests that change the layout let events run
// before they measure.
class TesteLayout : public QObject {
    Q_OBJECT

    template <class T>
    T* Controle(const char* nome) {
        // The search goes through all descendants and needs both the object name and a type that
        // casts to T, so a control of another class also counts as missing. The warning puts the
        // name in the test log, since a null result alone would not tell which control was asked
        // for.
        T* c = janela->findChild<T*>(QLatin1String(nome));
        if (!c) qWarning("missing %s", nome);
        return c;
    }

  private slots:
    // Qt Test runs init before each test function and again before each data row, so every row of
    // controles starts from an untouched window.
    void init() { janela = JanelaMostrada(); }
    void cleanup() { janela.reset(); }

    // The sizes must add up: 81 for LPanel and 723 for Panel1 give the central width of 804, and
    // 288 for CamPanel and 238 for CPanel give its height of 526. Changing one of them means
    // changing its neighbour too. Geometry is relative to the parent widget, which is why two
    // labels can both stand at (2, 2).
    void tamanhoDeProjeto() {
        QCOMPARE(janela->windowTitle(), QString::fromUtf8("Mavo 3D - Curvas Bézier"));
        QCOMPARE(janela->centralWidget()->size(), QSize(804, 526));
        QCOMPARE(janela->Status->geometry().height(), 19);
        QCOMPARE(janela->LPanel->geometry(), QRect(0, 0, 81, 526));
        QCOMPARE(janela->Panel1->geometry(), QRect(81, 0, 723, 526));
        QCOMPARE(janela->Visao->geometry(), QRect(0, 0, 708, 400));
        QCOMPARE(janela->CamPanel->geometry(), QRect(0, 0, 81, 288));
        QCOMPARE(janela->CPanel->geometry(), QRect(0, 288, 81, 238));
        QCOMPARE(Controle<QLabel>("Label4")->geometry(), QRect(2, 2, 77, 19));
        QCOMPARE(Controle<QLabel>("LCores")->geometry(), QRect(2, 2, 77, 19));
        // isHidden looks at the label's own hidden state, while a failed isVisible could also come
        // from a hidden parent.
        QVERIFY(janela->Label5->isHidden());
    }

    void controles_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QRect>("lugar");
        // The control's name is also the row's tag, so a failure names the control. The rectangle
        // is x, y, width and height within the control's parent, not within the window.
        const auto linha = [](const char* n, const char* c, QRect r) {
            QTest::newRow(n) << QString(n) << QString(c) << r;
        };
        linha("TrackBarX", "QSlider", {0, 38, 79, 18});
        linha("TrackBarY", "QSlider", {0, 71, 79, 20});
        linha("TrackBarZ", "QSlider", {0, 108, 79, 20});
        linha("SpeedButton1", "QToolButton", {6, 130, 70, 21});
        linha("PtControleX", "QLineEdit", {28, 184, 45, 21});
        linha("PtControleY", "QLineEdit", {28, 200, 45, 21});
        linha("PtControleZ", "QLineEdit", {28, 217, 45, 21});
        linha("SpBtSel", "QToolButton", {8, 240, 65, 22});
        linha("PaintBox1", "TCaixaPintura", {10, 97, 34, 128});
        linha("PaintBox2", "TCaixaPintura", {43, 97, 9, 128});
        linha("CorAux", "TForma", {33, 83, 32, 11});
        linha("Preto", "TForma", {44, 96, 8, 2});
        linha("Panel4", "QFrame", {9, 20, 49, 57});
        linha("FundoBt", "QToolButton", {11, 20, 29, 29});
        linha("FundoShp", "TForma", {13, 22, 25, 25});
        linha("FrenteBt", "QToolButton", {4, 8, 29, 29});
        linha("FrenteShp", "TForma", {6, 10, 25, 25});
        linha("CamX", "QLineEdit", {45, 50, 50, 21});
        linha("PontoZ", "QLineEdit", {45, 249, 50, 21});
        linha("nX", "QLineEdit", {46, 33, 50, 21});
        linha("vZ", "QLineEdit", {45, 197, 50, 21});
        linha("MatrizTGrid", "TGradeTexto", {0, 30, 97, 85});
        linha("MatrizGrid", "TGradeTexto", {0, 313, 97, 85});
        linha("PMatrizGrid", "TGradeTexto", {3, 40, 97, 85});
        linha("FMatrizGrid", "TGradeTexto", {3, 148, 97, 85});
    }
    void controles() {
        QFETCH(QString, nome);
        QFETCH(QString, classe);
        QFETCH(QRect, lugar);
        QWidget* w = janela->findChild<QWidget*>(nome);
        QVERIFY(w);
        // inherits knows only classes with Q_OBJECT, and accepts subclasses of them. For a class
        // without it the name is looked for in the run-time type name, which may carry more than
        // the class: GCC writes a global TForma as "6TForma", hence contains and not equality.
        QVERIFY(w->inherits(qPrintable(classe)) || QString(typeid(*w).name()).contains(classe));
        QCOMPARE(w->geometry(), lugar);
    }

    void barras() {
        for (QSlider* b : {janela->TrackBarX, janela->TrackBarY, janela->TrackBarZ}) {
            QCOMPARE(b->orientation(), Qt::Horizontal);
            QCOMPARE(b->minimum(), -1000);
            QCOMPARE(b->maximum(), 2500);
            QCOMPARE(b->singleStep(), 1);
            QCOMPARE(b->pageStep(), 2);
            QCOMPARE(b->tickPosition(), QSlider::NoTicks);
            // The handle length belongs to the style, not to the slider, so it is asked of the
            // style the bar really uses, with an option filled from that same bar.
            QStyleOptionSlider o;
            o.initFrom(b);
            QCOMPARE(b->style()->pixelMetric(QStyle::PM_SliderLength, &o, b), 15);
        }
    }

    // With no focus policy, a click on one of these buttons leaves the keyboard focus where it
    // was, for instance in a coordinate box.
    void botoesRapidosSemFoco() {
        for (const char* n : {"SpeedButton1", "SpBtSel", "FundoBt", "FrenteBt"})
            QCOMPARE(Controle<QToolButton>(n)->focusPolicy(), Qt::NoFocus);
        QVERIFY(janela->SpBtSel->autoRaise());
        QCOMPARE(janela->SpBtSel->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(janela->PaintBox1->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(janela->SpeedButton1->text(), "Camera");
        QCOMPARE(janela->SpBtSel->text(), "Setar");
    }

    // Follows the order the Tab key would take, starting at TrackBarY; w carries over from one
    // expected control to the next, so an extra stop between two of them fails.
    void ordemDoFoco() {
        QWidget* w = janela->TrackBarY;
        const QList<QWidget*> ordem = {janela->TrackBarX, janela->TrackBarZ, janela->PtControleX,
                                       janela->PtControleY, janela->PtControleZ};
        for (QWidget* proximo : ordem) {
            // The chain also holds labels, panels and hidden widgets, which Tab passes over. The
            // policy is tested as a bit because a strong focus policy includes the tab bit along
            // with others.
            do w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
            QCOMPARE(w, proximo);
        }
    }

    void status() {
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(janela->StatusPanels[i]->width(), 50);
            QCOMPARE(janela->StatusPanels[i]->alignment(), Qt::AlignCenter);
        }
        // Three panels of 50 leave about 650 of the 804 pixels for the message panel; 500 allows
        // for margins and spacing.
        QVERIFY(janela->StatusPanels[3]->width() > 500);
        QCOMPARE(janela->StatusPanels[3]->parentWidget(), janela->Status);
    }

    // A bar's new coordinate in its panel, of any length, asks for no new layout of the status
    // bar, and so none of the window (which would repaint the whole window at each step).
    void statusSemNovoLayout() {
        // Qt posts a LayoutRequest when a widget's layout must be redone, for instance after a
        // label's size hint changes. Counting them finds needless layouts that the final geometry
        // would not show.
        TContaEventos conta{QEvent::LayoutRequest};
        // the bar as laid out once the window has settled
        for (int x : {1, 2}) {
            // Two different values make sure that the bar really changes at least once, whatever
            // it held before. Requests left from showing the window are delivered here, before the
            // counter is installed.
            janela->TrackBarX->setValue(x);
            QApplication::processEvents();
        }
        const QRect antes = janela->StatusPanels[0]->geometry();
        janela->Status->installEventFilter(&conta);
        janela->installEventFilter(&conta);
        // The values run from one digit to "-1000", both ends of the range included, so the text
        // grows and shrinks. Events run after each step to deliver its requests before the next,
        // and the closing 0 gives the text compared below.
        for (int x : {5, 1000, -1000, 2500, 0}) {
            janela->TrackBarX->setValue(x);
            QApplication::processEvents();
        }
        QCOMPARE(janela->StatusPanels[0]->text(), QStringLiteral("X: 0"));
        QCOMPARE(conta.n, 0);
        QCOMPARE(janela->StatusPanels[0]->geometry(), antes);
    }

    void menu() {
        const QList<QAction*> menus = janela->menuBar()->actions();
        // the designed three, then "Exercícios" and "Ajuda"
        QCOMPARE(menus.size(), 5);
        QCOMPARE(menus[4]->menu()->objectName(), "Ajuda1");
        QCOMPARE(menus[0]->text(), "Arquivo");
        QCOMPARE(menus[0]->menu()->actions().constLast(), janela->Sair1);
        QCOMPARE(janela->Sair1->text(), "Sair");
        // "Editar" between the two, undo and redo with nothing to undo yet
        QCOMPARE(menus[1]->text(), "Editar");
        // The whole list is compared, so an extra item or a separator in this menu fails as well
        // as a wrong order.
        QCOMPARE(menus[1]->menu()->actions(),
                 (QList<QAction*>{janela->Editar->Desfazer1, janela->Editar->Refazer1}));
        QCOMPARE(janela->Editar->Desfazer1->text(), "Desfazer");
        QVERIFY(!janela->Editar->Desfazer1->isEnabled() && !janela->Editar->Refazer1->isEnabled());
        QCOMPARE(menus[2]->text(), "Exibir");
        QCOMPARE(menus[2]->menu()->actions().value(0), janela->Camera1);
        QCOMPARE(janela->Camera1->text(), "Propriedades da Camera");
        QVERIFY(janela->Camera1->isCheckable());
        // In an exclusive group, checking this item unchecks the others of its group.
        QVERIFY(janela->Camera1->actionGroup() && janela->Camera1->actionGroup()->isExclusive());
        // the exercises after the designed menus
        QCOMPARE(menus[3]->text(), "Exercícios");
    }

    void paginas() {
        auto* p = Controle<QTabWidget>("Paginas");
        QCOMPARE(p->tabPosition(), QTabWidget::East);
        QCOMPARE(p->count(), 4);
        // The first caption ends in a space that its page's object name does not have, so captions
        // and names are kept in separate lists.
        const QStringList abas = {"WC ", "VCS", "Matriz", "Perspectiva"};
        const QStringList folhas = {"WC", "VCS", "Matriz", "Perspect"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(p->tabText(i), abas[i]);
            QCOMPARE(p->widget(i)->objectName(), folhas[i]);
        }
        QCOMPARE(p->currentIndex(), 0);
        // The starting page is checked before this call. Events then run so that the geometry read
        // next is the one after the layout has settled.
        janela->Camera1Click();
        QApplication::processEvents();
        QCOMPARE(p->geometry(), QRect(3, 1, 129, 524));
        // These boxes take no typing, while the ones in the next loop do. A disabled parent would
        // disable its boxes too, so the second loop also shows that the pages holding them are
        // enabled.
        for (const char* n : {"nX", "nY", "nZ", "vX", "vY", "vZ", "uX", "uY", "uZ"})
            QVERIFY(!Controle<QLineEdit>(n)->isEnabled());
        for (const char* n : {"CamX", "CamY", "CamZ", "PontoX", "PontoY", "PontoZ"})
            QVERIFY(Controle<QLineEdit>(n)->isEnabled());
    }

    // Four columns of 23 make 92 and four rows of 20 make 80, which leaves 5 pixels each way in
    // the 97 by 85 grids placed by controles. Wider cells would be cut off, as the scroll bars are
    // always off.
    void grades() {
        for (TGradeTexto* g : janela->findChildren<TGradeTexto*>()) {
            QCOMPARE(g->rowCount(), 4);
            QCOMPARE(g->columnCount(), 4);
            QVERIFY(g->horizontalHeader()->isHidden());
            QVERIFY(g->verticalHeader()->isHidden());
            QCOMPARE(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(g->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QVERIFY(g->showGrid());
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(g->columnWidth(i), 23);
                QCOMPARE(g->rowHeight(i), 20);
            }
        }
        // Without this count the loop would pass on a window with no grids at all.
        QCOMPARE(janela->findChildren<TGradeTexto*>().size(), 5);
    }

    void fontesECores_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("negrito");
        QTest::addColumn<QColor>("cor");
        QTest::newRow("Label4") << "Label4" << 16 << true << QColor(128, 0, 0);
        QTest::newRow("SelLabel") << "SelLabel" << 13 << true << QColor(0, 0, 128);
        QTest::newRow("SelLabelX") << "SelLabelX" << 13 << true << QColor(128, 0, 0);
        QTest::newRow("Label5") << "Label5" << 11 << true << QColor(0, 0, 128);
        QTest::newRow("LCam") << "LCam" << 16 << true << QColor(0, 0, 128);
        QTest::newRow("LCamX") << "LCamX" << 19 << true << QColor(128, 0, 0);
        QTest::newRow("Label9") << "Label9" << 19 << true << QColor(255, 0, 0);
        QTest::newRow("LPlano") << "LPlano" << 15 << true << QColor(0, 0, 128);
        QTest::newRow("LMatrizFinal") << "LMatrizFinal" << 13 << true << QColor(0, 0, 128);
        // An invalid colour means that this row does not check the colour, only the size and
        // weight.
        QTest::newRow("Label2") << "Label2" << 11 << false << QColor();
    }
    void fontesECores() {
        QFETCH(QString, nome);
        QFETCH(int, pixels);
        QFETCH(bool, negrito);
        QFETCH(QColor, cor);
        auto* l = janela->findChild<QLabel*>(nome);
        QVERIFY(l);
        // pixelSize gives -1 for a font sized in points, so these fonts must be set in pixels,
        // which keeps them the same at any screen resolution.
        QCOMPARE(l->font().pixelSize(), pixels);
        QCOMPARE(l->font().bold(), negrito);
        if (cor.isValid()) QCOMPARE(l->palette().color(QPalette::WindowText), cor);
    }

    // Whatever face stands in, every caption shows whole.
    void legendasInteiras() {
        janela->Camera1Click();
        auto* paginas = Controle<QTabWidget>("Paginas");
        // A tab widget shows one page at a time, so each page is made current and laid out before
        // its labels are measured; labels on the other pages are skipped as not visible.
        for (int pagina = 0; pagina < paginas->count(); ++pagina) {
            paginas->setCurrentIndex(pagina);
            QApplication::processEvents();
            for (QLabel* l : janela->findChildren<QLabel*>()) {
                if (l->text().isEmpty() || !l->isVisibleTo(janela.get())) continue;
                if (l->parentWidget() == janela->Status) continue;
                // A wrapped label keeps its width and is measured by the height its text then
                // needs. Otherwise the text is measured as it stands, line breaks included.
                const QSize precisa = l->wordWrap()
                                          ? QSize(l->width(), l->heightForWidth(l->width()))
                                          : l->fontMetrics().size(0, l->text());
                // right() is the last pixel inside the label, x + width - 1: a label at 2 with
                // width 77 ends at 78. That is why the check against the parent's width is strict.
                QVERIFY2(precisa.width() <= l->width() && precisa.height() <= l->height(),
                         qPrintable(l->objectName()));
                // and the box stays inside its sheet or panel
                QVERIFY2(l->geometry().right() < l->parentWidget()->width(),
                         qPrintable(l->objectName()));
            }
        }
        // Buttons without text are passed over. The strict comparison leaves at least one pixel
        // beside the caption.
        for (QToolButton* b : janela->findChildren<QToolButton*>()) {
            if (b->text().isEmpty()) continue;
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) < b->width(),
                     qPrintable(b->objectName()));
        }
        // -1000 is the lowest value of the bars and gives their longest text, one character more
        // than 2500. contentsRect leaves out the frame, so the text must fit in less than the full
        // 50 pixels if there is one.
        for (int i = 0; i < 3; ++i) {
            janela->StatusPanels[i]->setText("X: -1000");
            QVERIFY(janela->StatusPanels[i]->fontMetrics().horizontalAdvance("X: -1000") <=
                    janela->StatusPanels[i]->contentsRect().width());
        }
    }

    // Narrower, the view keeps its designed width; taller, it follows the window's height, and
    // its image follows the view.
    void redimensiona() {
        // Panel1 shrinks from 723 to 623 while the view stays at 708, so part of it is cut off on
        // the right. The extra 60 in height takes the view from 400 to 460 and moves CPanel from
        // 288 to 348 without stretching it.
        janela->resize(janela->width() - 100, janela->height() + 60);
        QApplication::processEvents();
        QCOMPARE(janela->LPanel->width(), 81);
        QCOMPARE(janela->Panel1->width(), 623);
        QCOMPARE(janela->Visao->geometry(), QRect(0, 0, 708, 460));
        // The image may be redrawn later than the resize, so this keeps events running until the
        // sizes agree or the wait times out.
        QTRY_COMPARE(janela->Tela().Imagem().size(), QSize(708, 460));
        QCOMPARE(janela->CPanel->geometry(), QRect(0, 348, 81, 238));
    }

  private:
    std::unique_ptr<TPrincipal> janela;
};

// Makes a QApplication before the test object, as widgets need one. The moc include that follows
// is required because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TesteLayout)
#include "layout_test.moc"
