// The error guard and its box: the whole message, whatever it holds, as plain text.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

#include "tests/ui/janela_teste.h"
#include "ui/view/visao_widget.h"

class TesteGuarda : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { erros.caixas.clear(); }

    void mensagemInteira_data() {
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("caixa");
        const QChar nul(0);
        QTest::newRow("comum") << "Floating point overflow"
                               << "Floating point overflow.";
        QTest::newRow("NUL no meio")
            << QString("'1") + nul + "5' x" << QString::fromUtf8("'1\u24005' x.");
        QTest::newRow("NUL no fim") << QString("'") + nul + "'" << QString::fromUtf8("'\u2400'.");
        QTest::newRow("controles") << "a\tb\nc\x7f" << QString::fromUtf8("a\u2409b\u240Ac\u2421.");
        QTest::newRow("acentos") << QString::fromUtf8("'é' x") << QString::fromUtf8("'é' x.");
    }
    void mensagemInteira() {
        QFETCH(QString, mensagem);
        QFETCH(QString, caixa);
        Protege([&] { throw EErro(mensagem.toStdString()); });
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(erros.caixas[0].second, caixa);
    }

    // Text pasted with a NUL into a coordinate box: the box shows all of it.
    void textoComNulNaCaixa() {
        auto janela = JanelaMostrada();
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 1, 1)));
        janela->PtControleX->setText(QString("1") + QChar(0) + "5");
        QTest::mouseClick(janela->SpBtSel, Qt::LeftButton);
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(erros.caixas[0].second,
                 QString::fromUtf8("'1\u24005' is not a valid floating point value."));
        QCOMPARE(janela->Cena.RedeControle(1, 1).x, 150.0);
    }

    // The real box takes the text as plain text: a typed tag is shown, not obeyed.
    void caixaEmTextoSimples() {
        TGravadorErros troca;
        DefineCaixaErro({});  // the real box
        QString texto;
        Qt::TextFormat formato = Qt::AutoText;
        QTimer::singleShot(0, [&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa) return;
            texto = caixa->text();
            formato = caixa->textFormat();
            caixa->accept();
        });
        MostraErro("'<b>1</b>' is not a valid floating point value");
        QCOMPARE(formato, Qt::PlainText);
        QCOMPARE(texto, "'<b>1</b>' is not a valid floating point value.");
    }

  private:
    TGravadorErros erros;
};

QTEST_MAIN(TesteGuarda)
#include "guarda_test.moc"
