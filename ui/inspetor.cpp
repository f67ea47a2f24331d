/*
 * Writes the values of the viewing calculation into the inspector's boxes, labels and grids. The
 * public methods only choose the widgets; the helpers above them turn numbers into text and place
 * it. Nothing is computed here: lengths and matrices arrive ready from the caller.
 */
#include "ui/inspetor.h"

#include <QLabel>
#include <QLineEdit>

#include "geometry/texto_numero.h"
#include "ui/controles.h"
#include "ui/grade_texto.h"

namespace {

// The sheets' width at design: the distance is narrowed to fit in it.
constexpr int LarguraFolha = 100;

// A template, so that a long double length reaches TextoNumero without first being narrowed to
// double.
template <class T>
QString Texto(T valor) {
    return QString::fromStdString(TextoNumero(valor));
}

// The start of the number stays in sight, as the user reads it.
void Escreve(QLineEdit* e, double valor) {
    e->setText(Texto(valor));
    e->setCursorPosition(0);
}

// The vector's components are numbered from 1, not 0.
void EscreveVetor(QLineEdit* x, QLineEdit* y, QLineEdit* z, const TVetor& v) {
    Escreve(x, v[1]);
    Escreve(y, v[2]);
    Escreve(z, v[3]);
}

void EscreveComprimento(QLabel* rotulo, long double comprimento) {
    rotulo->setText(Texto(comprimento));
    // The label is sized after its text is set, so that the size suits the new number.
    AutoDimensiona(rotulo);
}

// Row i of the matrix on row i - 1 of the grid, written row by row.
void EscreveMatriz(TGradeTexto* grade, const TMatriz& m) {
    // The grid takes the column first and counts from 0, so m(2, 3) goes to DefineCelula(2, 1).
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) grade->DefineCelula(j - 1, i - 1, Texto(m(i, j)));
}

}  // namespace

void TInspetor::MostraCamera(double x, double y, double z) {
    Escreve(CamX, x);
    Escreve(CamY, y);
    Escreve(CamZ, z);
}

void TInspetor::MostraPontoVisao(double x, double y, double z) {
    Escreve(PontoX, x);
    Escreve(PontoY, y);
    Escreve(PontoZ, z);
}

// The length is shown as given, not derived from the vector, so the caller must pass the two that
// belong together.
void TInspetor::MostraN(const TVetor& n, long double comprimento) {
    EscreveVetor(nX, nY, nZ, n);
    EscreveComprimento(nNormal, comprimento);
}

void TInspetor::MostraV(const TVetor& v, long double comprimento) {
    EscreveVetor(vX, vY, vZ, v);
    EscreveComprimento(vNormal, comprimento);
}

void TInspetor::MostraU(const TVetor& u, long double comprimento) {
    EscreveVetor(uX, uY, uZ, u);
    EscreveComprimento(uNormal, comprimento);
}

void TInspetor::MostraMatrizT(const TMatriz& t) {
    EscreveMatriz(MatrizTGrid, t);
}
void TInspetor::MostraMatrizR(const TMatriz& r) {
    EscreveMatriz(MatrizRGrid, r);
}
void TInspetor::MostraMatrizWcVcs(const TMatriz& rt) {
    EscreveMatriz(MatrizGrid, rt);
}

void TInspetor::MostraDistancia(double d) {
    LDistancia->setText(Texto(d));
    // The width allowed is what remains to the right of the label's left edge: at x = 30 it would
    // be 70.
    AutoDimensiona(LDistancia, LarguraFolha - LDistancia->x());
}

void TInspetor::MostraMatrizPersp(const TMatriz& p) {
    EscreveMatriz(PMatrizGrid, p);
}
// The matrix is copied to the grid as text, so a later change of it shows only after another call.
void TInspetor::MostraMatrizFinal(const TMatriz& f) {
    EscreveMatriz(FMatrizGrid, f);
}
