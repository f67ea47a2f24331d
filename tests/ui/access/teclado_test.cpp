// The window driven from the keyboard alone: Tab order, the view's arrows, Enter, the
// buttons, the menu accelerators, the colour panel, and where the focus shows.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "tests/ui/janela_teste.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"
#include "ui/widgets/controles.h"
#include "ui/widgets/paleta.h"

namespace {

constexpr TCor Preta = 0, AzulFrente = RGB(0, 0, 255), Prata = RGB(192, 192, 192);

// Sends one arrow key per letter: L, R, U and D. The view must already have the focus, which the
// callers see to with TabAte or a click. An unknown letter fails the test, and QFAIL returns from
// this helper alone, so the caller runs on without the remaining keys.
void Teclas(const QString& sequencia) {
    for (const QChar c : sequencia) {
        switch (c.unicode()) {
            case 'L':
                Tecla(Qt::Key_Left);
                break;
            case 'R':
                Tecla(Qt::Key_Right);
                break;
            case 'U':
                Tecla(Qt::Key_Up);
                break;
            case 'D':
                Tecla(Qt::Key_Down);
                break;
            default:
                QFAIL("tecla desconhecida");
        }
    }
}

// Tab from wherever the focus is until it lands on w.
bool TabAte(QWidget* w) {
    // Forty presses are more than a full round of the window's stops, so a widget that Tab can't
    // reach gives false instead of an endless loop. If w already has the focus, no key is sent.
    for (int n = 0; n < 40 && Foco() != w; ++n) Tecla(Qt::Key_Tab);
    return Foco() == w;
}

// Keeps the low 24 bits, so 0x02123456 becomes 0x123456. Results of TonalizaCor pass through here
// before they are compared with a fill or a scene colour; a difference in the high byte alone
// would otherwise fail the test.
TCor Plana(TCor c) {
    return c & 0xFFFFFF;
}

// The window's pixels over a control and a few pixels around it.
QImage Area(TPrincipal& j, QWidget* w) {
    // A control may sit inside a panel, so its corner is mapped to window coordinates. Starting 3
    // pixels before it and adding 6 to the size leaves 3 on each side: a 100x20 control at (10,
    // 10) gives 106x26 at (7, 7).
    const QRect r(w->mapTo(&j, QPoint(-3, -3)), w->size() + QSize(6, 6));
    return j.grab(r).toImage();
}

// "sem" when the view shows exactly its image, "com" when a frame lies over its edge
// while the inside is the image.
QString Quadro(TPrincipal& j) {
    // Focus changes repaint through the event loop, so pending events run before the view is
    // grabbed.
    QApplication::processEvents();
    // Both pictures take the same format, because QImage's == can report a difference between
    // equal colours held in different formats.
    const QImage imagem = Imagem(j).convertToFormat(QImage::Format_RGB32);
    const QImage tela = j.Visao->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (tela == imagem) return "sem";
    // The frame may cover up to two pixels on each side; from there inwards the widget must match
    // the image.
    const QRect dentro = imagem.rect().adjusted(2, 2, -2, -2);
    // An equal inside isn't enough: the pixel at (0, 100), on the left edge, must really differ.
    // This needs a view more than 100 pixels high.
    if (tela.copy(dentro) == imagem.copy(dentro) && tela.pixel(0, 100) != imagem.pixel(0, 100))
        return "com";
    // Reached when the inside differs too, or when the left edge shows no frame. No test expects
    // this value, so it fails the comparison and turns up in the message.
    return "outro";
}

// What a selection leaves behind, gathered so that two ways of selecting the same point can be
// compared as a whole.
struct TEstado {
    QImage imagem;
    QStringList textos;
    int i, j;
    // Compares member by member, so a single differing pixel in the picture is enough to make two
    // states unequal.
    bool operator==(const TEstado&) const = default;
};

TEstado Estado(const TPrincipal& j) {
    return {
        Imagem(j),
        {j.PtControleX->text(), j.PtControleY->text(), j.PtControleZ->text(), j.SelCoord->text()},
        j.Cena.SelI,
        j.Cena.SelJ};
}

}  // namespace

// Each test gets a window of its own from init, while erros lives for the whole run and collects
// the error boxes as title and message pairs. Tests move the focus with Tecla and TabAte, then
// read the scene, the texts and the pixels.
class TesteTeclado : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        janela = JanelaMostrada();
        QApplication::setActiveWindow(janela.get());
        // Qt gives widgets the keyboard focus only in the active window, so a test that started
        // earlier could find no focus at all.
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
    }
    void cleanup() {
        // The window goes first, so that a box recorded while it is being destroyed is cleared as
        // well and doesn't count against the next test.
        janela.reset();
        erros.caixas.clear();
    }

    void ordemDoTab() {
        TPrincipal& j = *janela;
        QCOMPARE(Foco(), j.TrackBarY);
        // Starts with the stop after TrackBarY, which has the focus in a new window, and ends with
        // TrackBarY, so the loop also proves that Tab closes the ring.
        const QList<QWidget*> ordem = {j.TrackBarX,   j.TrackBarZ,   j.SpeedButton1, j.Visao,
                                       j.PtControleX, j.PtControleY, j.PtControleZ,  j.SpBtSel,
                                       j.PaintBox1,   j.PaintBox2,   j.TrackBarY};
        for (QWidget* w : ordem) {
            Tecla(Qt::Key_Tab);
            QCOMPARE(Foco(), w);
        }
        // The focus already stands on the last entry, hence the + 1: the way back runs from
        // PaintBox2 to TrackBarX.
        for (auto w = ordem.rbegin() + 1; w != ordem.rend(); ++w) {
            Tecla(Qt::Key_Backtab);
            QCOMPARE(Foco(), *w);
        }
        // One more step back from the first stop must wrap round to TrackBarY.
        Tecla(Qt::Key_Backtab);
        QCOMPARE(Foco(), j.TrackBarY);
    }

    // With the inspector shown, Tab goes through it and comes back.
    void tabPassaPeloInspetor() {
        TPrincipal& j = *janela;
        j.Camera1Click();
        // Chooses the sheet that holds FMatrizGrid. MatrizTGrid is on another one, and Tab skips
        // widgets that aren't visible.
        j.Inspetor->Paginas->setCurrentIndex(3);
        QVERIFY(TabAte(j.PaintBox2));
        Tecla(Qt::Key_Tab);
        QVERIFY(j.Panel2->isAncestorOf(Foco()));
        QSet<QWidget*> vistos;
        // Collects the stops inside the inspector until the focus leaves it for TrackBarY. The
        // limit ends the loop if Tab stays caught there, and the comparison after it then fails.
        for (int n = 0; n < 40 && Foco() != j.TrackBarY; ++n) {
            vistos.insert(Foco());
            Tecla(Qt::Key_Tab);
        }
        QCOMPARE(Foco(), j.TrackBarY);
        // the sheet shown, not the others
        QVERIFY(!vistos.contains(static_cast<QWidget*>(j.Inspetor->MatrizTGrid)));
        QVERIFY(vistos.contains(static_cast<QWidget*>(j.Inspetor->FMatrizGrid)));
    }

    // The first arrow, whatever its direction, only selects [1,1]; later ones move and stop at 1
    // and 4. So "RRRRDDDLU" goes to [1,1], along to [1,4], down to [4,4], left to [4,3] and up to
    // [3,3].
    void setasPercorremARede_data() {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("k");
        QTest::newRow("a primeira seta escolhe [1,1]") << "R" << 1 << 1;
        QTest::newRow("direita, a coluna") << "RR" << 1 << 2;
        QTest::newRow("baixo, a linha") << "DD" << 2 << 1;
        QTest::newRow("para na borda esquerda") << "LLLL" << 1 << 1;
        QTest::newRow("para na borda de cima") << "UUR" << 1 << 2;
        QTest::newRow("o canto oposto") << "RRRRRDDDDDD" << 4 << 4;
        QTest::newRow("e de volta") << "RRRRDDDLU" << 3 << 3;
    }
    void setasPercorremARede() {
        QFETCH(QString, teclas);
        QFETCH(int, i);
        QFETCH(int, k);
        // Tab brings the focus without selecting a point, which the rows rely on when they count
        // the first arrow as the one that selects.
        QVERIFY(TabAte(janela->Visao));
        Teclas(teclas);
        QVERIFY(janela->Cena.Selecionado);
        QCOMPARE(janela->Cena.SelI, i);
        QCOMPARE(janela->Cena.SelJ, k);
        QCOMPARE(janela->SelCoord->text(), QString("[%1,%2]").arg(i).arg(k));
        QVERIFY(erros.caixas.isEmpty());
    }

    // Every point: the keys leave the window exactly as a click on its marker does.
    void setaSelecionaComoOClique() {
        TPrincipal& j = *janela;
        // Supplies the starting point, so the loop sends no key for [1,1] and the first Right goes
        // to [1,2].
        QTest::mouseClick(j.Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(j, 1, 1)));
        QCOMPARE(Foco(), j.Visao);  // a click gives the view the focus
        for (int i = 1; i <= 4; ++i) {
            for (int k = 1; k <= 4; ++k) {
                // from the point before, in reading order
                if (k > 1) Tecla(Qt::Key_Right);
                if (k == 1 && i > 1) {
                    // From the end of the row before, back to its first column and then down:
                    // [1,4] goes to [1,1], then to [2,1].
                    Teclas("LLLD");
                }
                const TEstado teclado = Estado(j);
                QCOMPARE(teclado.i, i);
                QCOMPARE(teclado.j, k);
                // Clears the selection first; otherwise the click below would find the point
                // already selected and the comparison would prove nothing. That click also leaves
                // the selection on [i,k], where the next arrow starts.
                QTest::mouseClick(j.Visao, Qt::LeftButton, {}, {5, 5});  // a miss
                QVERIFY(!j.Cena.Selecionado);
                QTest::mouseClick(j.Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(j, i, k)));
                QVERIFY(Estado(j) == teclado);
            }
        }
        // the selected marker is drawn black
        const TPixel p = PixelMarcador(j, 4, 4);
        QCOMPARE(CorEm(j, {p.x - 2, p.y - 1}), Preta);
        QVERIFY(erros.caixas.isEmpty());
    }

    // A point set too far away to be pressed is reached with the keys and repaired; then
    // the picture is whole again.
    void pontoDistanteReparadoPeloTeclado() {
        TPrincipal& j = *janela;
        QTest::mouseClick(j.Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(j, 4, 4)));
        j.PtControleX->setText("1E308");
        QTest::mouseClick(j.SpBtSel, Qt::LeftButton);
        QCOMPARE(j.Cena.RedeControle(4, 4).x, 1e308);
        // Drops what setting the far point reported, so that the checks below see just the boxes
        // raised from here on.
        erros.caixas.clear();

        // a press on [1,1] still selects it
        QTest::mouseClick(j.Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(j, 1, 1)));
        QCOMPARE(j.Cena.SelI, 1);
        QCOMPARE(j.Cena.SelJ, 1);
        QCOMPARE(j.SelCoord->text(), "[1,1]");

        // The click has already selected [1,1], so no arrow is spent on selecting: three down and
        // three right reach [4,4].
        Teclas("DDDRRR");
        QCOMPARE(j.Cena.SelI, 4);
        QCOMPARE(j.Cena.SelJ, 4);
        QCOMPARE(j.SelCoord->text(), "[4,4]");
        QCOMPARE(j.PtControleX->text(), "1E308");
        // drawing the far marker fails as before, and only that
        for (const auto& caixa : erros.caixas)
            QCOMPARE(caixa.second, "Invalid floating point operation.");
        erros.caixas.clear();

        QVERIFY(TabAte(j.PtControleX));
        // Selects the old text, so that the typed number replaces "1E308" instead of joining it.
        QTest::keyClick(j.PtControleX, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(j.PtControleX, "-150");
        Tecla(Qt::Key_Return);
        QVERIFY(erros.caixas.isEmpty());
        // The comparison with an untouched window below needs -150 to put the point back where it
        // started.
        QCOMPARE(j.Cena.RedeControle(4, 4).x, -150.0);
        const TPixel p = PixelMarcador(j, 4, 4);
        QCOMPARE(CorEm(j, {p.x - 2, p.y - 1}), Preta);
        // with the selection gone, "Camera" draws the very picture of an untouched window
        QTest::mouseClick(j.Visao, Qt::LeftButton, {}, {5, 5});
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        QVERIFY(erros.caixas.isEmpty());
        const auto intocada = JanelaMostrada();
        // Pressed here as well, so both pictures come from a redraw with the bars at their
        // starting positions.
        QTest::mouseClick(intocada->SpeedButton1, Qt::LeftButton);
        QCOMPARE(Imagem(j), Imagem(*intocada));
    }

    // An empty message marks the row whose text must be accepted.
    void enterNaCaixaSeta_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("aceito") << "80" << QString();
        QTest::newRow("recusado") << "8.0"
                                  << "'8.0' is not a valid floating point value.";
    }
    void enterNaCaixaSeta() {
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        TPrincipal& j = *janela;
        QVERIFY(TabAte(j.Visao));
        // Selects [1,1], then moves to [2,1] and [2,2], the point whose y is checked below.
        Teclas("RDR");
        QVERIFY(TabAte(j.PtControleY));
        QTest::keyClick(j.PtControleY, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(j.PtControleY, texto);
        // Taken after the typing, so a difference can come only from Enter.
        const QImage antes = Imagem(j);
        // The keypad's Enter is a key code of its own in Qt, apart from the Key_Return used in the
        // other tests.
        Tecla(Qt::Key_Enter, Qt::KeypadModifier);
        if (mensagem.isEmpty()) {
            QVERIFY(erros.caixas.isEmpty());
            QCOMPARE(j.Cena.RedeControle(2, 2).y, 80.0);
            QVERIFY(Imagem(j) != antes);
        } else {
            QCOMPARE(erros.caixas.size(), 1);
            QCOMPARE(erros.caixas[0].second, mensagem);
            // A refused text must leave the point's old y, 50, and the picture untouched.
            QCOMPARE(j.Cena.RedeControle(2, 2).y, 50.0);
            QCOMPARE(Imagem(j), antes);
        }
        QCOMPARE(Foco(), j.PtControleY);
    }

    // Bars by their keys, then "Camera" by Space and "Setar" by Enter.
    void botoesPeloTeclado() {
        TPrincipal& j = *janela;
        QVERIFY(TabAte(j.TrackBarX));
        Tecla(Qt::Key_Left);
        QCOMPARE(j.StatusPanels[0]->text(), "X: 999");
        // A moved bar updates its status panel at once, but the camera keeps its 1500 until
        // "Camera" is pressed; after Space below, CamX shows 999.
        QCOMPARE(j.Inspetor->CamX->text(), "1500");
        Tecla(Qt::Key_Tab);
        // The first Tab stops at TrackBarZ, the second at the button.
        Tecla(Qt::Key_Tab);
        QCOMPARE(Foco(), j.SpeedButton1);
        const QImage antes = Imagem(j);
        Tecla(Qt::Key_Space);
        QCOMPARE(j.Inspetor->CamX->text(), "999");
        QVERIFY(Imagem(j) != antes);

        QSignalSpy setar(j.SpBtSel, &QToolButton::clicked);
        QVERIFY(TabAte(j.SpBtSel));
        Tecla(Qt::Key_Return);
        QCOMPARE(setar.size(), 1);
        Tecla(Qt::Key_Space);
        QCOMPARE(setar.size(), 2);
        QVERIFY(erros.caixas.isEmpty());
    }

    void aceleradores() {
        TPrincipal& j = *janela;
        auto* exibir = j.menuBar()->findChild<QMenu*>("Exibir1");
        auto* arquivo = j.menuBar()->findChild<QMenu*>("Arquivo1");
        Tecla(Qt::Key_E, Qt::AltModifier);
        // Popups open and close through the event loop, so these checks poll. Waiting for the
        // close also keeps the next Alt key from reaching a menu that is still open.
        QTRY_COMPARE(QApplication::activePopupWidget(), exibir);
        Tecla(Qt::Key_P);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(j.Camera1->isChecked());
        QVERIFY(j.Panel2->isVisible());
        // the first item is ready: Enter takes it
        Tecla(Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), exibir);
        Tecla(Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(!j.Camera1->isChecked());
        QVERIFY(j.Panel2->isHidden());
        Tecla(Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), exibir);
        // Inside the open menu A takes "Atualizar ao mover"; with Alt held, further down, the same
        // letter opens "Arquivo".
        Tecla(Qt::Key_A);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(j.AoVivo->AtualizarAoMover1->isChecked());
        Tecla(Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), exibir);
        Tecla(Qt::Key_V);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(j.Doca->VistaExterna1->isChecked());

        // "Sair" without ending the test run
        QObject::disconnect(j.Sair1, &QAction::triggered, &j, nullptr);
        QSignalSpy sair(j.Sair1, &QAction::triggered);
        Tecla(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), arquivo);
        Tecla(Qt::Key_R);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(sair.size(), 1);
        // the captions keep their text
        QCOMPARE(arquivo->title(), "Arquivo");
        QCOMPARE(j.Sair1->text(), "Sair");
    }

    // The letters show only while Alt is held; otherwise the bar is the plain one.
    void letrasSublinhadasComAlt() {
        QMenuBar* barra = janela->menuBar();
        const auto foto = [barra] {
            QApplication::processEvents();
            return barra->grab().toImage();
        };
        const QImage comAceleradores = foto();
        QTest::keyPress(Foco(), Qt::Key_Alt);
        const QImage comAlt = foto();
        QTest::keyRelease(Foco(), Qt::Key_Alt);
        QCOMPARE(foto(), comAceleradores);
        QVERIFY(comAlt != comAceleradores);
        QStyle* estilo = barra->style();
        // Draws the bar with the application's style instead of its own: without Alt, the two must
        // match to the pixel. The bar's own style is put back afterwards.
        barra->setStyle(QApplication::style());
        QCOMPARE(foto(), comAceleradores);
        barra->setStyle(estilo);
    }

    void paletaPeloTeclado() {
        TPrincipal& j = *janela;
        const QImage antes = Imagem(j);
        QVERIFY(TabAte(j.PaintBox1));
        // Row first, then column, as TonalizaCor takes them; the checks below reach rows 0 to 127
        // and columns 0 to 31.
        const auto tom = [&j](int linha, int coluna) {
            return Plana(TonalizaCor(j.Cena.Paleta, linha, coluna));
        };
        QCOMPARE(j.CorAux->Preenchimento(), tom(0, 16));
        Tecla(Qt::Key_Right);
        QCOMPARE(j.CorAux->Preenchimento(), tom(0, 17));
        // A page is eight rows: five pages and one Down make 5 * 8 + 1 = 41, with the column still
        // 17.
        for (int n = 0; n < 5; ++n) Tecla(Qt::Key_PageDown);
        Tecla(Qt::Key_Down);
        QCOMPARE(j.CorAux->Preenchimento(), tom(41, 17));
        Tecla(Qt::Key_Return);
        QCOMPARE(j.Cena.CorFrente, tom(41, 17));
        QCOMPARE(j.FrenteShp->Preenchimento(), tom(41, 17));
        QCOMPARE(j.Cena.CorFundo, Prata);
        // Home goes to column 0 within the row, and Up then leads from row 41 to row 40.
        Tecla(Qt::Key_Home);
        Tecla(Qt::Key_Up);
        QCOMPARE(j.CorAux->Preenchimento(), tom(40, 0));
        // Shift sends the colour to the background; without it the same key sets the foreground.
        Tecla(Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(j.Cena.CorFundo, tom(40, 0));
        QCOMPARE(j.FundoShp->Preenchimento(), tom(40, 0));
        Tecla(Qt::Key_End);
        // From row 40, twenty pages would lead to row 200; the mark must stop at the last one,
        // 127.
        for (int n = 0; n < 20; ++n) Tecla(Qt::Key_PageDown);
        QCOMPARE(j.CorAux->Preenchimento(), tom(127, 31));
        QCOMPARE(Imagem(j), antes);  // nothing is redrawn

        // the grey ramp, with black above it
        Tecla(Qt::Key_Tab);
        QCOMPARE(Foco(), j.PaintBox2);
        QCOMPARE(j.CorAux->Preenchimento(), RGB(128, 128, 128));
        Tecla(Qt::Key_Down);
        QCOMPARE(j.CorAux->Preenchimento(), RGB(129, 129, 129));
        // From 129 the way up passes 128, the grey the box started on, and ends on the black.
        Tecla(Qt::Key_Up);
        Tecla(Qt::Key_Up);
        Tecla(Qt::Key_Up);
        QCOMPARE(j.CorAux->Preenchimento(), Preta);
        Tecla(Qt::Key_Space);
        QCOMPARE(j.Cena.CorFrente, Preta);
        for (int n = 0; n < 20; ++n) Tecla(Qt::Key_PageDown);
        QCOMPARE(j.CorAux->Preenchimento(), RGB(255, 255, 255));
        Tecla(Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(j.Cena.CorFundo, RGB(255, 255, 255));
        QVERIFY(erros.caixas.isEmpty());
    }

    // The keyboard's mark lies beside the box: the pointer still previews the box's own
    // pixel under it.
    void marcaNaoMudaAPrevia() {
        TPrincipal& j = *janela;
        QVERIFY(TabAte(j.PaintBox1));
        // Leaves the pointer outside the colour box, so that the next move enters it.
        QTest::mouseMove(j.Visao, QPoint(300, 300));
        // The box shows one colour per pixel, so x = 17 and y = 1 mean column 17 of row 1.
        QTest::mouseMove(j.PaintBox1, QPoint(17, 1));
        QCOMPARE(j.CorAux->Preenchimento(), Plana(TonalizaCor(j.Cena.Paleta, 1, 17)));
        QTest::mouseClick(j.PaintBox1, Qt::LeftButton, {}, {17, 1});
        QCOMPARE(j.Cena.CorFrente, Plana(TonalizaCor(j.Cena.Paleta, 1, 17)));
        QCOMPARE(j.FundoShp->Preenchimento(), Prata);
        QCOMPARE(j.FrenteShp->Preenchimento(), j.Cena.CorFrente);
        Q_UNUSED(AzulFrente);
    }

    // Every stop shows the focus that Tab brings to it, and nothing once it has gone.
    void focoVisivel() {
        TPrincipal& j = *janela;
        const QList<QWidget*> paradas = {j.TrackBarX,   j.TrackBarZ,   j.SpeedButton1, j.Visao,
                                         j.PtControleX, j.PtControleY, j.PtControleZ,  j.SpBtSel,
                                         j.PaintBox1,   j.PaintBox2,   j.TrackBarY};
        QList<QImage> semFoco;
        // All pictures are taken before the first Tab, while TrackBarY has its starting focus. Its
        // own check comes last and so needs focus brought by Tab to look different from that.
        for (QWidget* w : paradas) semFoco << Area(j, w);
        for (int n = 0; n < paradas.size(); ++n) {
            Tecla(Qt::Key_Tab);
            QCOMPARE(Foco(), paradas[n]);
            QApplication::processEvents();
            QVERIFY2(Area(j, paradas[n]) != semFoco[n], qPrintable(paradas[n]->objectName()));
        }
    }

    // The view's frame is drawn over the widget along its edge, never into its image; a
    // click gives the view the focus without showing it, the first key shows it.
    void focoDaVisao() {
        TPrincipal& j = *janela;
        const QImage imagem = Imagem(j);
        QCOMPARE(Quadro(j), QString("sem"));
        QTest::mouseClick(j.Visao, Qt::LeftButton, {}, {5, 5});
        QCOMPARE(Foco(), j.Visao);
        QCOMPARE(Quadro(j), QString("sem"));
        // Besides showing the frame, this selects [1,1] and changes the image, which is why Quadro
        // fetches the current image on each call.
        Tecla(Qt::Key_Right);
        QCOMPARE(Quadro(j), QString("com"));
        Tecla(Qt::Key_Tab);
        QCOMPARE(Quadro(j), QString("sem"));
        Tecla(Qt::Key_Backtab);
        QCOMPARE(Quadro(j), QString("com"));
        QTest::mouseClick(j.Visao, Qt::LeftButton, {}, {5, 5});  // a miss draws nothing
        // Compares just the top left corner, where a frame drawn into the image would leave its
        // mark.
        QCOMPARE(Imagem(j).copy(0, 0, 40, 40), imagem.copy(0, 0, 40, 40));
    }

  private:
    // Declared before the window and therefore destroyed after it, so the recorder outlives a
    // window that is still open.
    TGravadorErros erros;
    std::unique_ptr<TPrincipal> janela;
};

// Creates the QApplication that widgets need and runs the slots. The .moc include has to follow,
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TesteTeclado)
#include "teclado_test.moc"
