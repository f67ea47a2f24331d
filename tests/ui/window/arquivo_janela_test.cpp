// The file commands of the window and the command line without a window: scenes saved and
// opened again, bad files that change nothing, the unsaved-changes mark and question, the
// exported pictures, and the headless picture and pipeline text against the window's own.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSlider>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QXmlStreamReader>
#include <limits>

#include "app/linha_comando.h"
#include "language/configuracao.h"
#include "tests/programa.h"
#include "tests/ui/janela_teste.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"
#include "ui/window/dialogos.h"

namespace {

using Lim = std::numeric_limits<double>;

// The bars can stand where the camera is not, as they do at start, so the click on SpeedButton1
// must come after all three are set.
void Camera(TPrincipal& j, int x, int y, int z) {
    j.TrackBarX->setValue(x);
    j.TrackBarY->setValue(y);
    j.TrackBarZ->setValue(z);
    QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
}

// A committed colour, as a release over the palette leaves it.
void Cor(TPrincipal& j, TCor cor, Qt::MouseButton botao) {
    // The handler is called directly, so no real mouse event is needed. The left button sets the
    // front colour and the right one the back colour, as the save and reopen test checks on
    // FrenteShp and FundoShp.
    j.CorAux->DefinePreenchimento(cor);
    j.PaintBox1->Eventos.MouseUp(botao, 1, 1);
}

// Both indices count from 1 to 4, and the click lands on the pixel where that control point's
// marker is drawn.
void Seleciona(TPrincipal& j, int i, int k) {
    QTest::mouseClick(j.Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(j, i, k)));
}

// A file that cannot be opened reads as empty, so callers look for content they expect and fail
// when it is missing.
QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY leaves through a bare return, which is why this helper is void. It ends only the helper,
// and the calling test goes on. The file is flushed and closed when f goes out of scope.
void Escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Serves both as the tail of the window title when a file is in use and as the caption of the
// error boxes.
QString Titulo() {
    return QString::fromUtf8("Mavo 3D - Curvas Bézier");
}

// What the inspector shows, in the command line's layout.
QString TextoDoInspetor(const TInspetor& in) {
    QString t;
    // One output line: the label, then each value after a tab. Tabs separate the values because
    // the numbers carry decimal commas.
    const auto linha = [&t](const QString& rotulo, const QStringList& valores) {
        t += rotulo + '\t' + valores.join('\t') + '\n';
    };
    linha("Camera", {in.CamX->text(), in.CamY->text(), in.CamZ->text()});
    linha(QString::fromUtf8("Ponto de Visão"),
          {in.PontoX->text(), in.PontoY->text(), in.PontoZ->text()});
    linha("n", {in.nX->text(), in.nY->text(), in.nZ->text()});
    linha("|n|", {in.nNormal->text()});
    linha("v", {in.vX->text(), in.vY->text(), in.vZ->text()});
    linha("|v|", {in.vNormal->text()});
    linha("u", {in.uX->text(), in.uY->text(), in.uZ->text()});
    linha("|u|", {in.uNormal->text()});
    // Writes four lines labelled from 1, while the grid counts from 0. The first index of Celula
    // runs along the line and the second picks it, so "T[2]" holds Celula(0, 1) to Celula(3, 1).
    const auto matriz = [&linha](const QString& rotulo, const TGradeTexto* g) {
        for (int i = 0; i < 4; ++i)
            linha(QStringLiteral("%1[%2]").arg(rotulo).arg(i + 1),
                  {g->Celula(0, i), g->Celula(1, i), g->Celula(2, i), g->Celula(3, i)});
    };
    matriz("T", in.MatrizTGrid);
    matriz("R", in.MatrizRGrid);
    matriz(QString::fromUtf8("R·T"), in.MatrizGrid);
    linha("D", {in.LDistancia->text()});
    matriz("P", in.PMatrizGrid);
    matriz(QString::fromUtf8("P·R·T"), in.FMatrizGrid);
    return t;
}

// What a run of the program leaves behind. The status starts at -1, which none of the tests
// expects from a run.
struct TSaida {
    int status = -1;
    QByteArray saida, erro;
};

// The program without a window, as from a shell with no display.
TSaida Roda(const QStringList& argumentos, const QString& pasta) {
    // The folder is the program's working directory, so a relative name such as "saida.png" in the
    // arguments is found afterwards under the test's temporary folder.
    const TSaidaPrograma r = RodaPrograma(QStringLiteral(MAVO3D), argumentos, {}, pasta);
    return {r.status, r.saida, r.erro};
}

QStringList Conteudo(const QString& pasta) {
    // Hidden and system entries are listed too, so a leftover temporary file with a dotted name
    // would show up in the comparison made by falhas.
    return QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                 QDir::System);
}

}  // namespace

// Drives a real window through its file commands. Qt Test runs init before and cleanup after each
// test function and each data row, so every row gets a new window. The save question and the file
// dialogs are replaced by functions that answer from the fields below, so no modal dialog waits
// for a user, and they record what was asked.
class TesteArquivoJanela : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        janela = JanelaMostrada();
        perguntas.clear();
        resposta = TResposta::Cancelar;
        // The answer is read from the field at the moment of the question, so a test can change
        // resposta between two closings without installing the function again.
        DefinePerguntaSalvar([this](const QString& nome) {
            perguntas << nome;
            return resposta;
        });
        // Records the kind of dialog and its starting folder before answering. An empty escolha
        // stands for a cancelled dialog.
        DefineEscolheArquivo([this](TDialogo d, const QString& inicio) {
            dialogos << int(d);
            pastas << inicio;
            return escolha;
        });
        pastas.clear();
        dialogos.clear();
        escolha.clear();
    }
    // The window goes first, while the replaced dialogs still answer. The functions capture this
    // object, so they are taken out at the end of each test and not left for the next test class.
    void cleanup() {
        janela.reset();
        erros.caixas.clear();
        DefinePerguntaSalvar({});
        DefineEscolheArquivo({});
    }

    void menuArquivo() {
        // The file menu is the first in the bar.
        const QList<QAction*> itens = janela->menuBar()->actions().value(0)->menu()->actions();
        // The count is checked before the entries are indexed, as the last one read is number 8.
        QCOMPARE(itens.size(), 9);
        const QList<QAction*> esperados = {
            janela->Arquivos->AbrirCena1, janela->Arquivos->SalvarCena1,
            janela->Arquivos->SalvarCenaComo1, janela->Arquivos->ExportarImagem1};
        const QStringList textos = {QString::fromUtf8("Abrir cena…"), "Salvar cena",
                                    QString::fromUtf8("Salvar cena como…"),
                                    QString::fromUtf8("Exportar imagem…")};
        const QStringList atalhos = {"Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+E"};
        for (int k = 0; k < 4; ++k) {
            // Compares pointers, so the entry has to be the very action the other tests trigger,
            // not another with the same text.
            QCOMPARE(itens[k], esperados[k]);
            QCOMPARE(itens[k]->text(), textos[k]);
            QCOMPARE(itens[k]->shortcut().toString(), atalhos[k]);
        }
        QVERIFY(itens[4]->isSeparator());
        // A submenu appears in its parent as the action that menuAction returns, so that is what
        // is compared.
        QCOMPARE(itens[5], janela->Arquivos->Exemplos1->menuAction());
        QCOMPARE(itens[6]->menu()->objectName(), "Recentes1");
        QVERIFY(itens[7]->isSeparator());
        QCOMPARE(itens[8], janela->Sair1);
    }

    // With no file in play the title is as ever; a camera moved is no work to lose, but a
    // colour changed in a scene never saved is, and closing asks first.
    void semArquivoComoAntes() {
        QCOMPARE(janela->windowTitle(), Titulo());
        Camera(*janela, 100, 200, 300);
        // An accepted close only hides the window, since the unique_ptr still owns it; that is why
        // the same one can be shown again below.
        QVERIFY(janela->close());
        QVERIFY(perguntas.isEmpty());
        janela->show();
        Cor(*janela, RGB(1, 2, 3), Qt::LeftButton);
        // Without a file or an example open the modified mark stays off even though there is work
        // to lose, so the closing question cannot rest on the mark alone.
        QVERIFY(!janela->isWindowModified());
        QCOMPARE(janela->windowTitle(), Titulo());
        QVERIFY(!janela->close());
        // A scene with no name is asked about under this fixed text.
        QCOMPARE(perguntas, QStringList{"sem título"});
    }

    // Closing, opening a file or an example asks before the scene's work is lost: an example
    // or a file with a change; an example as it was opened, or put back by undo, asks nothing.
    void perguntaAntesDePerder_data() {
        // The three columns give where the scene comes from, what is done to it, and the name the
        // question must carry. An empty name means that no question may be asked.
        QTest::addColumn<bool>("arquivo");
        QTest::addColumn<int>("mudanca");  // 0 none, 1 a colour, 2 a colour undone
        QTest::addColumn<QString>("pergunta");
        QTest::newRow("exemplo mudado") << false << 1 << "Calombo";
        QTest::newRow("arquivo mudado") << true << 1 << "aula.mavo3d";
        QTest::newRow("exemplo intacto") << false << 0 << "";
        QTest::newRow("exemplo desfeito") << false << 2 << "";
    }
    void perguntaAntesDePerder() {
        QFETCH(bool, arquivo);
        QFETCH(int, mudanca);
        QFETCH(QString, pergunta);
        TPrincipal& j = *janela;
        if (arquivo) {
            GravaCena(pasta.filePath("aula.mavo3d"), CenaPadrao());
            QVERIFY(j.Arquivos->AbreCena(pasta.filePath("aula.mavo3d")));
        } else {
            j.Arquivos->AbreExemplo(2);
        }
        // The undone case also makes the change first, so both 1 and 2 pass here and only 2 goes
        // on to the undo.
        if (mudanca > 0) Cor(j, RGB(1, 2, 3), Qt::LeftButton);
        if (mudanca == 2) j.Editar->Desfazer1->trigger();
        // Taken after the change, so it is the state that a cancelled command must keep and that
        // saving must write.
        const TDadosCena antes = j.Documento.Dados();
        const QStringList esperadas = pergunta.isEmpty() ? QStringList{} : QStringList{pergunta};
        // cancelled: nothing closes, nothing is opened
        QCOMPARE(j.close(), pergunta.isEmpty());
        QCOMPARE(perguntas, esperadas);
        if (pergunta.isEmpty()) return;
        perguntas.clear();
        // The same rule for another way out of the scene: with the question cancelled, opening an
        // example leaves the document as it was.
        j.Arquivos->Exemplos1->actions()[1]->trigger();
        QCOMPARE(perguntas, esperadas);
        QVERIFY(j.Documento.Dados() == antes);
        // "Salvar": a scene never saved asks for its name first, and is kept there
        resposta = TResposta::Salvar;
        escolha = pasta.filePath("salva.mavo3d");
        dialogos.clear();
        QVERIFY(j.close());
        // A scene from a file is saved back to it with no dialog, while an example has no file of
        // its own and must go through the save dialog once.
        QCOMPARE(dialogos, arquivo ? QList<int>{} : QList<int>{int(TDialogo::SalvarCena)});
        const QString onde = arquivo ? pasta.filePath("aula.mavo3d") : escolha;
        // Read back from disk, so this checks what was written and not just that the window agreed
        // to close.
        QVERIFY(LeCena(onde) == antes);
        QVERIFY(erros.caixas.isEmpty());
    }

    void salvarEAbrirMesmaCena_data() {
        QTest::addColumn<double>("extremo");
        // The smallest positive double and a value close to the largest one: the two ends of what
        // the file's number text must carry without loss.
        QTest::newRow("subnormal e -0") << Lim::denorm_min();
        QTest::newRow("1E308, que nao se desenha") << 1E308;
    }

    void salvarEAbrirMesmaCena() {
        QFETCH(double, extremo);
        // A reference into the document's own net, so the points change in place. Nothing is
        // redrawn by these assignments; the camera click further down comes after them.
        TRede& r = janela->Documento.Calculo().RedeControle;
        // 0.1 and 1/3 have no exact binary form, so they come back as the same doubles only if
        // enough digits are written.
        r(1, 1) = {-0.0, 0.1, 1.0 / 3};
        r(2, 3) = {extremo, -extremo, 75.25};
        r(4, 4) = {-150, 120, -0.0};
        Cor(*janela, RGB(200, 10, 30), Qt::LeftButton);
        Cor(*janela, RGB(0, 90, 0), Qt::RightButton);
        Camera(*janela, 900, -250, 1300);
        // Kept before saving, so the reopened scene is compared with the original and not with
        // something the save might have altered.
        const TDadosCena dados = janela->Documento.Dados();
        const QImage picture = Imagem(*janela);
        // The 1E308 row cannot be drawn, so the boxes raised so far are kept and the reopened
        // scene must raise the same ones.
        const auto errosAntes = erros.caixas;
        QVERIFY(janela->Arquivos->SalvaCena(pasta.filePath("cena.mavo3d")));

        // The new window is built before the old one is destroyed by the assignment.
        janela = JanelaMostrada();  // a new start, the default scene drawn
        // Leaves only the boxes that come from opening the file, to compare with the kept list.
        erros.caixas.clear();
        QVERIFY(janela->Arquivos->AbreCena(pasta.filePath("cena.mavo3d")));
        QVERIFY(janela->Documento.Dados() == dados);
        // PosCamera counts from 1 and StatusPanels from 0, so y is index 2 here and index 1 in the
        // status bar.
        QCOMPARE(janela->Cena.PosCamera[2], -250.0);
        QCOMPARE(janela->TrackBarY->value(), -250);
        QCOMPARE(janela->StatusPanels[1]->text(), "Y: -250");
        QCOMPARE(janela->FrenteShp->Preenchimento(), RGB(200, 10, 30));
        QCOMPARE(janela->FundoShp->Preenchimento(), RGB(0, 90, 0));
        QCOMPARE(Imagem(*janela), picture);
        QCOMPARE(erros.caixas, errosAntes);  // a picture that fails, fails alike
        // "[*]" is Qt's place for the modified mark: windowTitle returns it as written, and the
        // window shows an asterisk there only while it is modified.
        QCOMPARE(janela->windowTitle(), "cena.mavo3d[*] - " + Titulo());
        QVERIFY(!janela->isWindowModified());
    }

    // The file's scene replaces a selection, and the camera follows bars already in place.
    void abrirLimpaSelecaoEUsaAsBarras() {
        TDadosCena d = CenaPadrao();
        d.Camera = {1000, 1000, 1000};  // where the bars stand at start, the camera is not
        GravaCena(pasta.filePath("barras.mavo3d"), d);
        // Selects a point first, so that there is something for the opening to clear.
        Seleciona(*janela, 2, 2);
        QVERIFY(janela->Cena.Selecionado);
        QVERIFY(janela->Arquivos->AbreCena(pasta.filePath("barras.mavo3d")));
        QVERIFY(!janela->Cena.Selecionado);
        QCOMPARE(janela->PtControleX->text(), "");
        QCOMPARE(janela->SelCoord->text(), "[i,j]");
        // A slider set to the value it already has sends no change signal, so the camera would
        // stay behind if opening relied on the bars alone.
        QCOMPARE(janela->Cena.PosCamera[1], 1000.0);
        QCOMPARE(janela->StatusPanels[0]->text(), "X: 1000");
        QCOMPARE(janela->Inspetor->CamX->text(), "1000");
    }

    void arquivoRuimNaoMudaNada_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QString>("mensagem");
        // A single brace ends too soon, so the error is placed just past it, at column 2.
        QTest::newRow("nao JSON") << QByteArray("{")
                                  << "ruim.mavo3d: the file is not valid JSON (line 1, column 2).";
        QTest::newRow("3 linhas")
            << QByteArray(
                   "{\"formato\": \"mavo3d-cena\", \"versao\": 1, \"camera\": [1, 2, 3], \"rede\": "
                   "[[], [], []], \"corFrente\": \"#000000\", \"corFundo\": \"#000000\"}")
            << "ruim.mavo3d: the control net needs 4 rows of 4 points.";
        // Empty bytes tell the test to make a folder with that name instead of a file.
        QTest::newRow("pasta") << QByteArray() << "ruim.mavo3d: is a folder, not a scene file.";
        // 90000 brackets inside each other: the reader must stop at its depth limit and report it,
        // however deep the text goes.
        QTest::newRow("profundo")
            << "{\"x\":" + QByteArray(90000, '[') + QByteArray(90000, ']') + "}"
            << "ruim.mavo3d: values are nested more than 4 deep, deeper than a scene.";
    }

    void arquivoRuimNaoMudaNada() {
        QFETCH(QByteArray, texto);
        QFETCH(QString, mensagem);
        const QString caminho = pasta.filePath("ruim.mavo3d");
        // The rows share one folder and one file name, and the row before may have left either a
        // file or a folder. Each of the two calls removes only its own kind and does nothing
        // harmful on the other.
        QFile::remove(caminho);
        QDir(pasta.path()).rmdir("ruim.mavo3d");
        if (texto.isEmpty())
            QDir(pasta.path()).mkdir("ruim.mavo3d");
        else
            Escreve(caminho, texto);
        // A good save first gives the document a file name, so the test can see that the failed
        // opening does not replace it.
        QVERIFY(janela->Arquivos->SalvaCena(pasta.filePath("boa.mavo3d")));
        // A moved bar and a selected point are state that the failed opening could disturb; both
        // are checked again below.
        janela->TrackBarX->setValue(321);
        Seleciona(*janela, 3, 1);
        const TDadosCena antes = janela->Documento.Dados();
        const QImage imagem = Imagem(*janela);
        const QString titulo = janela->windowTitle();

        QVERIFY(!janela->Arquivos->AbreCena(caminho));
        // One box only, with the program's title as caption and a message that starts with the
        // file's name without its folder.
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(erros.caixas[0].first, Titulo());
        QCOMPARE(erros.caixas[0].second, mensagem);
        QVERIFY(janela->Documento.Dados() == antes);
        QCOMPARE(Imagem(*janela), imagem);
        QVERIFY(janela->Cena.Selecionado);
        QCOMPARE(janela->SelCoord->text(), "[3,1]");
        QCOMPARE(janela->TrackBarX->value(), 321);
        QCOMPARE(janela->windowTitle(), titulo);
        QCOMPARE(janela->Documento.Arquivo(), pasta.filePath("boa.mavo3d"));
        // The changes made since the good save must still count as unsaved.
        QVERIFY(janela->isWindowModified());
    }

    void marcaDeAlteracoes() {
        QVERIFY(janela->Arquivos->SalvaCena(pasta.filePath("marca.mavo3d")));
        QCOMPARE(janela->windowTitle(), "marca.mavo3d[*] - " + Titulo());
        QVERIFY(!janela->isWindowModified());
        // Only the bars differ at this point, and they are not unsaved work as long as the camera
        // ends where it was when saved.
        Camera(*janela, 1500, 1500, 1500);  // the bars move to where the camera already was
        QVERIFY(!janela->isWindowModified());
        Camera(*janela, 1400, 1500, 1500);
        QVERIFY(janela->isWindowModified());
        // Going back to the saved camera clears the mark again: it follows the difference from the
        // saved scene and is not a flag that stays set after the first change.
        Camera(*janela, 1500, 1500, 1500);
        QVERIFY(!janela->isWindowModified());

        Seleciona(*janela, 1, 2);
        // Typed with a decimal comma, so -7,5 must reach the file as -7.5. The value takes effect
        // with the click on SpBtSel.
        janela->PtControleY->setText("-7,5");
        QTest::mouseClick(janela->SpBtSel, Qt::LeftButton);
        QVERIFY(janela->isWindowModified());
        // Saving again to the document's own path makes the present scene the new point of
        // comparison.
        QVERIFY(janela->Arquivos->SalvaCena(janela->Documento.Arquivo()));
        QVERIFY(!janela->isWindowModified());
        QCOMPARE(LeCena(janela->Documento.Arquivo()).Rede(1, 2).y, -7.5);

        Cor(*janela, RGB(9, 9, 9), Qt::RightButton);
        QVERIFY(janela->isWindowModified());
    }

    void fecharPerguntaSoComAlteracoes() {
        QVERIFY(janela->Arquivos->SalvaCena(pasta.filePath("fecha.mavo3d")));
        QVERIFY(janela->close());  // nothing unsaved: no question
        QVERIFY(perguntas.isEmpty());

        janela = JanelaMostrada();
        // The file just saved is opened in a fresh window, so the camera change that follows is
        // the only unsaved work.
        QVERIFY(janela->Arquivos->AbreCena(pasta.filePath("fecha.mavo3d")));
        Camera(*janela, 10, 20, 30);
        resposta = TResposta::Cancelar;
        QVERIFY(!janela->close());
        QVERIFY(janela->isVisible());
        // The exit command must go through the same question as closing the window, so a cancel
        // keeps the window here as well.
        janela->Sair1->trigger();
        QVERIFY(janela->isVisible());
        // One question for each attempt, both with the file's name.
        QCOMPARE(perguntas, (QStringList{"fecha.mavo3d", "fecha.mavo3d"}));

        resposta = TResposta::Salvar;
        QVERIFY(janela->close());
        // The answer Salvar writes to the file before the window closes: the camera on disk is now
        // 10, 20, 30.
        QCOMPARE(LeCena(pasta.filePath("fecha.mavo3d")).Camera, (std::array<int, 3>{10, 20, 30}));

        janela = JanelaMostrada();
        QVERIFY(janela->Arquivos->AbreCena(pasta.filePath("fecha.mavo3d")));
        Camera(*janela, 11, 20, 30);
        resposta = TResposta::Descartar;
        QVERIFY(janela->close());
        // After Descartar the file keeps the x of 10 from the earlier save, not the 11 set in this
        // window.
        QCOMPARE(LeCena(pasta.filePath("fecha.mavo3d")).Camera, (std::array<int, 3>{10, 20, 30}));
    }

    // A save that fails while closing keeps the window open, so nothing is lost.
    void salvarQueFalhaNaoFecha() {
        QVERIFY(janela->Arquivos->SalvaCena(pasta.filePath("sumira.mavo3d")));
        Camera(*janela, 10, 20, 30);
        // The file has to go before a folder can take its name.
        QFile::remove(pasta.filePath("sumira.mavo3d"));
        QDir(pasta.path()).mkdir("sumira.mavo3d");  // a folder now in the way
        resposta = TResposta::Salvar;
        // The question is answered with Salvar, yet the close is refused because the save itself
        // fails.
        QVERIFY(!janela->close());
        QVERIFY(janela->isVisible());
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(erros.caixas[0].second, "sumira.mavo3d: a folder is in the way.");
        // The mark must survive the failed save, or the next close would ask nothing.
        QVERIFY(janela->isWindowModified());
    }

    void menuUsaOsDialogos() {
        GravaCena(pasta.filePath("menu.mavo3d"), CenaPadrao());
        escolha.clear();  // cancelled: nothing happens
        janela->Arquivos->AbrirCena1->trigger();
        // An empty file name is how the document says that no file is in use.
        QCOMPARE(janela->Documento.Arquivo(), QString());
        escolha = pasta.filePath("menu.mavo3d");
        janela->Arquivos->AbrirCena1->trigger();
        QCOMPARE(janela->Documento.Arquivo(), escolha);
        janela->Arquivos->SalvarCena1->trigger();  // a file in play: saved without asking where
        // Three commands but two dialogs: the cancelled opening and the completed one. The save in
        // between adds none.
        QCOMPARE(dialogos, (QList<int>{int(TDialogo::AbrirCena), int(TDialogo::AbrirCena)}));

        janela = JanelaMostrada();
        escolha = pasta.filePath("nova.mavo3d");
        janela->Arquivos->SalvarCena1->trigger();  // no file yet: "Salvar cena como…"
        // The list still holds the dialogs of the first window, so only its last entry is
        // compared.
        QCOMPARE(dialogos.constLast(), int(TDialogo::SalvarCena));
        QVERIFY(LeCena(escolha) == janela->Documento.Dados());
        escolha = pasta.filePath("menu.png");
        janela->Arquivos->ExportarImagem1->trigger();
        QCOMPARE(dialogos.constLast(), int(TDialogo::ExportarImagem));
        // Images of different pixel formats never compare equal, so the picture read from the PNG
        // is first brought to the format of the window's image.
        QCOMPARE(QImage(escolha).convertToFormat(QImage::Format_RGB32), Imagem(*janela));
        QVERIFY(erros.caixas.isEmpty());
    }

    // A dialog starts in the scene's folder, else in the last folder used (kept in the
    // settings), else in the home folder.
    void dialogosComecamNaPasta() {
        // Removes any folder kept by an earlier test, so the first dialog has nothing to start
        // from but the home folder.
        QFile::remove(ArquivoConfiguracao());
        // The choice is empty, so this dialog only records where it would start and is then
        // cancelled.
        janela->Arquivos->AbrirCena1->trigger();
        QCOMPARE(pastas.constLast(), QDir::homePath());

        QVERIFY(QDir(pasta.path()).mkpath("salvas"));
        escolha = pasta.filePath("salvas/nova.mavo3d");
        janela->Arquivos->SalvarCenaComo1->trigger();
        QCOMPARE(janela->Documento.Arquivo(), escolha);
        // The folder goes to the settings when the file is saved, which lets a later window find
        // it.
        QCOMPARE(LeConfiguracao("arquivos/pasta").toString(), pasta.filePath("salvas"));
        QVERIFY(QDir(pasta.path()).mkpath("outra"));
        GravaCena(pasta.filePath("outra/aula.mavo3d"), CenaPadrao());
        escolha = pasta.filePath("outra/aula.mavo3d");
        janela->Arquivos->AbrirCena1->trigger();
        // The starting folder is recorded before the choice is made, so this is still the folder
        // of the scene in use when the dialog came up, not that of the file chosen in it.
        QCOMPARE(pastas.constLast(), pasta.filePath("salvas"));  // the scene in use
        escolha.clear();
        janela->Arquivos->ExportarImagem1->trigger();
        // By now the opened file has moved the starting folder, and the export dialog shares it.
        QCOMPARE(pastas.constLast(), pasta.filePath("outra"));

        janela = JanelaMostrada();  // no scene in use: the last folder, kept
        // Still cancelled, as the choice was cleared above, so the folder kept in the settings
        // does not change.
        janela->Arquivos->SalvarCenaComo1->trigger();
        QCOMPARE(pastas.constLast(), pasta.filePath("outra"));
        // A kept folder that no longer exists must not be offered.
        QVERIFY(QDir(pasta.filePath("outra")).removeRecursively());
        janela->Arquivos->SalvarCenaComo1->trigger();  // gone: home again
        QCOMPARE(pastas.constLast(), QDir::homePath());
    }

    // After an export the status bar says where the picture went; a failed one says nothing.
    void exportacaoNaBarraDeStatus() {
        // The file name given may be relative or not; the status text carries its absolute path.
        QVERIFY(janela->Arquivos->ExportaImagem(pasta.filePath("vista.png")));
        QCOMPARE(
            janela->StatusPanels[3]->text(),
            "Imagem exportada para " + QFileInfo(pasta.filePath("vista.png")).absoluteFilePath());
        // Emptied first, so that finding it still empty after the failed export proves that
        // nothing was written there.
        janela->StatusPanels[3]->clear();
        QVERIFY(!janela->Arquivos->ExportaImagem(pasta.filePath("falta/vista.png")));
        QCOMPARE(erros.caixas.value(0).second,
                 "vista.png: the folder " + pasta.filePath("falta") + " does not exist.");
        QCOMPARE(janela->StatusPanels[3]->text(), QString());
    }

    // The PNG holds the view image's pixels; the SVG the same drawing, start-up picture
    // (never cleared) and selection included.
    void exportaPngESvg() {
        // The selection causes a redraw on top of the start-up drawing, and both must be in the
        // exported files.
        Seleciona(*janela, 2, 4);
        QVERIFY(janela->Arquivos->ExportaImagem(pasta.filePath("vista.png")));
        QCOMPARE(QImage(pasta.filePath("vista.png")).convertToFormat(QImage::Format_RGB32),
                 Imagem(*janela));
        // The extension in capitals must be recognised as SVG too.
        QVERIFY(janela->Arquivos->ExportaImagem(pasta.filePath("vista.SVG")));
        const QByteArray svg = Le(pasta.filePath("vista.SVG"));
        QVERIFY(QSvgRenderer(svg).isValid());
        // Read as XML instead of searched as text, so that each ellipse is counted together with
        // its own fill.
        QXmlStreamReader xml(svg);
        int elipses = 0, pretas = 0;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"ellipse") {
                ++elipses;
                pretas += xml.attributes().value("fill") == u"#000000";
            }
        // The net is 4 by 4, so one drawing has 16 markers; the one with a selection has one
        // ellipse more, which makes 33.
        QCOMPARE(elipses, 16 + 17);  // start-up markers, then the redraw on selection
        // Of all these ellipses just one is filled black.
        QCOMPARE(pretas, 1);
        QVERIFY(svg.contains("stroke=\"#000000\""));  // the first floor frame is black
        QVERIFY(svg.contains("stroke=\"#0000ff\""));

        // An extension that is not supported is refused before any file is made, so no empty
        // picture stays behind.
        QVERIFY(!janela->Arquivos->ExportaImagem(pasta.filePath("vista.bmp")));
        QCOMPARE(erros.caixas.value(0).second, "vista.bmp: a picture is written as .png or .svg.");
        QVERIFY(!QFile::exists(pasta.filePath("vista.bmp")));
    }

  private:
    // Collects the error boxes as pairs of caption and message, which the tests read instead of
    // seeing a box. Declared before the window, so it is destroyed after it.
    TGravadorErros erros;
    std::unique_ptr<TPrincipal> janela;
    // One folder for the whole class, not emptied between tests: files from earlier tests and rows
    // are still there, so a new test should use its own names or remove what it finds.
    QTemporaryDir pasta;
    // The names the save question was asked about, in order.
    QStringList perguntas;
    // The answer the next save question gets; back to Cancelar before each test.
    TResposta resposta = TResposta::Cancelar;
    // The kinds of dialog opened, kept as int so that a failed comparison can print them.
    QList<int> dialogos;
    // The starting folder of each dialog, in step with dialogos.
    QStringList pastas;
    // The path the next dialog returns; empty means cancelled.
    QString escolha;
};

// Runs the program as a separate process and compares its files and text with a window living in
// this one. The window is the reference: each test puts it in the state that the arguments
// describe, then expects the same pixels or the same numbers from the other side.
class TesteLinhaComando : public QObject {
    Q_OBJECT

  private slots:
    void init() { janela = JanelaMostrada(); }
    void cleanup() {
        janela.reset();
        erros.caixas.clear();
    }

    void imagemIgualAJanela_data() {
        // Besides the start position, the cameras stand below the floor plane, exactly on it with
        // y 0, and at both ends of the accepted range, 2500 and -1000.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("z");
        QTest::newRow("padrao") << 1500 << 1500 << 1500;
        QTest::newRow("abaixo") << 800 << -300 << 1200;
        QTest::newRow("no plano") << -700 << 0 << 300;
        QTest::newRow("extremos") << 2500 << 1 << -1000;
    }

    void imagemIgualAJanela() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, z);
        Camera(*janela, x, y, z);
        // A window that failed to draw would be no reference, so the test stops here in that case.
        QVERIFY(erros.caixas.isEmpty());
        // One argument such as "800,-300,1200"; as it follows --camera it is taken as its value,
        // and the minus sign inside it starts no option.
        const QString camera = QStringLiteral("%1,%2,%3").arg(x).arg(y).arg(z);
        const TSaida s = Roda({"--exportar", "saida.png", "--camera", camera}, pasta.path());
        // Standard error is compared before the status, so a failed run shows its message in the
        // test report.
        QCOMPARE(s.erro, QByteArray());
        QCOMPARE(s.status, 0);
        QCOMPARE(s.saida, QByteArray());
        QCOMPARE(QImage(pasta.filePath("saida.png")).convertToFormat(QImage::Format_RGB32),
                 Imagem(*janela));
        // The rows use the same output name; without this a run that wrote nothing could pass this
        // far with the picture of the row before.
        QFile::remove(pasta.filePath("saida.png"));
    }

    // A scene file's camera, net and colours, without --camera.
    void imagemDeUmArquivo() {
        // Changed straight in the net; the camera click below then brings the window's image up to
        // date before it is compared.
        janela->Documento.Calculo().RedeControle(3, 3) = {-20, 300, 10};
        Cor(*janela, RGB(255, 128, 0), Qt::LeftButton);
        Cor(*janela, RGB(0, 0, 0), Qt::RightButton);
        Camera(*janela, 600, 900, -400);
        QVERIFY(janela->Arquivos->SalvaCena(pasta.filePath("arq.mavo3d")));
        // Only the scene file is given, so camera, net and colours all have to come from it.
        const TSaida s = Roda({"--exportar", "arq.png", "arq.mavo3d"}, pasta.path());
        QCOMPARE(s.status, 0);
        QCOMPARE(QImage(pasta.filePath("arq.png")).convertToFormat(QImage::Format_RGB32),
                 Imagem(*janela));
        const TSaida v = Roda({"--exportar", "arq.svg", "arq.mavo3d"}, pasta.path());
        QCOMPARE(v.status, 0);
        QVERIFY(QSvgRenderer(pasta.filePath("arq.svg")).isValid());
        // The front colour in hexadecimal: 255 is ff, 128 is 80 and 0 is 00.
        QVERIFY(Le(pasta.filePath("arq.svg")).contains("stroke=\"#ff8000\""));
    }

    void pipelineIgualAoInspetor_data() {
        QTest::addColumn<QString>("camera");
        // An empty camera means that the option is left out and the window is not moved, so both
        // sides use their own starting camera.
        QTest::newRow("padrao") << QString();
        QTest::newRow("qualquer") << "-123,456,789";
        QTest::newRow("abaixo") << "2500,-1000,1";
    }

    void pipelineIgualAoInspetor() {
        QFETCH(QString, camera);
        QStringList args = {"--pipeline"};
        if (!camera.isEmpty()) {
            const QStringList c = camera.split(',');
            // The window gets the same three integers that the program receives as text.
            Camera(*janela, c[0].toInt(), c[1].toInt(), c[2].toInt());
            args << "--camera" << camera;
        }
        const TSaida s = Roda(args, pasta.path());
        QCOMPARE(s.status, 0);
        QCOMPARE(s.erro, QByteArray());
        const QString texto = QString::fromUtf8(s.saida);
        QCOMPARE(texto, TextoDoInspetor(*janela->Inspetor));
        // 8 lines for the camera, the point and the vectors with their lengths, 12 for T, R and
        // R·T, 1 for D and 8 for P and P·R·T. The check after it skips each label and accepts
        // numbers such as -0,5 or 1,5E-7, but not 1.234,5.
        QCOMPARE(texto.count('\n'), 29);
        // the decimal comma is inside numbers only: no comma ever separates two values
        for (const QString& l : texto.split('\n', Qt::SkipEmptyParts))
            for (const QString& v : l.split('\t').mid(1))
                QVERIFY2(QRegularExpression("^-?[0-9]+(,[0-9]+)?(E-?[0-9]+)?$").match(v).hasMatch(),
                         qPrintable(l));
    }

    void falhas_data() {
        QTest::addColumn<QStringList>("args");
        // Status 2 stands for arguments that are wrong in themselves, and 1 for a well-formed
        // command that fails on its scene, its file or its output folder.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("camera curta")
            << QStringList{"--pipeline", "--camera", "1,2"} << 2
            << "mavo3d: '1,2' is not a camera: give three integers X,Y,Z from -1000 to 2500.";
        // One above the upper limit of 2500, so the row also holds the range check to its exact
        // edge.
        QTest::newRow("camera fora")
            << QStringList{"--exportar", "a.png", "--camera=0,0,2501"} << 2
            << "mavo3d: '0,0,2501' is not a camera: give three integers X,Y,Z from -1000 to 2500.";
        // The camera stands on the point it looks at, which leaves no direction to compute the
        // view from.
        QTest::newRow("no ponto de visao")
            << QStringList{"--exportar", "a.png", "--camera", "0,0,0"} << 1
            << "mavo3d: the view from the camera at 0,0,0 cannot be computed: Invalid floating "
               "point operation.";
        // Here the camera is off the view point but on the y axis through it, and the calculation
        // has no result either.
        QTest::newRow("pipeline no eixo y") << QStringList{"--pipeline", "--camera", "0,700,0"} << 1
                                            << "mavo3d: the view from the camera at 0,700,0 cannot "
                                               "be computed: Invalid floating point operation.";
        QTest::newRow("arquivo ruim")
            << QStringList{"--exportar", "a.svg", "ruim.mavo3d"} << 1
            << "mavo3d: ruim.mavo3d: the control net needs 4 rows of 4 points.";
        QTest::newRow("sem arquivo") << QStringList{"--pipeline", "falta.mavo3d"} << 1
                                     << "mavo3d: falta.mavo3d: there is no such file.";
        // A wrong extension can be told from the arguments alone, hence status 2; the missing
        // folder in the row after next is found on the disk and gives 1.
        QTest::newRow("extensao") << QStringList{"--exportar", "a.jpg"} << 2
                                  << "mavo3d: a.jpg: a picture is written as .png or .svg.";
        QTest::newRow("pasta inexistente") << QStringList{"--exportar", "nao/ha/a.png"} << 1
                                           << "mavo3d: a.png: the folder nao/ha does not exist.";
        // This scene file is valid and loads; the failure comes only when drawing, after which
        // a.png must not exist.
        QTest::newRow("nao desenhavel")
            << QStringList{"--exportar", "a.png", "enorme.mavo3d"} << 1
            << "mavo3d: a.png: the picture cannot be drawn: Invalid floating point operation.";
        QTest::newRow("os dois") << QStringList{"--pipeline", "--exportar", "a.png"} << 2
                                 << "mavo3d: give --exportar or --pipeline, not both.";
        QTest::newRow("dois arquivos") << QStringList{"--pipeline", "a.mavo3d", "b.mavo3d"} << 2
                                       << "mavo3d: give at most one scene file.";
        QTest::newRow("desconhecida")
            << QStringList{"--pipeline", "--cores"} << 2 << "mavo3d: Unknown option 'cores'.";
        QTest::newRow("camera sozinha")
            << QStringList{"--camera", "1,2,3"} << 2
            << "mavo3d: --camera goes with --exportar, --exportar-externa, --pipeline or "
               "--superficie.";
        QTest::newRow("sem valor")
            << QStringList{"--exportar"} << 2 << "mavo3d: Missing value after '--exportar'.";
        QTest::newRow("formato sem pipeline")
            << QStringList{"--exportar", "a.png", "--formato", "latex"} << 2
            << "mavo3d: --formato goes with --pipeline, --superficie or --exercicios.";
        QTest::newRow("formato ruim")
            << QStringList{"--pipeline", "--formato", "xml"} << 2
            << "mavo3d: 'xml' is not a format: give --formato texto or --formato latex.";
        // The two forms of the option, with an equals sign and with a space, count as the same
        // option given twice.
        QTest::newRow("formato duas vezes")
            << QStringList{"--pipeline", "--formato=latex", "--formato", "texto"} << 2
            << "mavo3d: give each option once.";
        // The common end of the message for every bad size; the loop puts the refused text in
        // front of it.
        const QString tamanhos =
            "is not a picture size: give --tamanho WIDTHxHEIGHT in pixels, "
            "each from 1 to 8192, such as 708x400.";
        // Each text breaks one part of the rule: both sides too large, one past 8192, zero, no
        // height, a wrong separator, a leading space, a sign, and a width too large for a 32-bit
        // integer.
        for (const char* ruim : {"100000x100000", "8193x400", "0x400", "708x", "708*400",
                                 " 708x400", "-708x400", "99999999999x1"})
            QTest::newRow(qPrintable(QStringLiteral("tamanho %1").arg(ruim)))
                << QStringList{"--exportar", "a.png", "--tamanho", ruim} << 2
                << QStringLiteral("mavo3d: '%1' ").arg(QString::fromLatin1(ruim)) + tamanhos;
        QTest::newRow("ampliacao 250")
            << QStringList{"--exportar", "a.svg", "--ampliacao", "250"} << 2
            << "mavo3d: '250' is not a zoom: give --ampliacao 100, 150, 200 or 300.";
        QTest::newRow("tamanho sem exportar")
            << QStringList{"--pipeline", "--tamanho", "800x600"} << 2
            << "mavo3d: --tamanho goes with --exportar or --exportar-externa.";
        QTest::newRow("ampliacao sozinha") << QStringList{"--ampliacao", "200"} << 2
                                           << "mavo3d: --ampliacao goes with --exportar.";
        QTest::newRow("externa e exportar")
            << QStringList{"--exportar-externa", "e.png", "--exportar", "a.png"} << 2
            << "mavo3d: give --exportar-externa alone, not with --exportar or --pipeline.";
        QTest::newRow("orbita sem externa")
            << QStringList{"--exportar", "a.png", "--orbita", "10,20"} << 2
            << "mavo3d: --orbita goes with --exportar-externa.";
        // The elevation stops at 85 degrees, so a view from straight above is refused as a bad
        // argument instead of failing in the calculation.
        QTest::newRow("orbita ao polo")
            << QStringList{"--exportar-externa", "e.png", "--orbita", "10,90"} << 2
            << "mavo3d: --orbita: elevation 90 is outside the range -85 to 85.";
        QTest::newRow("orbita curta")
            << QStringList{"--exportar-externa", "e.svg", "--orbita", "10"} << 2
            << "mavo3d: --orbita '10': give the azimuth and the "
               "elevation in degrees, such as 95,20.";
        QTest::newRow("orbita sem numero")
            << QStringList{"--exportar-externa", "e.svg", "--orbita", "x,20"} << 2
            << "mavo3d: --orbita 'x,20': 'x' is not a number of degrees.";
        QTest::newRow("externa ampliada")
            << QStringList{"--exportar-externa", "e.png", "--ampliacao", "200"} << 2
            << "mavo3d: --ampliacao goes with --exportar.";
        QTest::newRow("externa jpg") << QStringList{"--exportar-externa", "e.jpg"} << 2
                                     << "mavo3d: e.jpg: a picture is written as .png or .svg.";
        QTest::newRow("externa no ponto de visao")
            << QStringList{"--exportar-externa", "e.png", "--camera", "0,0,0"} << 1
            << "mavo3d: the view from the camera at 0,0,0 cannot be computed: Invalid floating "
               "point operation.";
        // Repeating an option is refused even when both values are good, so neither silently wins.
        QTest::newRow("tamanho duas vezes")
            << QStringList{"--exportar", "a.png", "--tamanho", "10x10", "--tamanho", "20x20"} << 2
            << "mavo3d: give each option once.";
    }

    // One line on standard error, nothing on standard output, no file left behind.
    void falhas() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, mensagem);
        // A new folder for each row, so its contents are known exactly.
        QTemporaryDir vazia;
        // A scene whose net has no rows, used by the row for a bad file.
        Escreve(vazia.filePath("ruim.mavo3d"),
                "{\"formato\": \"mavo3d-cena\", \"versao\": 1, \"camera\": [1, 2, 3], \"rede\": "
                "[], \"corFrente\": \"#000000\", \"corFundo\": \"#000000\"}");
        TDadosCena enorme = CenaPadrao();
        // 1E300 is a finite double, so it can be saved and read back; it is the drawing that
        // cannot cope with it.
        enorme.Rede(2, 2) = {1E300, 1E300, 1E300};
        GravaCena(vazia.filePath("enorme.mavo3d"), enorme);
        // Listed after the two scene files are written, so any difference later comes from the run
        // itself.
        const QStringList antes = Conteudo(vazia.path());
        const TSaida s = Roda(args, vazia.path());
        // The whole of standard error is compared, so a second line or a missing line end fails
        // the test.
        QCOMPARE(QString::fromUtf8(s.erro), mensagem + '\n');
        QCOMPARE(s.status, status);
        QCOMPARE(s.saida, QByteArray());
        QCOMPARE(Conteudo(vazia.path()), antes);
    }

    // With a window the scene file is the one argument; the headless options are refused.
    void argumentosDaJanela() {
        QString arquivo;
        // -1 means that there is nothing to exit for and the window may open; 2 is the same status
        // for wrong arguments that the headless runs give.
        QCOMPARE(AnalisaArgumentosJanela({"mavo3d", "aula.mavo3d"}, arquivo), -1);
        QCOMPARE(arquivo, "aula.mavo3d");
        // Emptied so that the next check shows that no file name is set when none is given.
        arquivo.clear();
        QCOMPARE(AnalisaArgumentosJanela({"mavo3d"}, arquivo), -1);
        QCOMPARE(arquivo, QString());
        QCOMPARE(AnalisaArgumentosJanela({"mavo3d", "a.mavo3d", "b.mavo3d"}, arquivo), 2);
    }

    void ajudaEVersao() {
        const TSaida a = Roda({"--help"}, pasta.path());
        QCOMPARE(a.status, 0);
        QCOMPARE(a.erro, QByteArray());
        // Looks only for these options in the help text, so its wording and its other options can
        // change freely.
        for (const char* o : {"--exportar <saida>", "--pipeline", "--camera <X,Y,Z>", "--version"})
            QVERIFY2(a.saida.contains(o), o);
        const TSaida v = Roda({"--version"}, pasta.path());
        QCOMPARE(v.status, 0);
        // The exact output with its line end, since scripts may read it.
        QCOMPARE(v.saida, QByteArray("mavo3d 1.0\n"));
    }

  private:
    // Holds the errors of the window in this process only; those of the program run apart come
    // back in the erro bytes of TSaida.
    TGravadorErros erros;
    std::unique_ptr<TPrincipal> janela;
    // The working directory of the runs, shared by all tests of the class except falhas, which
    // makes its own.
    QTemporaryDir pasta;
};

// The application object must exist before any window is made. Each qExec returns its number of
// failures, so the sum is 0 only when both classes pass, and the second class runs even if the
// first one fails. Both get the same command-line arguments.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int falhas = 0;
    TesteArquivoJanela arquivo;
    falhas += QTest::qExec(&arquivo, argc, argv);
    TesteLinhaComando linha;
    falhas += QTest::qExec(&linha, argc, argv);
    return falhas;
}

#include "arquivo_janela_test.moc"
