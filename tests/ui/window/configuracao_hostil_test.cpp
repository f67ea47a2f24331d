// Settings that cannot hurt the window: whatever the settings file or the lock beside it holds,
// the window opens on the screen at once, and its first write of a setting (the language)
// returns at once, says in the status bar when it could not keep the choice, and shows no box.
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScreen>

#include "language/configuracao.h"
#include "language/idioma.h"
#include "tests/limite_tempo.h"
#include "tests/ui/janela_teste.h"

class TesteConfiguracaoHostil : public QObject {
    Q_OBJECT

  private slots:
    void init() { Limpa(); }
    void cleanup() {
        Limpa();
        DefineIdioma(TIdioma::Portugues);
    }

    void hostil_data() {
        QTest::addColumn<QString>("conteudo");  // of the settings file
        QTest::addColumn<QString>("trava");     // what stands as its lock: fifo, pasta or nothing
        QTest::addColumn<bool>("guarda");       // the language is kept
        QTest::newRow("trava FIFO") << QString() << "fifo" << false;
        QTest::newRow("trava pasta") << QString() << "pasta" << false;
        QTest::newRow("ampliação de 10^9") << "[interface]\nampliacao=1000000000\n"
                                           << QString() << true;
        QTest::newRow("lixo em cada chave")
            << "[interface]\nidioma=@Rect(1 2)\nampliacao=x\n[inspetor]\nvaloresCompletos=@@\n"
               "[arquivos]\npasta=\\0\\0\n[vistaExterna]\nlugar=???\ngeometria=abc\n"
               "largura=-99999999999\n"
            << QString() << true;
        QTest::newRow("geometria gigante")
            << "[vistaExterna]\nlugar=solta\ngeometria=@Rect(0 0 2147483647 2147483647)\n"
            << QString() << true;
    }

    void hostil() {
        QFETCH(QString, conteudo);
        QFETCH(QString, trava);
        QFETCH(bool, guarda);
        const QString arquivo = ArquivoConfiguracao();
        QVERIFY(QDir().mkpath(QFileInfo(arquivo).path()));
        if (!conteudo.isEmpty()) {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(conteudo.toUtf8());
        }
        const QByteArray lock = QFile::encodeName(arquivo + ".lock");
        if (trava == "fifo") QCOMPARE(::mkfifo(lock.constData(), 0600), 0);
        if (trava == "pasta") QVERIFY(QDir().mkdir(QString::fromLocal8Bit(lock)));

        TGravadorErros erros;
        QElapsedTimer tempo;
        tempo.start();
        auto j = JanelaMostrada();
        QVERIFY(j->screen()->availableGeometry().contains(j->frameGeometry()));
        QCOMPARE(j->Imagem->Ampliacao(), 100);
        j->findChild<QAction*>("VistaExterna1")->trigger();
        QApplication::processEvents();
        j->IdiomaIngles1->trigger();
        QApplication::processEvents();
        QVERIFY2(tempo.elapsed() < LimiteMs, qPrintable(QString::number(tempo.elapsed())));
        QCOMPARE(IdiomaAtual(), TIdioma::Ingles);
        QVERIFY(erros.caixas.isEmpty());
        const auto* doca = j->findChild<QWidget*>("VistaExterna");
        QVERIFY(doca->width() < 4000 && doca->height() < 4000);
        if (guarda) {
            QCOMPARE(LeConfiguracao("interface/idioma").toString(), "en");
        } else {
            QVERIFY2(j->StatusPanels[3]->text().contains("is not a regular file"),
                     qPrintable(j->StatusPanels[3]->text()));
        }
    }

  private:
    static void Limpa() {
        const QString arquivo = ArquivoConfiguracao();
        QFile::remove(arquivo);
        QFile::remove(arquivo + ".lock");
        QDir(arquivo + ".lock").removeRecursively();
    }
};

QTEST_MAIN(TesteConfiguracaoHostil)
#include "configuracao_hostil_test.moc"
