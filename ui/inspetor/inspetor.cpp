#include "ui/inspetor/inspetor.h"

#include <QLabel>
#include <QLineEdit>
#include <cstring>
#include <type_traits>

#include "geometry/texto_numero.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/widgets/controles.h"

namespace {

// The sheets' width at design: the distance is narrowed to fit in it.
constexpr int LarguraFolha = 100;

template <class T>
QString Texto(T valor) {
    return QString::fromStdString(TextoNumero(valor));
}

// The value's own bits (the ten of an x87 long double): equal bits, equal text.
template <class T>
TBits Bits(T valor) {
    static_assert(sizeof(T) <= sizeof(TBits::b));
    TBits r;
    r.n = std::is_same_v<T, long double> ? 10 : static_cast<int>(sizeof(T));
    std::memcpy(r.b.data(), &valor, static_cast<std::size_t>(r.n));
    return r;
}

}  // namespace

// A control shows a value again over its own untouched text without converting it anew nor
// setting it again.
template <class T>
void TInspetor::Escreve(QLineEdit* e, T valor) {
    TMostrado& m = mostrados_[e];
    const TBits bits = Bits(valor);
    if (m.bits == bits && !e->isModified() && !e->hasSelectedText() && e->text() == m.texto) {
        if (e->cursorPosition() != 0) e->setCursorPosition(0);
        return;
    }
    m.texto = Texto(valor);
    m.bits = bits;
    e->setText(m.texto);
    e->setCursorPosition(0);  // the start of the number stays in sight, as the user reads it
}

// The label is sized to its text, so the same text keeps the same size.
template <class T>
void TInspetor::EscreveRotulo(QLabel* rotulo, T valor, int larguraMaxima) {
    TMostrado& m = mostrados_[rotulo];
    const TBits bits = Bits(valor);
    if (m.bits == bits && rotulo->text() == m.texto) return;
    m.texto = Texto(valor);
    m.bits = bits;
    rotulo->setText(m.texto);
    AutoDimensiona(rotulo, larguraMaxima);
}

// Row i of the matrix on row i - 1 of the grid, written row by row; a cell showing the same
// value, untouched since, is left as it is.
void TInspetor::EscreveMatriz(TGradeTexto* grade, const TMatriz& m) {
    std::array<TCelulaMostrada, 16>& celulas = celulas_[grade];
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            TCelulaMostrada& c = celulas[static_cast<std::size_t>((i - 1) * 4 + (j - 1))];
            const TBits bits = Bits(m(i, j));
            if (c.bits == bits && c.versao == grade->Versao(j - 1, i - 1)) continue;
            grade->DefineCelula(j - 1, i - 1, Texto(m(i, j)));
            c.bits = bits;
            c.versao = grade->Versao(j - 1, i - 1);
        }
}

void TInspetor::EscreveVetor(QLineEdit* x, QLineEdit* y, QLineEdit* z, const TVetor& v) {
    Escreve(x, v[1]);
    Escreve(y, v[2]);
    Escreve(z, v[3]);
}

void TInspetor::Reescreve(QLineEdit* e) {
    const auto m = mostrados_.find(e);
    if (m == mostrados_.end() || !m->second.bits) return;
    e->setText(m->second.texto);
    e->setCursorPosition(0);
}

void TInspetor::MostraCamera(double x, double y, double z) {
    Mostrado.MostraCamera(x, y, z);
    Escreve(CamX, x);
    Escreve(CamY, y);
    Escreve(CamZ, z);
}

void TInspetor::MostraPontoVisao(double x, double y, double z) {
    Mostrado.MostraPontoVisao(x, y, z);
    Escreve(PontoX, x);
    Escreve(PontoY, y);
    Escreve(PontoZ, z);
}

void TInspetor::MostraN(const TVetor& n, long double comprimento) {
    Mostrado.MostraN(n, comprimento);
    EscreveVetor(nX, nY, nZ, n);
    EscreveRotulo(nNormal, comprimento);
}

void TInspetor::MostraV(const TVetor& v, long double comprimento) {
    Mostrado.MostraV(v, comprimento);
    EscreveVetor(vX, vY, vZ, v);
    EscreveRotulo(vNormal, comprimento);
}

void TInspetor::MostraU(const TVetor& u, long double comprimento) {
    Mostrado.MostraU(u, comprimento);
    EscreveVetor(uX, uY, uZ, u);
    EscreveRotulo(uNormal, comprimento);
}

void TInspetor::MostraMatrizT(const TMatriz& t) {
    Mostrado.MostraMatrizT(t);
    EscreveMatriz(MatrizTGrid, t);
}
void TInspetor::MostraMatrizR(const TMatriz& r) {
    Mostrado.MostraMatrizR(r);
    EscreveMatriz(MatrizRGrid, r);
}
void TInspetor::MostraMatrizWcVcs(const TMatriz& rt) {
    Mostrado.MostraMatrizWcVcs(rt);
    EscreveMatriz(MatrizGrid, rt);
}

void TInspetor::MostraDistancia(double d) {
    Mostrado.MostraDistancia(d);
    EscreveRotulo(LDistancia, d, LarguraFolha - LDistancia->x());
}

void TInspetor::MostraMatrizPersp(const TMatriz& p) {
    Mostrado.MostraMatrizPersp(p);
    EscreveMatriz(PMatrizGrid, p);
}
void TInspetor::MostraMatrizFinal(const TMatriz& f) {
    Mostrado.MostraMatrizFinal(f);
    EscreveMatriz(FMatrizGrid, f);
}
