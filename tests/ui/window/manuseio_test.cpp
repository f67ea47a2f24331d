// The window's files by hand: the recent scenes (order, limit, a file gone), a file dropped
// on the window (a scene, something else, unsaved changes first), the view a lesson file
// keeps (written and read back; an old file opens as ever), and the list of keys.
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include "document/arquivo_cena.h"
#include "language/configuracao.h"
#include "tests/ui/janela_teste.h"
#include "ui/inspetor/folha_superficie.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/navegacao.h"
#include "ui/window/ajuda.h"
#include "ui/window/dialogos.h"
#include "ui/window/recentes.h"
#include "ui/window/soltar.h"
#include "ui/window/vista_arquivo.h"

namespace {

// Drives the window's file handling from outside: it saves, opens and drops scenes in a temporary
// folder, then checks the document's path, the status text, the menus and the drawn image. Each
// test starts with an empty recent list and a new window, and the question about unsaved changes
// is replaced by a function that records the scene's name and gives the answer held in resposta.
// Drops are imitated with mime data built here from local paths and handed to Solta; the caller
// owns that data and must delete it.
QMimeData* Arquivos(const QStringList& caminhos) {
    auto* m = new QMimeData;
    QList<QUrl> urls;
    for (const QString& c : caminhos) urls << QUrl::fromLocalFile(c);
    m->setUrls(urls);
    return m;
}

}  // namespace

class TesteManuseio : public QObject {
    Q_OBJECT

    std::unique_ptr<TPrincipal> janela;
    // One folder serves the whole run and is deleted with the test object. Files of earlier tests
    // stay in it, so each test uses file names of its own.
    QTemporaryDir pasta;
    QStringList perguntas;
    // Read at the moment the question is asked, so a test can change it between two drops. init
    // does not reset it, so a test that depends on an answer must set it first.
    TResposta resposta = TResposta::Cancelar;

    QString Cena(const QString& nome) const { return pasta.filePath(nome); }
    QString Status() const { return janela->StatusPanels[3]->text(); }

  private slots:
    void init() {
        // The list lives in the settings and outlasts a window, so it is emptied before the new
        // window is made.
        GravaConfiguracao(QStringLiteral("arquivos/recentes"), QStringList());
        perguntas.clear();
        DefinePerguntaSalvar([this](const QString& nome) {
            perguntas << nome;
            return resposta;
        });
        janela = JanelaMostrada();
    }
    void cleanup() {
        // Done while the window still exists, so that a zoom remembered beyond it cannot reach the
        // next test. The question function goes last because it holds a pointer to this object.
        janela->Ampliacao->AmpliacaoClick(100);
        janela.reset();
        DefinePerguntaSalvar({});
    }

    void recentes() {
        TPrincipal& j = *janela;
        QVERIFY(!j.Recentes->Recentes1->isEnabled());
        const QList<QAction*> arquivo = j.Arquivo1->actions();
        QCOMPARE(arquivo.indexOf(j.Recentes->Recentes1->menuAction()),
                 arquivo.indexOf(j.Arquivos->Exemplos1->menuAction()) + 1);
        // Ten scenes are saved but the list keeps the newest eight, so c1 and c2 fall off and it
        // runs from c10 down to c3.
        for (int k = 1; k <= 10; ++k)
            QVERIFY(j.Arquivos->SalvaCena(Cena(QString("c%1.mavo3d").arg(k))));
        QStringList esperada;
        for (int k = 10; k >= 3; --k) esperada << Cena(QString("c%1.mavo3d").arg(k));
        QCOMPARE(TRecentes::Lista(), esperada);
        QCOMPARE(j.Recentes->Recentes1->actions().size(), MaximoRecentes);
        // The ampersand makes the digit the item's access key in the menu; only the file name is
        // shown, not its folder.
        QCOMPARE(j.Recentes->Recentes1->actions()[0]->text(), "&1 c10.mavo3d");
        // opened from the list, it goes to the top and the others keep their order
        j.Recentes->Recentes1->actions()[4]->trigger();
        QCOMPARE(j.Documento.Arquivo(), Cena("c6.mavo3d"));
        // Index 4 of c10, c9, c8, c7, c6 is c6. Moved to the front it gives c6, c10, c9, c8, c7,
        // c5, c4, c3, with no second c6 left behind.
        esperada.move(4, 0);
        QCOMPARE(TRecentes::Lista(), esperada);
        // a file gone is taken off, said, and nothing opened
        QVERIFY(QFile::remove(Cena("c8.mavo3d")));
        j.Recentes->AbreRecente(Cena("c8.mavo3d"));
        QCOMPARE(j.Documento.Arquivo(), Cena("c6.mavo3d"));
        esperada.removeAll(Cena("c8.mavo3d"));
        QCOMPARE(TRecentes::Lista(), esperada);
        QVERIFY2(Status().contains("c8.mavo3d"), qPrintable(Status()));
        // The menu must lose the item along with the stored list, going from eight to seven.
        QCOMPARE(j.Recentes->Recentes1->actions().size(), MaximoRecentes - 1);
    }

    void soltar() {
        TPrincipal& j = *janela;
        QVERIFY(j.acceptDrops());
        QVERIFY(j.Arquivos->SalvaCena(Cena("a.mavo3d")));
        // The click that follows carries the bar's value into the camera. So b.mavo3d holds 200 in
        // PosCamera[1] and a.mavo3d holds 1500, and that number later tells which scene was really
        // read.
        j.TrackBarX->setValue(200);
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        QVERIFY(j.Arquivos->SalvaCena(Cena("b.mavo3d")));
        // The picture exists, though empty, so it is refused for its kind and not for being
        // absent.
        QFile png(Cena("foto.png"));
        QVERIFY(png.open(QIODevice::WriteOnly));
        png.close();
        // anything but one scene file is refused and said
        for (const QStringList& outro :
             {QStringList{Cena("foto.png")}, QStringList{Cena("a.mavo3d"), Cena("b.mavo3d")}}) {
            std::unique_ptr<QMimeData> m(Arquivos(outro));
            QVERIFY(!j.Soltar->Solta(*m));
            QApplication::processEvents();
            QCOMPARE(j.Documento.Arquivo(), Cena("b.mavo3d"));
            QVERIFY2(Status().contains(".mavo3d"), qPrintable(Status()));
        }
        // Text that merely spells a scene's name is not a file and must be refused too.
        QMimeData texto;
        texto.setText("a.mavo3d");
        QVERIFY(!j.Soltar->Solta(texto));
        // a scene opens
        std::unique_ptr<QMimeData> a(Arquivos({Cena("a.mavo3d")}));
        QVERIFY(j.Soltar->Solta(*a));
        QApplication::processEvents();
        QCOMPARE(j.Documento.Arquivo(), Cena("a.mavo3d"));
        QCOMPARE(j.Cena.PosCamera[1], 1500.0);
        // b.mavo3d had been saved just before, so nothing was unsaved and no question may appear.
        QVERIFY(perguntas.isEmpty());
        // with unsaved changes the question comes first; cancelled, nothing opens
        j.TrackBarX->setValue(300);
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        QVERIFY(j.Documento.Modificado());
        std::unique_ptr<QMimeData> b(Arquivos({Cena("b.mavo3d")}));
        resposta = TResposta::Cancelar;
        // True says that the drop was taken, not that the scene was opened: it is true here
        // although the answer is to cancel. Events run before the result is read, so an opening
        // put off to the event loop would be seen.
        QVERIFY(j.Soltar->Solta(*b));
        QApplication::processEvents();
        // Asked once, and about the open scene that would lose its changes, not about the one
        // dropped.
        QCOMPARE(perguntas, QStringList{"a.mavo3d"});
        QCOMPARE(j.Documento.Arquivo(), Cena("a.mavo3d"));
        resposta = TResposta::Descartar;
        QVERIFY(j.Soltar->Solta(*b));
        QApplication::processEvents();
        QCOMPARE(j.Documento.Arquivo(), Cena("b.mavo3d"));
        // 200 comes from b.mavo3d; the unsaved 300 is gone with the discarded changes.
        QCOMPARE(j.Cena.PosCamera[1], 200.0);
    }

    // "Salvar cena" writes the view; opening puts it back, on another window too.
    void vistaGravadaELida() {
        TPrincipal& j = *janela;
        // Puts the drawing in a known state before the picture that the old file must reproduce at
        // the end of the test.
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        const QImage comoAntes = Imagem(j);
        // as every file was written before: the scene alone
        GravaCena(Cena("velha.mavo3d"), j.Documento.Dados());
        // Every setting from here to the save is moved off its starting value, so that finding it
        // again can only come from the file.
        j.Ampliacao->AmpliacaoClick(150);
        j.Imagem->DefineDeslocamento({-40, 25});
        j.Auxilios->RedeControle1->trigger();
        j.Auxilios->Construcao1->trigger();
        j.Auxilios->PerspectivaTotal1->trigger();
        j.Documento.DefineParametros(0.25, 0.75, false);
        QVERIFY(j.Arquivos->SalvaCena(Cena("aula.mavo3d")));
        // The file is read here without the window, so a fault in writing shows apart from one in
        // putting the view back.
        const TVistaCena v = LeCena(Cena("aula.mavo3d")).Vista;
        QCOMPARE(v.Ampliacao.value(), 150);
        QCOMPARE(v.Deslocamento.value()[0], -40);
        QCOMPARE(v.RedeControle.value(), true);
        QCOMPARE(v.Construcao.value(), true);
        QCOMPARE(v.PerspectivaTotal.value(), true);
        QCOMPARE(v.VistaExterna.value(), false);
        // an opened file is drawn as "Camera" draws
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        const QImage aula = Imagem(j);

        // The reference j is dead from here on; k stands for the new window until that one is
        // replaced in turn.
        janela.reset();
        janela = JanelaMostrada();
        TPrincipal& k = *janela;
        // Starts from 100 so that the 150 found after opening must come from the file.
        k.Ampliacao->AmpliacaoClick(100);
        QVERIFY(k.Arquivos->AbreCena(Cena("aula.mavo3d")));
        QCOMPARE(k.Imagem->Ampliacao(), 150);
        QCOMPARE(k.Imagem->Deslocamento().x, -40);
        QCOMPARE(k.Imagem->Deslocamento().y, 25);
        QVERIFY(k.Cena.RedeVisivel && k.Cena.ConstrucaoVisivel && k.Cena.PerspectivaTotal);
        QVERIFY(!k.Cena.RotulosVisiveis);
        QVERIFY(k.Auxilios->RedeControle1->isChecked() && k.Auxilios->Construcao1->isChecked());
        QVERIFY(k.Auxilios->PerspectivaTotal1->isChecked());
        QCOMPARE(k.Cena.ParametroS, 0.25);
        QCOMPARE(k.Cena.ParametroT, 0.75);
        QVERIFY(!k.Cena.SPrimeiro);
        // Putting the view back while opening must not count as a change, or closing at once would
        // ask about saving.
        QVERIFY(!k.Documento.Modificado());
        QCOMPARE(Imagem(k), aula);
        // an old file changes nothing of the view
        QVERIFY(k.Arquivos->AbreCena(Cena("velha.mavo3d")));
        // The old file holds no view, so the 150 and -40 set by the file opened before it remain.
        QCOMPARE(k.Imagem->Ampliacao(), 150);
        QCOMPARE(k.Imagem->Deslocamento().x, -40);
        // and on a fresh window it opens exactly as ever
        k.Ampliacao->AmpliacaoClick(100);
        janela.reset();
        janela = JanelaMostrada();
        QVERIFY(janela->Arquivos->AbreCena(Cena("velha.mavo3d")));
        QCOMPARE(Imagem(*janela), comoAntes);
    }

    void vistaExternaNoArquivo() {
        TPrincipal& j = *janela;
        j.Doca->VistaExterna1->trigger();
        QApplication::processEvents();
        // A copy is changed and handed back, so the rest of the orbit keeps its values.
        TOrbita o = j.Doca->VistaExterna->Visao->Orbita();
        o.Azimute = 40;
        o.Elevacao = -30;
        j.Doca->VistaExterna->Visao->DefineOrbita(o);
        QVERIFY(j.Arquivos->SalvaCena(Cena("externa.mavo3d")));
        // The same item closes the external view, so opening the file must show it again and not
        // just turn one that is already there.
        j.Doca->VistaExterna1->trigger();
        QVERIFY(!j.Doca->VistaExterna1->isChecked());
        QVERIFY(j.Arquivos->AbreCena(Cena("externa.mavo3d")));
        QApplication::processEvents();
        QVERIFY(j.Doca->VistaExterna1->isChecked());
        QCOMPARE(j.Doca->VistaExterna->Visao->Orbita().Azimute, 40.0);
        QCOMPARE(j.Doca->VistaExterna->Visao->Orbita().Elevacao, -30.0);
    }

    // Every item's key is in the list, beside the item; the list follows the language.
    void atalhos() {
        TPrincipal& j = *janela;
        QCOMPARE(j.Ajuda->Atalhos1->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(j.menuBar()->actions().constLast(), j.Ajuda->Ajuda1->menuAction());
        const std::vector<TAtalho> lista = Atalhos(&j);
        // An entry can hold several keys joined by a comma and a space, and its action is written
        // as a menu path. The end of the path is compared, so "Centralizar" matches "Exibir ›
        // Centralizar".
        const auto tem = [&](const QString& teclas, const QString& acao) {
            return std::any_of(lista.begin(), lista.end(), [&](const TAtalho& a) {
                return a.Teclas.split(", ").contains(teclas) && a.Acao.endsWith(acao);
            });
        };
        // Items without a key or a text are skipped. The ampersand is removed because the list
        // shows plain text, and only an item's first key is looked for.
        for (const QAction* a : j.findChildren<QAction*>()) {
            if (a->shortcut().isEmpty() || a->text().isEmpty()) continue;
            QVERIFY2(tem(a->shortcuts().value(0).toString(QKeySequence::NativeText),
                         QString(a->text()).remove('&')),
                     qPrintable(a->objectName()));
        }
        QVERIFY(tem("Ctrl+O", QString::fromUtf8("Arquivo › Abrir cena…")));
        QVERIFY(tem("Home", QString::fromUtf8("Exibir › Centralizar")));
        QVERIFY(tem("Ctrl+0", QString::fromUtf8("Exibir › Ampliação › 100%")));
        Tecla(Qt::Key_F1);
        QVERIFY(j.Ajuda->JanelaAtalhos && j.Ajuda->JanelaAtalhos->isVisible());
        auto* tabela = j.Ajuda->JanelaAtalhos->findChild<QTableWidget*>("TabelaAtalhos");
        // One row for each entry, so the table shows the same list that was checked above.
        QCOMPARE(tabela->rowCount(), static_cast<int>(lista.size()));
        j.Ajuda->JanelaAtalhos->close();
        QVERIFY(TMenuAjuda::TextoSobre().contains(QString::fromLatin1(qVersion())));
        QVERIFY(TMenuAjuda::TextoSobre().contains("MIT"));
    }
};

QTEST_MAIN(TesteManuseio)
#include "manuseio_test.moc"
