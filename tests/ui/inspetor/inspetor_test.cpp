// The inspector's sheets, filled by the viewing pipeline.
#include "ui/inspetor/inspetor.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidgetItem>
#include <QTest>

#include "geometry/erros.h"
#include "geometry/transformacao_visao.h"
#include "ui/inspetor/grade_texto.h"

namespace {

// Homogeneous point: four components with w = 1, the form the pipeline takes for the camera and
// the view point.
TVetor Ponto(double x, double y, double z) {
    TVetor v;
    v.Dimensao = 4;
    v.Elem = {x, y, z, 1};
    return v;
}

}  // namespace

class TesteInspetor : public QObject {
    Q_OBJECT

    void Calcula(double x, double y, double z) {
        // The view point is fixed at the origin, so the distance is the camera's length and n is
        // the camera divided by it.
        CalculaPerspectiva(cena, Ponto(x, y, z), Ponto(0, 0, 0), *inspetor);
    }

  private slots:
    // QTest runs this before every test function on the same object, so the scene must be reset
    // here or one case's camera would leak into the next.
    void init() {
        painel = std::make_unique<QWidget>();
        painel->resize(133, 526);
        inspetor = std::make_unique<TInspetor>(painel.get());
        cena = TCena{};
        IniciaCena(cena);
    }
    // Reverse order of init: the inspector goes before the panel it was built on.
    void cleanup() {
        inspetor.reset();
        painel.reset();
    }

    // Before any calculation the distance label still holds a caption; the first successful one
    // replaces it with a number.
    void valoresDeProjeto() {
        QCOMPARE(inspetor->LDistancia->text(), "D (z):");
        QCOMPARE(inspetor->nNormal->text(), "");
        QCOMPARE(inspetor->FMatrizGrid->Celula(0, 0), "");
    }

    void cameraQualquer() {
        Calcula(1000, 500, 2000);
        QCOMPARE(inspetor->CamZ->text(), "2000");
        // |C| = sqrt(1000² + 500² + 2000²) ≈ 2291.29, so nX = 1000 / 2291.29 ≈ 0.4364. Texts use a
        // decimal comma.
        QCOMPARE(inspetor->nX->text(), "0,436435780471985");
        QCOMPARE(inspetor->nY->text(), "0,218217890235992");
        QCOMPARE(inspetor->nZ->text(), "0,87287156094397");
        QCOMPARE(inspetor->uX->text(), "0,894427190999916");
        QCOMPARE(inspetor->uZ->text(), "-0,447213595499958");
        // Celula takes column then row, while item takes row then column: both checks here read
        // column 1 of the last row, -500 / 5250000.
        QCOMPARE(inspetor->FMatrizGrid->Celula(1, 3), "-9,52380952380952E-5");
        // the narrow cell cuts the text; its tooltip shows it whole
        QCOMPARE(inspetor->FMatrizGrid->item(3, 1)->toolTip(), "-9,52380952380952E-5");
        // the translation stands in the rightmost column
        QCOMPARE(inspetor->MatrizTGrid->Celula(3, 1), "-500");
        QCOMPARE(inspetor->MatrizTGrid->Celula(1, 3), "0");
    }

    void zeroSemSinal() {
        Calcula(0, 1500, 1500);
        QCOMPARE(inspetor->CamX->text(), "0");
        // The translation is the negated camera x, and negating 0 can give a negative zero; the
        // cell must not read "-0".
        QCOMPARE(inspetor->MatrizTGrid->Celula(3, 0), "0");
    }

    void residuoEmNotacaoCientifica() {
        Calcula(700, 1300, 1900);
        // The y of u is zero in exact arithmetic; rounding leaves a tiny residue, which the box
        // shows.
        QVERIFY(inspetor->uY->text().contains("E-18"));
        QCOMPARE(inspetor->MatrizRGrid->Celula(1, 0), "0");
    }

    // Straight above the view point: n is shown, v and everything after keep the old values.
    void falhaParcial() {
        // A good camera first, so that stale values can be told from new ones.
        Calcula(1500, 1500, 1500);
        QVERIFY_THROWS_EXCEPTION(EErro, Calcula(0, 1500, 0));
        QCOMPARE(inspetor->CamX->text(), "0");
        QCOMPARE(inspetor->nX->text(), "0");
        QCOMPARE(inspetor->nY->text(), "1");
        QCOMPARE(inspetor->nNormal->text(), "1");
        QCOMPARE(inspetor->vX->text(), "-0,408248290463863");
        // Still 1500·√3 from the first camera; the failed one lies at distance 1500.
        QCOMPARE(inspetor->LDistancia->text(), "2598,07621135332");
        QCOMPARE(inspetor->MatrizTGrid->Celula(3, 0), "-1500");
    }

    void textoDigitadoSobrescrito() {
        inspetor->CamX->setText("abc");
        Calcula(1500, 1500, 1500);
        QCOMPARE(inspetor->CamX->text(), "1500");
    }

    // The same camera again writes no cell; a cell written over in between is given its
    // value back; a moved camera rewrites the cells whose value changed.
    void celulaSoReescritaQuandoMuda() {
        Calcula(1000, 500, 2000);
        // Created after the first fill, so it counts only later writes.
        QSignalSpy mudou(inspetor->MatrizTGrid->model(), &QAbstractItemModel::dataChanged);
        Calcula(1000, 500, 2000);
        QCOMPARE(mudou.count(), 0);
        inspetor->MatrizTGrid->DefineCelula(3, 0, "x");
        Calcula(1000, 500, 2000);
        QCOMPARE(inspetor->MatrizTGrid->Celula(3, 0), "-1000");
        // Drops the signals of the overwrite and its repair, which would otherwise satisfy the
        // count below.
        mudou.clear();
        Calcula(1000, 700, 2000);
        QCOMPARE(inspetor->MatrizTGrid->Celula(3, 1), "-700");
        QVERIFY(mudou.count() >= 1);
        QCOMPARE(inspetor->MatrizTGrid->Celula(3, 0), "-1000");
    }

  private:
    TCena cena;
    // Declared before the inspector, so it is destroyed after it.
    std::unique_ptr<QWidget> painel;
    std::unique_ptr<TInspetor> inspetor;
};

QTEST_MAIN(TesteInspetor)
#include "inspetor_test.moc"
