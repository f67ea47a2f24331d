#pragma once
// The floor frame in the plane y = 0, drawn through small edge lists that own their nodes.

#include <memory>

#include "render/canvas/canvas.h"

struct TNoPonto {
    double X = 0, Y = 0, Z = 0, W = 0;
    std::unique_ptr<TNoPonto> Proximo;
};

struct TAresta {
    std::unique_ptr<TNoPonto> Inicio;
    std::unique_ptr<TNoPonto> Fim;
    std::unique_ptr<TAresta> Proximo;
    ~TAresta();  // releases long lists without deep recursion
};

using PNoPonto = std::unique_ptr<TNoPonto>;
using PAresta = std::unique_ptr<TAresta>;

TMatrizPontos PontosSuperficie();
PNoPonto CriaNoPonto(double x, double y, double z, double w);
// Columns a and b (1..40) of p; the node of a is created first.
PAresta CriaAresta(int a, int b, TMatrizPontos p);
// Edges (f, f+1) .. (l-1, l); requires f < l, and gives an empty list otherwise.
PAresta ArestasEmSequencia(TMatrizPontos p, int f, int l);
void HomogeneizaNos(TNoPonto* no);
void HomogeneizaArestas(TAresta* lista);
void DesenhaArestas(Canvas& tela, TTamanho visao, const TAresta* lista);

// The 22 lines of the floor seen through final, in corFundo, repainting the view 8 times.
void DesenhaPiso(Canvas& tela, TTamanho visao, const TMatriz& final, TCor corFundo);
// Rewrites cena.Superficie, then draws the floor with cena.MatrizFinal in cena.CorFundo.
void DesenharSuperficie(TCena& cena, Canvas& tela, TTamanho visao);
