// The "Superfície" sheet: parameters typed or slid, the construction's lines, errors that
// change nothing, the "Ponto" sheet following S(s, t), and --superficie printing the same.
#include "ui/inspetor/folha_superficie.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include "tests/ui/janela_teste.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/inspetor/inspetor.h"

namespace {

// The sheet's lines as --superficie prints them: label, then the values after tabs.
QString TextoDaFolha(const TFolhaSuperficie& f) {
    QString t;
    for (int r = 0; r < f.ConstrucaoGrid->rowCount(); ++r) {
        QStringList celulas;
        for (int c = 0; c < f.ConstrucaoGrid->columnCount(); ++c) {
            const QTableWidgetItem* i = f.ConstrucaoGrid->item(r, c);
            // Cells without an item or text are left out before the join, so a short row ends at
            // its last value with no trailing tabs.
            if (i && !i->text().isEmpty()) celulas << i->text();
        }
        t += celulas.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return t;
}

// setText alone emits neither returnPressed nor editingFinished, so the Return key is sent to
// commit the text as a user would.
void Digita(QLineEdit* e, const QString& texto) {
    e->setText(texto);
    QTest::keyClick(e, Qt::Key_Return);
}

}  // namespace

class TesteFolhaSuperficie : public QObject {
    Q_OBJECT

  private slots:
    // The sheet is built when the inspector opens, so the action runs before its tab is read. A
    // failed check here makes Qt Test skip the test itself, sparing it a null tab.
    void init() {
        janela = JanelaMostrada();
        janela->Camera1->trigger();
        QVERIFY(janela->FolhaSuperficie->TabSuperficie);
    }
    void cleanup() { janela.reset(); }

    void folhaDepoisDaFolhaPonto() {
        QTabWidget* p = janela->Inspetor->Paginas;
        QCOMPARE(p->count(), 6);
        QCOMPARE(p->widget(4), janela->FolhaPonto->TabPonto);
        QCOMPARE(p->widget(5), janela->FolhaSuperficie->TabSuperficie);
        QCOMPARE(p->tabText(5), QStringLiteral("Superfície"));
    }

    void parametrosDigitadosEDeslizados() {
        TFolhaSuperficie& f = *janela->FolhaSuperficie;
        TGravadorErros erros;
        Digita(f.ParametroS, QStringLiteral("0,3"));
        QCOMPARE(janela->Cena.ParametroS, 0.3);
        // The slider counts hundredths: 0,3 typed gives 30, and 70 slid gives 0,7. QCOMPARE
        // compares doubles with a relative tolerance, so the last bits of 0.7 don't matter.
        QCOMPARE(f.DeslizaS->value(), 30);
        f.DeslizaT->setValue(70);
        QCOMPARE(janela->Cena.ParametroT, 0.7);
        QCOMPARE(f.ParametroT->text(), QStringLiteral("0,7"));
        // the default net: S(0,3, 0,7) = (150 - 300·0,7, 50, 150 - 300·0,3), up to rounding
        QCOMPARE(f.ConstrucaoGrid->item(0, 0)->text(), QStringLiteral("S"));
        // Column 0 holds the label, so column 2 is y. Here x is about -60 and z about 60, and
        // rounding could alter their texts.
        QCOMPARE(f.ConstrucaoGrid->item(0, 2)->text(), QStringLiteral("50"));
        QCOMPARE(f.ConstrucaoGrid->item(3, 1)->text(), QStringLiteral("0"));  // N = (0, 1, 0)
        QCOMPARE(f.ConstrucaoGrid->item(3, 2)->text(), QStringLiteral("1"));
        QCOMPARE(f.SomaPesos->text(), QStringLiteral("Soma dos pesos: 1"));
        QVERIFY(erros.caixas.isEmpty());

        // In turn: above 1, a point instead of the decimal comma, empty, below 0, and not a
        // number.
        for (const char* ruim : {"1,5", "0.3", "", "-0,1", "abc"}) {
            Digita(f.ParametroS, QString::fromUtf8(ruim));
            QCOMPARE(janela->Cena.ParametroS, 0.3);
            QCOMPARE(f.DeslizaS->value(), 30);
        }
        // The count is what proves "0.3" was refused, since accepting it would have left the same
        // parameter and slider position.
        QCOMPARE(erros.caixas.size(), 5);
        QVERIFY(erros.caixas[0].second.contains(QStringLiteral("'1,5'")));
    }

    void pontoSegueS() {
        TFolhaSuperficie& f = *janela->FolhaSuperficie;
        f.DeslizaS->setValue(0);
        f.DeslizaT->setValue(0);
        f.SeguirPonto->setChecked(true);
        TFolhaPonto& p = *janela->FolhaPonto;
        QCOMPARE(p.Titulo->text(), QStringLiteral("S(s, t)"));
        // S(0, 0) is control point [1,1]
        QCOMPARE(p.Linhas[TFolhaPonto::Mundo].Campos[0]->text(), QStringLiteral("150"));
        // No point was selected in the view, so the "Ponto" sheet falls back to its title for no
        // selection.
        f.SeguirPonto->setChecked(false);
        QCOMPARE(p.Titulo->text(), QStringLiteral("Nenhum ponto selecionado"));
    }

    void linhaDeComandoEscreveOMesmo() {
        TFolhaSuperficie& f = *janela->FolhaSuperficie;
        // a net that is not flat, and both orders on the sheet
        janela->Documento.Calculo().RedeControle(2, 3) = {-20.25, 210, 40};
        janela->Documento.Calculo().RedeControle(4, 1).y = -75;
        // The net was written directly, without a step that redraws, so the redraw is requested
        // before the sheet is read.
        janela->Passos->RedesenhaComoSetar();
        Digita(f.ParametroS, QStringLiteral("0,3"));
        Digita(f.ParametroT, QStringLiteral("0,7"));
        QTemporaryDir pasta;
        const QString cena = pasta.filePath(QStringLiteral("c.mavo3d"));
        QVERIFY(janela->Arquivos->SalvaCena(cena));

        QProcess programa;
        // The pair is split by a slash because the comma is the decimal mark. Its values must
        // match those typed above, or the two texts would differ.
        programa.start(QStringLiteral(MAVO3D),
                       {QStringLiteral("--superficie"), QStringLiteral("0,3/0,7"), cena});
        QVERIFY(programa.waitForFinished(30000));
        QCOMPARE(programa.exitCode(), 0);
        const QString saida = QString::fromUtf8(programa.readAllStandardOutput());
        // the command line adds the weights' sum after B[4], which the sheet shows below
        QString folha = TextoDaFolha(f);
        // The leading newline ties the match to the start of a row, so b4 is the newline before
        // B[4]. In "a\nB[4]\t0,3\n" b4 is 1, the next newline is at 10, and the sum goes in at 11.
        const qsizetype b4 = folha.indexOf(QStringLiteral("\nB[4]\t"));
        QVERIFY(b4 > 0);
        const QString soma = f.SomaPesos->text().section(QStringLiteral(": "), 1);
        QVERIFY(!soma.isEmpty());
        folha.insert(folha.indexOf(QLatin1Char('\n'), b4 + 1) + 1,
                     QStringLiteral("ΣB\t%1\n").arg(soma));
        QCOMPARE(saida, folha);
        QVERIFY(saida.contains(QStringLiteral("\nt3[1,1]\t")));

        // The order changes only after the comparison, as the scene was saved and printed with the
        // earlier one.
        f.TPrimeiro->setChecked(true);
        QVERIFY(TextoDaFolha(f).contains(QStringLiteral("\ns3[1,1]\t")));

        // Refused in turn: a missing t, an s of 2, outside 0 to 1, and two output modes together.
        // Each must exit with 2, write one line to standard error and print nothing else.
        for (const QStringList& ruim :
             {QStringList{QStringLiteral("--superficie"), QStringLiteral("0,3")},
              QStringList{QStringLiteral("--superficie"), QStringLiteral("2/0,5")},
              QStringList{QStringLiteral("--superficie"), QStringLiteral("0,5/0,5"),
                          QStringLiteral("--pipeline")}}) {
            programa.start(QStringLiteral(MAVO3D), ruim);
            // The same QProcess serves each run, and it can't start again until the previous run
            // has finished.
            QVERIFY(programa.waitForFinished(30000));
            QCOMPARE(programa.exitCode(), 2);
            QCOMPARE(programa.readAllStandardError().count('\n'), 1);
            QVERIFY(programa.readAllStandardOutput().isEmpty());
        }
    }

  private:
    std::unique_ptr<TPrincipal> janela;
};

QTEST_MAIN(TesteFolhaSuperficie)
#include "folha_superficie_test.moc"
