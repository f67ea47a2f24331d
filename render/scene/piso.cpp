/*
 * Draws the floor, a square of side 400 centred on the origin in the plane y = 0, with a line
 * every 100 units. Sixteen points round its border go through the view matrix together; columns of
 * the result are then paired into edges, whose ends are divided by w and drawn. Each edge holds
 * its own copies of its two points, so dividing them leaves the transformed columns intact for the
 * next lines.
 */
#include "render/scene/piso.h"

#include <stdexcept>
#include <utility>

#include "geometry/aritmetica.h"
#include "render/tela.h"

// Each move empties the old edge's Proximo before that edge is deleted, so its own destructor
// finds nothing to follow.
TAresta::~TAresta() {
    // Unlink one edge at a time so a long list never recurses.
    PAresta resto = std::move(Proximo);
    while (resto) resto = std::move(resto->Proximo);
}

TMatrizPontos PontosSuperficie() {
    TMatrizPontos p;
    const auto poe = [&p](int coluna, double x, double z) {
        p(1, coluna) = x;
        p(2, coluna) = 0;
        p(3, coluna) = z;
        p(4, coluna) = 1;
    };
    // Four runs of four columns go round the border, each starting at a corner: columns 1 to 4
    // have z = 200 and x = 200, 100, 0, -100, and column 5 is the next corner, (-200, 0, 200).
    for (int k = 0; k <= 3; ++k) {
        const double a = 100.0 * k;
        poe(k + 1, 200 - a, 200);
        poe(k + 5, -200, 200 - a);
        poe(k + 9, a - 200, -200);
        poe(k + 13, 200, a - 200);
    }
    return p;
}

PNoPonto CriaNoPonto(double x, double y, double z, double w) {
    auto no = std::make_unique<TNoPonto>();
    no->X = x;
    no->Y = y;
    no->Z = z;
    no->W = w;
    return no;
}

PAresta CriaAresta(int a, int b, TMatrizPontos p) {
    if (a < 1 || a > MaxPontos || b < 1 || b > MaxPontos)
        throw std::out_of_range("CriaAresta: column outside 1..40");
    auto aresta = std::make_unique<TAresta>();
    aresta->Inicio = CriaNoPonto(p(1, a), p(2, a), p(3, a), p(4, a));
    aresta->Fim = CriaNoPonto(p(1, b), p(2, b), p(3, b), p(4, b));
    return aresta;
}

PAresta ArestasEmSequencia(TMatrizPontos p, int f, int l) {
    PAresta cabeca;
    TAresta* ultima = nullptr;
    for (int k = f; k < l; ++k) {
        PAresta nova = CriaAresta(k, k + 1, p);
        // Taken before the move, which empties nova; it lets the next edge be appended without
        // walking the list.
        TAresta* crua = nova.get();
        (ultima ? ultima->Proximo : cabeca) = std::move(nova);
        ultima = crua;
    }
    return cabeca;
}

namespace {

// Divides by the W found on entry; W is divided last. A W of exactly 0 escapes.
void NormalizaNo(TNoPonto& no) {
    const double w = no.W;
    if (w == 0) return;
    no.X = Armazena(Divide(no.X, w));
    no.Y = Armazena(Divide(no.Y, w));
    no.Z = Armazena(Divide(no.Z, w));
    no.W = Armazena(Divide(w, w));
}

}  // namespace

void HomogeneizaNos(TNoPonto* no) {
    for (; no; no = no->Proximo.get()) NormalizaNo(*no);
}

void HomogeneizaArestas(TAresta* lista) {
    for (; lista; lista = lista->Proximo.get()) {
        if (lista->Inicio) NormalizaNo(*lista->Inicio);
        if (lista->Fim) NormalizaNo(*lista->Fim);
    }
}

void DesenhaArestas(Canvas& tela, TTamanho visao, const TAresta* lista) {
    for (; lista; lista = lista->Proximo.get()) {
        if (!lista->Inicio || !lista->Fim) continue;
        const TPixel a = PontoTela(lista->Inicio->X, lista->Inicio->Y, visao);
        tela.MoveTo(a.x, a.y);
        const TPixel b = PontoTela(lista->Fim->X, lista->Fim->Y, visao);
        tela.LineTo(b.x, b.y);
    }
    tela.Repaint();
}

namespace {

// An inner line: its two ends normalised one after the other, drawn, then released.
void LinhaInterna(Canvas& tela, TTamanho visao, const TMatrizPontos& t, int a, int b) {
    const PAresta aresta = CriaAresta(a, b, t);
    // CriaNoPonto leaves Proximo empty, so each call divides a single node.
    HomogeneizaNos(aresta->Inicio.get());
    HomogeneizaNos(aresta->Fim.get());
    DesenhaArestas(tela, visao, aresta.get());
}

}  // namespace

void DesenhaPiso(Canvas& tela, TTamanho visao, const TMatriz& final, TCor corFundo) {
    tela.DefineCorCaneta(corFundo);
    TMatrizPontos t;
    TransformaPontos(final, PontosSuperficie(), t);
    {
        const PAresta contorno = ArestasEmSequencia(t, 1, 16);
        HomogeneizaArestas(contorno.get());
        DesenhaArestas(tela, visao, contorno.get());
    }
    {
        // ArestasEmSequencia joins only rising columns, so the edge from 16 back to 1 is made
        // apart.
        const PAresta fecho = CriaAresta(16, 1, t);
        HomogeneizaArestas(fecho.get());
        DesenhaArestas(tela, visao, fecho.get());
    }
    for (int i = 2; i <= 4; ++i) {
        // For i = 2 this joins columns 2 and 12, the line x = 100, and the next call joins 6 and
        // 16, the line z = 100.
        LinhaInterna(tela, visao, t, i, 14 - i);
        LinhaInterna(tela, visao, t, i + 4, 18 - i);
    }
}

void DesenharSuperficie(TCena& cena, Canvas& tela, TTamanho visao) {
    cena.Superficie = PontosSuperficie();
    DesenhaPiso(tela, visao, cena.MatrizFinal, cena.CorFundo);
}
