// The menu "Exercícios" on the shown window: what an exercise hides, how it checks, and that
// "Encerrar" leaves the window as it found it.
#include "ui/exercicio/exercicios.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "geometry/texto_numero.h"
#include "tests/ui/janela_teste.h"
#include "ui/inspetor/inspetor.h"
#include "ui/window/dialogos.h"
#include "ui/window/recentes.h"
#include "ui/window/soltar.h"

namespace {

// Every text a visible widget of the window shows: labels, boxes, grid cells.
QStringList TextosVisiveis(const QWidget& janela) {
    // Hidden widgets are skipped, since the tests ask what the user can read at that moment.
    QStringList t;
    for (const QLabel* l : janela.findChildren<QLabel*>())
        if (l->isVisible()) t << l->text();
    for (const QLineEdit* e : janela.findChildren<QLineEdit*>())
        if (e->isVisible()) t << e->text();
    for (const QAbstractItemView* v : janela.findChildren<QAbstractItemView*>()) {
        // A view without a model has no cells to read. Cells come from the model and not from the
        // painting, so those scrolled out of sight count as shown too.
        if (!v->isVisible() || !v->model()) continue;
        const QAbstractItemModel& m = *v->model();
        for (int r = 0; r < m.rowCount(); ++r)
            for (int c = 0; c < m.columnCount(); ++c) t << m.index(r, c).data().toString();
    }
    return t;
}

// The answer's values that would give it away: those that are not whole numbers, in the
// inspector's text and in the key's.
QStringList Reveladores(const TExercicio& e, int casas) {
    // An exercise with whole answers yields an empty list: such numbers could turn up anywhere in
    // the window by chance.
    QStringList r;
    for (const TLinhaNumeros& l : e.Respostas)
        for (long double v : l.Valores) {
            if (e.Inteiros) continue;
            // Each value is searched in two spellings, as its rounding may differ. The comma and
            // the four characters keep chance matches out: "-0,97" is kept, "0,5" is too short and
            // "1500" has no comma.
            for (const std::string& t : {TextoNumero(v), TextoResposta(v, casas, false)})
                if (t.find(',') != std::string::npos && t.size() >= 4)
                    r << QString::fromStdString(t);
        }
    return r;
}

// Looks for each searched text as a part of the shown ones, so a number inside a longer label is
// found too. Returns the first one found, which a failed comparison then prints, or a null string
// when there is none.
QString Achado(const QStringList& textos, const QStringList& procurados) {
    for (const QString& p : procurados)
        for (const QString& t : textos)
            if (t.contains(p)) return p;
    return {};
}

}  // namespace

// Each test, and each data row, gets a new window from init, so no scene, history or open exercise
// passes from one to the next.
class TesteExercicios : public QObject {
    Q_OBJECT

  private slots:
    void init() { janela = JanelaMostrada(); }
    void cleanup() {
        // The window goes first, so that an error box raised while it is destroyed is still caught
        // by the check below.
        janela.reset();
        QVERIFY(erros.caixas.isEmpty());
        erros.caixas.clear();
    }

    void menuEItens() {
        TExercicios& x = *janela->Exercicios;
        QCOMPARE(x.Exercicios1->objectName(), QStringLiteral("Exercicios1"));
        QCOMPARE(x.Exercicios1->title(), QStringLiteral("Exercícios"));
        QVERIFY(x.NovoExercicio1->isEnabled());
        // nothing to check, show or close before an exercise
        QVERIFY(!x.ConferirExercicio1->isEnabled());
        QVERIFY(!x.MostrarResposta1->isEnabled());
        QVERIFY(!x.EncerrarExercicio1->isEnabled());
    }

    void escondeARespostaEEncerraComoEra_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("semente");
        QTest::addColumn<bool>("comInspetor");
        QTest::addColumn<bool>("depoisDeCamera");
        // The first column is the number of the exercise type, cast to TTipoExercicio in the test;
        // a new order of that enum would change what these rows run.
        QTest::newRow("n, v, u; inspetor fechado") << 0 << 1 << false << false;
        QTest::newRow("R·T; inspetor aberto") << 1 << 3 << true << false;
        QTest::newRow("P·R·T·p; depois de Camera") << 2 << 3 << true << true;
        QTest::newRow("s3; depois de Camera") << 3 << 5 << false << true;
    }
    void escondeARespostaEEncerraComoEra() {
        QFETCH(int, tipo);
        QFETCH(int, semente);
        QFETCH(bool, comInspetor);
        QFETCH(bool, depoisDeCamera);
        TPrincipal& j = *janela;
        if (comInspetor) j.Camera1->trigger();
        // Moves the scene away from its starting camera, so that going back to the defaults would
        // not pass for going back to the user's state.
        if (depoisDeCamera) {
            j.TrackBarX->setValue(-300);
            j.SpeedButton1->click();
        }
        // Pending redraws must be done before the grab, because this picture is compared pixel by
        // pixel at the end.
        QTest::qWait(50);
        const QImage antes = j.grab().toImage();
        const TDadosCena dados = j.Documento.Dados();
        const int pagina = j.Inspetor->Paginas->currentIndex();

        TExercicios& x = *j.Exercicios;
        x.Novo(static_cast<TTipoExercicio>(tipo), semente, 3);
        QTest::qWait(50);
        QVERIFY(x.Aberto());
        QVERIFY(x.TabExercicio->isVisible());
        QCOMPARE(j.Inspetor->Paginas->currentWidget(), x.TabExercicio);
        const TExercicio& e = *x.Exercicio();
        QCOMPARE(j.Documento.Dados().Camera, e.Cena.Camera);
        // The places must be the 3 given to Novo, or the key's spelling would not be the one
        // searched for.
        const QStringList procurados = Reveladores(e, 3);
        // With nothing to search for, the next check would pass without proving anything.
        QVERIFY(!procurados.isEmpty());
        QCOMPARE(Achado(TextosVisiveis(j), procurados), QString());

        // the search itself finds an answer where one is shown
        x.MostrarResposta();
        QVERIFY(!Achado(TextosVisiveis(j), procurados).isEmpty());

        x.Encerrar();
        QTest::qWait(50);
        QVERIFY(!x.Aberto());
        QVERIFY(j.Documento.Dados() == dados);
        QCOMPARE(j.Inspetor->Paginas->currentIndex(), pagina);
        // The whole window is compared, so a sheet, title or control left behind by the exercise
        // fails here even if the scene's data are right.
        QCOMPARE(j.grab().toImage(), antes);
        QCOMPARE(j.StatusPanels[3]->text(), QString());
    }

    void dialogoPedeTipoSementeECasas() {
        TExercicios& x = *janela->Exercicios;
        bool okComLetras = true;
        // The dialog is modal and trigger() returns only once it closes, so the steps inside it
        // are queued beforehand and run in its own event loop. The click on Ok at the end lets the
        // test go on.
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            auto* semente = d->findChild<QLineEdit*>(QStringLiteral("SementeExercicio"));
            // a new random seed is offered
            QVERIFY(!semente->text().isEmpty());
            QCOMPARE(d->findChild<QSpinBox*>(QStringLiteral("CasasExercicio"))->value(), 3);
            QPushButton* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            // Empty, with a letter, negative, and 2^64, which is one more than an unsigned 64-bit
            // number can hold.
            for (const char* ruim : {"", "12a", "-1", "18446744073709551616"}) {
                semente->setText(QString::fromLatin1(ruim));
                okComLetras = okComLetras && ok->isEnabled();
            }
            semente->setText(QStringLiteral("3"));
            d->findChild<QComboBox*>(QStringLiteral("TipoExercicio"))->setCurrentIndex(1);
            d->findChild<QSpinBox*>(QStringLiteral("CasasExercicio"))->setValue(2);
            ok->click();
        });
        x.NovoExercicio1->trigger();
        QVERIFY(!okComLetras);
        QVERIFY(x.Aberto());
        QCOMPARE(x.Exercicio()->Pedido, std::string("R·T"));
        // The same seed must give the same exercise: a change in how the numbers are drawn shows
        // up here as another camera.
        QCOMPARE(x.Exercicio()->Cena.Camera, (std::array<int, 3>{250, 2000, -950}));
        x.MostrarResposta();
        // Two decimals, as chosen in the dialog in place of the 3 it offers.
        QCOMPARE(x.Celulas[0]->text(), QStringLiteral("-0,97"));
        x.EncerrarExercicio1->trigger();
        QVERIFY(!x.Aberto());
    }

    void conferirMarcaCadaCelula() {
        TExercicios& x = *janela->Exercicios;
        x.Novo(TTipoExercicio::Matriz, 7, 3);
        // Refers to the open exercise, so it is read only before the next Novo.
        const TExercicio& e = *x.Exercicio();
        QCOMPARE(x.Celulas.size(), std::size_t{16});
        // Fills in all 16 cells correctly; the two spoiled below leave 16 - 2 = 14 right.
        x.MostrarResposta();
        x.Celulas[0]->setText(QStringLiteral("12345"));  // wrong
        x.Celulas[5]->clear();                           // empty
        x.Conferir();
        QCOMPARE(janela->StatusPanels[3]->text(), QStringLiteral("Acertos: 14 de 16"));
        QCOMPARE(x.Celulas[0]->toolTip(), QStringLiteral("Errado"));
        QCOMPARE(x.Celulas[5]->toolTip(), QStringLiteral("Errado"));
        // An untouched neighbour stays right: the marks are given cell by cell, not by row.
        QCOMPARE(x.Celulas[1]->toolTip(), QStringLiteral("Certo"));
        // the key's own text is right: within half a unit of the third place
        QCOMPARE(x.Celulas[15]->text(),
                 QString::fromStdString(TextoResposta(e.Respostas[3].Valores[3], 3, false)));

        // a new exercise while one is open keeps the first state to go back to
        x.Novo(TTipoExercicio::Vetores, 8, 2);
        QCOMPARE(x.Celulas.size(), std::size_t{9});
        x.Encerrar();
        // This is the camera of the new window, not that of the first exercise, which was open
        // when the second began.
        QCOMPARE(janela->Documento.Dados().Camera, (std::array<int, 3>{1500, 1500, 1500}));
        QCOMPARE(janela->StatusPanels[3]->text(), QString());
    }

    void seguraArquivoEHistorico() {
        TPrincipal& j = *janela;
        j.Arquivos->AbreExemplo(2);  // an undo step, a scene not saved
        const TDadosCena dados = j.Documento.Dados();
        // The history is held during the exercise, not emptied, so this count is compared again
        // after an edit.
        const int passos = j.Documento.Historico().count();
        QVERIFY(j.Editar->Desfazer1->isEnabled());
        TExercicios& x = *j.Exercicios;
        x.Novo(TTipoExercicio::Ponto, 3, 3);
        // the scene is the exercise's: nothing saves it, and no edit becomes a step
        QVERIFY(!j.Arquivos->SalvarCena1->isEnabled());
        QVERIFY(!j.Arquivos->SalvarCenaComo1->isEnabled());
        QVERIFY(!j.Editar->Desfazer1->isEnabled());
        QVERIFY(j.Sair1->isEnabled());
        // nor does a scene file dropped on the window, or a recent one, replace it
        QVERIFY(!j.Recentes->Recentes1->menuAction()->isEnabled());
        {
            QTemporaryDir outra;
            const QString arquivo = outra.filePath(QStringLiteral("outra.mavo3d"));
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            QMimeData solta;
            solta.setUrls({QUrl::fromLocalFile(arquivo)});
            const TDadosCena doExercicio = j.Documento.Dados();
            QVERIFY(!j.Soltar->Solta(solta));
            // Gives an opening that was only queued the chance to run before the data are
            // compared.
            QApplication::processEvents();
            QVERIFY(j.Documento.Dados() == doExercicio);
        }
        // Changes the exercise's scene and asks for a step as "Setar" does. The step must not be
        // recorded, and the point must be gone after Encerrar.
        j.Documento.DefinePonto(1, 1, {1, 2, 3});
        j.Documento.RegistraPasso(TTipoPasso::Setar, 1, 1);
        QCOMPARE(j.Documento.Historico().count(), passos);
        // a language switch keeps them held
        j.IdiomaClick(TIdioma::Ingles);
        QVERIFY(!j.Editar->Desfazer1->isEnabled());
        j.IdiomaClick(TIdioma::Portugues);
        x.Encerrar();
        QVERIFY(j.Arquivos->SalvarCena1->isEnabled());
        QVERIFY(j.Editar->Desfazer1->isEnabled());
        QVERIFY(j.Documento.Dados() == dados);

        // closing the window closes the exercise first: the question concerns the user's scene,
        // saved to a file and changed since
        QTemporaryDir pasta;
        QVERIFY(j.Arquivos->SalvaCena(pasta.filePath(QStringLiteral("aula.mavo3d"))));
        // Changed after saving, so that closing has something to ask about.
        j.Documento.DefinePonto(2, 2, {7, 8, 9});
        const TDadosCena mudada = j.Documento.Dados();
        x.Novo(TTipoExercicio::Superficie, 5, 3);
        int perguntas = 0;
        bool daUsuario = false;
        // Stands in for the question's dialog. Cancelar keeps the window open, so close() returns
        // false and the state can still be looked at.
        DefinePerguntaSalvar([&](const QString&) {
            ++perguntas;
            // Noted in a flag and checked later, since QVERIFY leaves with a plain return, which a
            // function that returns a TResposta cannot have.
            daUsuario = j.Documento.Dados() == mudada;
            return TResposta::Cancelar;
        });
        QVERIFY(!j.close());
        // The function above refers to local variables of this test, so it is taken away before
        // they go out of scope.
        DefinePerguntaSalvar({});
        QCOMPARE(perguntas, 1);
        QVERIFY(daUsuario);
        // The exercise stays closed even though the closing of the window was cancelled.
        QVERIFY(!x.Aberto());
        QVERIFY(j.Documento.Dados() == mudada);
    }

  private:
    std::unique_ptr<TPrincipal> janela;
    TGravadorErros erros;
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TesteExercicios)
#include "exercicios_test.moc"
