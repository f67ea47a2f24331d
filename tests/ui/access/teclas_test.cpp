// The controls' own keys: every row of the table is taken by its control and changes what
// it should, each row's action is the one its keys find, and "Atalhos do teclado" shows
// exactly the table's rows.
#include "ui/access/teclas.h"

#include <QDialog>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>

#include "render/outside/vista_orbita.h"
#include "render/projecao.h"
#include "tests/ui/janela_teste.h"
#include "ui/outside/arrasto_camera.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"
#include "ui/window/ajuda.h"

namespace {

// Sends one mouse event straight to the control. Button and held buttons are separate arguments
// because a move has Qt::NoButton as its button while the left one is still held. sendEvent
// returns after the event is handled and takes no ownership, so an event on the stack is fine.
void Envia(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton botao,
           Qt::MouseButtons botoes) {
    QMouseEvent e(tipo, QPointF(p), QPointF(w->mapToGlobal(p)), botao, botoes, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The returned view is reached through j, so it must not be used after that window is gone. A dock
// that is not exposed in time gives only a warning here.
TVisaoExterna* MostraVistaExterna(TPrincipal& j) {
    EsqueceLugarVistaExterna();
    j.Doca->VistaExterna1->trigger();
    auto* doca = j.findChild<QDockWidget*>("VistaExterna");
    if (!QTest::qWaitForWindowExposed(doca)) qWarning("dock not exposed");
    QElapsedTimer espera;
    espera.start();
    // A docked panel may need several passes of the event loop to get its width. This waits until
    // it is within 20 pixels of the wanted width, for about a second at most, and then goes on
    // either way; a floating dock is not waited for.
    while (!doca->isFloating() && doca->width() < j.Doca->VistaExterna->LarguraDesejada() - 20 &&
           espera.elapsed() < 1000)
        QTest::qWait(20);
    QApplication::processEvents();
    return j.Doca->VistaExterna->Visao;
}

// The colour panel's keyboard cursor: the small square beside the box.
QPoint CursorCor(const TPrincipal& j) {
    // The square is told from its siblings by its looks: 7 by 7, visible and transparent to the
    // mouse. A change to any of these must be made here too.
    for (const QWidget* w :
         j.PaintBox1->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents) && w->size() == QSize(7, 7) &&
            w->isVisible())
            return w->pos();
    // No visible cursor; callers test x for a negative value.
    return {-1, -1};
}

// Puts the orbit into one text so that two states compare with a single test. Floating values get
// six significant digits, so a smaller change does not show.
QString Orbita(const TVisaoExterna* v) {
    const TOrbita& o = v->Orbita();
    return QString("%1 %2 %3 %4 %5 %6")
        .arg(o.Azimute)
        .arg(o.Elevacao)
        .arg(o.Distancia)
        .arg(o.Alvo.x)
        .arg(o.Alvo.y)
        .arg(o.Alvo.z);
}

}  // namespace

class TesteTeclas : public QObject {
    Q_OBJECT

  private slots:
    // The first row that takes a key is the row itself: none hides another.
    void cadaLinhaAchaASuaAcao() {
        for (const TTeclaControle& t : TabelaTeclas()) {
            QVERIFY(t.Descricao);
            // A row may lack keys only when it exists for the list alone and names a gesture
            // instead.
            QVERIFY2(!t.Teclas.empty() || (t.Acao == TAcaoTecla::SoLista && t.Gesto), t.Descricao);
            // Were two rows of one part to share a key and modifiers but differ in action, the
            // later one would get the earlier one's action and fail here.
            for (int k : t.Teclas)
                QVERIFY2(AcaoDaTecla(t.Parte, k, t.Modificadores) == t.Acao, t.Descricao);
        }
        // Keys outside the table must find nothing. Up without Shift is left to the slider's own
        // step.
        QCOMPARE(AcaoDaTecla(TParteTeclas::Vista, Qt::Key_A, Qt::NoModifier), TAcaoTecla::Nenhuma);
        QCOMPARE(AcaoDaTecla(TParteTeclas::Barras, Qt::Key_Up, Qt::NoModifier),
                 TAcaoTecla::Nenhuma);
    }

    // Each key of each row, sent to its control, does what the row says it does.
    void cadaTeclaAgeNoSeuControle_data() {
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("tecla");
        const auto tabela = TabelaTeclas();
        // Rows without keys add no test. The index n opens each name, so rows with equal
        // descriptions stay apart.
        for (int n = 0; n < static_cast<int>(tabela.size()); ++n)
            for (int k : tabela[static_cast<std::size_t>(n)].Teclas)
                QTest::addRow("%d %s %s", n, tabela[static_cast<std::size_t>(n)].Descricao,
                              qPrintable(QKeySequence(k).toString()))
                    << n << k;
    }
    void cadaTeclaAgeNoSeuControle() {
        QFETCH(int, linha);
        QFETCH(int, tecla);
        const TTeclaControle& t = TabelaTeclas()[static_cast<std::size_t>(linha)];
        const auto tecla_ = static_cast<Qt::Key>(tecla);
        // A new window for each key, so nothing carries over from the key before.
        std::unique_ptr<TPrincipal> janela = JanelaMostrada();
        TPrincipal& j = *janela;
        switch (t.Parte) {
            case TParteTeclas::Vista: {
                // from the net's inner point every neighbour is another point
                QTest::mouseClick(j.Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(j, 2, 2)));
                // Confirms the starting point; otherwise a click that missed could pass for a move
                // made by the key.
                QCOMPARE(j.Cena.SelI, 2);
                QCOMPARE(j.Cena.SelJ, 2);
                j.Visao->setFocus();
                QTest::keyClick(j.Visao, tecla_, t.Modificadores);
                QVERIFY(j.Cena.SelI != 2 || j.Cena.SelJ != 2);
                break;
            }
            case TParteTeclas::Botoes:
                for (QToolButton* b : {j.SpeedButton1, j.SpBtSel}) {
                    // Made inside the loop, so each button's count starts at zero.
                    QSignalSpy cliques(b, &QToolButton::clicked);
                    b->setFocus();
                    QTest::keyClick(b, tecla_, t.Modificadores);
                    QCOMPARE(cliques.count(), 1);
                }
                break;
            case TParteTeclas::Paleta: {
                j.PaintBox1->setFocus();
                QApplication::processEvents();
                for (int n = 0; n < 20; ++n) QTest::keyClick(j.PaintBox1, Qt::Key_Down);
                const QPoint cursor = CursorCor(j);
                // Without this, a missing cursor would go unnoticed.
                QVERIFY(cursor.x() >= 0);
                const TCor frente = j.Cena.CorFrente, fundo = j.Cena.CorFundo;
                QTest::keyClick(j.PaintBox1, tecla_, t.Modificadores);
                // An arrow shows as a moved cursor, but a choosing key may leave the cursor in
                // place, so for those the scene's colour counts as well.
                const bool mudou =
                    CursorCor(j) != cursor ||
                    (t.Acao == TAcaoTecla::EscolheFrente && j.Cena.CorFrente != frente) ||
                    (t.Acao == TAcaoTecla::EscolheFundo && j.Cena.CorFundo != fundo);
                QVERIFY(mudou);
                break;
            }
            case TParteTeclas::Barras:
                j.TrackBarX->setValue(500);
                j.TrackBarX->setFocus();
                QTest::keyClick(j.TrackBarX, tecla_, t.Modificadores);
                // Starting at 500, a step of 100 gives 600 or 400, far from both ends of the bar,
                // so no limit cuts it short.
                QCOMPARE(j.TrackBarX->value(), t.Acao == TAcaoTecla::BarraMais ? 600 : 400);
                break;
            case TParteTeclas::Navegacao:
                j.Visao->setFocus();
                // Press and release are sent apart because the open hand is expected only while
                // the key is down.
                QTest::keyPress(j.Visao, tecla_, t.Modificadores);
                QCOMPARE(j.Visao->cursor().shape(), Qt::OpenHandCursor);
                QTest::keyRelease(j.Visao, tecla_, t.Modificadores);
                QVERIFY(j.Visao->cursor().shape() != Qt::OpenHandCursor);
                break;
            case TParteTeclas::VistaExterna: {
                TVisaoExterna* v = MostraVistaExterna(j);
                TOrbita o = v->Orbita();
                // Moves the orbit away from where the view opened, so that a key returning there
                // also makes a difference.
                o.Azimute += 17;
                o.Distancia *= 1.3;
                v->DefineOrbita(o);
                const QString antes = Orbita(v);
                v->setFocus();
                QTest::keyClick(v, tecla_, t.Modificadores);
                QVERIFY(Orbita(v) != antes);
                break;
            }
            case TParteTeclas::ArrastoCamera: {
                TVisaoExterna* v = MostraVistaExterna(j);
                const TTamanho tam = v->Tamanho();
                // Finds where the camera is drawn in the outside view, since the drag has to start
                // on it.
                const auto p =
                    PixelColocado(j.Doca->VistaExterna->Camera().Posicao,
                                  MatrizOrbita(v->Orbita(), tam), tam, j.Cena.PerspectivaTotal);
                QVERIFY(p);
                const QPoint m = Ponto(PixelDoControle(*p, tam));
                v->setFocus();
                Envia(v, QEvent::MouseButtonPress, m, Qt::LeftButton, Qt::LeftButton);
                // No release follows: the drag must still be going on when the key arrives.
                Envia(v, QEvent::MouseMove, m + QPoint(-40, 25), Qt::NoButton, Qt::LeftButton);
                QVERIFY(j.ArrastoCamera->Ativo());
                QTest::keyClick(v, tecla_, t.Modificadores);
                QVERIFY(!j.ArrastoCamera->Ativo());
                break;
            }
            case TParteTeclas::Janela:
                // Reached only if a window row gains a key, as the data has one entry per key.
                QFAIL("a row of the window is done by Qt and has no keys of its own");
        }
    }

    // The list ends with the table's rows, in its order, each with its keys named.
    void listaMostraATabela() {
        std::unique_ptr<TPrincipal> janela = JanelaMostrada();
        TPrincipal& j = *janela;
        const std::vector<TLinhaTecla> linhas = LinhasTeclas();
        j.Ajuda->Atalhos1->trigger();
        auto* tabela = j.Ajuda->JanelaAtalhos->findChild<QTableWidget*>("TabelaAtalhos");
        const int n = static_cast<int>(linhas.size());
        QVERIFY(tabela->rowCount() > n);
        for (int k = 0; k < n; ++k) {
            // The table's rows are the last n. With 30 rows and n of 12, k runs over rows 18 to
            // 29.
            const int r = tabela->rowCount() - n + k;
            QCOMPARE(tabela->item(r, 0)->text(), linhas[static_cast<std::size_t>(k)].Teclas);
            QCOMPARE(tabela->item(r, 1)->text(), linhas[static_cast<std::size_t>(k)].Descricao);
        }
        // every row of the table, keys and words, is on the list
        for (const TTeclaControle& t : TabelaTeclas()) {
            const TLinhaTecla l = LinhaTecla(t);
            // Must come before the search, because contains is true for an empty text.
            QVERIFY(!l.Teclas.isEmpty());
            const bool esta = std::any_of(linhas.begin(), linhas.end(), [&](const TLinhaTecla& x) {
                // One line of the list may join the keys of several rows, so a row's keys need
                // only be part of it: "Left" is found in "Left, Right, Up, Down".
                return x.Descricao == l.Descricao && x.Teclas.contains(l.Teclas);
            });
            QVERIFY2(esta, t.Descricao);
        }
        QVERIFY(std::any_of(linhas.begin(), linhas.end(), [](const TLinhaTecla& x) {
            return x.Teclas == "Left, Right, Up, Down" &&
                   x.Descricao == QString::fromUtf8("Vista externa: gira");
        }));
        j.Ajuda->JanelaAtalhos->close();
    }
};

QTEST_MAIN(TesteTeclas)
#include "teclas_test.moc"
