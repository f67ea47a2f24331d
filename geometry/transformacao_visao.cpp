#include "geometry/transformacao_visao.h"

#include "geometry/aritmetica.h"

namespace {

using L = TExtendido;

// Square root of x² + y² + z², summed as a running double, the root rounded to double.
double Norma(double x, double y, double z) {
    double s = 0;
    for (double c : {x, y, z}) s = Armazena(s + static_cast<L>(c) * c);
    return Armazena(Raiz(s));
}

// Length of an unsnapped unit vector as the inspector shows it: all in extended precision.
long double Comprimento(const TVetor& v) {
    return Raiz(static_cast<L>(v[1]) * v[1] + static_cast<L>(v[2]) * v[2] +
                static_cast<L>(v[3]) * v[3]);
}

// unitario := vetor / norma, component by component, each also snapped into row `linha` of R.
void Normaliza(const TVetor& vetor, double norma, TVetor& unitario, TMatriz& r, int linha) {
    for (int i = 1; i <= 3; ++i) {
        unitario[i] = Armazena(Divide(vetor[i], norma));
        r(linha, i) = AjustaZero(unitario[i]);
    }
}

}  // namespace

void CalculaPerspectiva(TCena& c, TVetor camera, TVetor ponto, TObservadorPerspectiva& obs) {
    const double cx = camera[1], cy = camera[2], cz = camera[3];
    const double vx = ponto[1], vy = ponto[2], vz = ponto[3];

    obs.MostraCamera(cx, cy, cz);
    c.MatrizT(1, 4) = -cx;
    c.MatrizT(2, 4) = -cy;
    c.MatrizT(3, 4) = -cz;
    obs.MostraPontoVisao(vx, vy, vz);

    TVetor& n = c.VetorN;
    n[1] = Armazena(static_cast<L>(cx) - vx);
    n[2] = Armazena(static_cast<L>(cy) - vy);
    n[3] = Armazena(static_cast<L>(cz) - vz);
    const double normaN = Norma(n[1], n[2], n[3]);
    Normaliza(n, normaN, c.VetorNUnitario, c.MatrizR, 3);
    const TVetor& nu = c.VetorNUnitario;
    obs.MostraN(nu, Comprimento(nu));

    c.VetorCima.Elem = {0, 1, 0, 1};
    TVetor& cima = c.VetorCimaHomogeneo;
    const double w = c.VetorCima[4];
    for (int i = 1; i <= 3; ++i) cima[i] = Armazena(Divide(c.VetorCima[i], w));
    cima[4] = Armazena(Divide(w, w));

    const double k = Armazena(static_cast<L>(cima[1]) * nu[1] + static_cast<L>(cima[2]) * nu[2] +
                              static_cast<L>(cima[3]) * nu[3]);
    TVetor& vl = c.VetorVLinha;
    for (int i = 1; i <= 3; ++i) vl[i] = Armazena(cima[i] - static_cast<L>(k) * nu[i]);
    Normaliza(vl, Norma(vl[1], vl[2], vl[3]), c.VetorVUnitario, c.MatrizR, 2);
    obs.MostraV(c.VetorVUnitario, Comprimento(c.VetorVUnitario));

    // u' = v' × N, from the unnormalised vectors.
    TVetor& ul = c.VetorULinha;
    ul[1] = Armazena(static_cast<L>(vl[2]) * n[3] - static_cast<L>(vl[3]) * n[2]);
    ul[2] = Armazena(static_cast<L>(vl[3]) * n[1] - static_cast<L>(vl[1]) * n[3]);
    ul[3] = Armazena(static_cast<L>(vl[1]) * n[2] - static_cast<L>(vl[2]) * n[1]);
    // Unlike |N| and |v'|, this norm is taken of the snapped components.
    const double normaU = Norma(AjustaZero(ul[1]), AjustaZero(ul[2]), AjustaZero(ul[3]));
    Normaliza(ul, normaU, c.VetorUUnitario, c.MatrizR, 1);
    obs.MostraU(c.VetorUUnitario, Comprimento(c.VetorUUnitario));

    obs.MostraMatrizT(c.MatrizT);
    obs.MostraMatrizR(c.MatrizR);
    MultMatrizes(c.MatrizR, c.MatrizT, c.MatrizWcVcs);
    obs.MostraMatrizWcVcs(c.MatrizWcVcs);

    c.Distancia = Armazena(Raiz(static_cast<L>(n[1]) * n[1] + static_cast<L>(n[2]) * n[2] +
                                static_cast<L>(n[3]) * n[3]));
    c.MatrizPersp(1, 1) = 1;
    c.MatrizPersp(2, 2) = 1;
    c.MatrizPersp(3, 3) = 1;
    c.MatrizPersp(4, 3) = Armazena(-Divide(1, c.Distancia));
    obs.MostraDistancia(c.Distancia);
    obs.MostraMatrizPersp(c.MatrizPersp);

    MultMatrizes(c.MatrizPersp, c.MatrizWcVcs, c.MatrizFinal);
    obs.MostraMatrizFinal(c.MatrizFinal);
}
