/*
 * Keeps the latest value of each pipeline item and can send them on to another observer. Each
 * Mostra method overwrites its own optional, so an item that is not shown again keeps its older
 * value. Repete forwards the filled items and leaves the record unchanged, so it can be replayed
 * more than once.
 */
#include "document/pipeline_gravado.h"

void TPipelineGravado::Repete(TObservadorPerspectiva& d) const {
    if (Camera) d.MostraCamera((*Camera)[0], (*Camera)[1], (*Camera)[2]);
    if (PontoVisao) d.MostraPontoVisao((*PontoVisao)[0], (*PontoVisao)[1], (*PontoVisao)[2]);
    if (N) d.MostraN(N->Vetor, N->Comprimento);
    if (V) d.MostraV(V->Vetor, V->Comprimento);
    if (U) d.MostraU(U->Vetor, U->Comprimento);
    if (T) d.MostraMatrizT(*T);
    if (R) d.MostraMatrizR(*R);
    if (RT) d.MostraMatrizWcVcs(*RT);
    // The test is for presence, not value: a recorded distance of 0 is still sent.
    if (Distancia) d.MostraDistancia(*Distancia);
    if (P) d.MostraMatrizPersp(*P);
    if (Final) d.MostraMatrizFinal(*Final);
}

void TPipelineGravado::MostraCamera(double x, double y, double z) {
    Camera = {x, y, z};
}
void TPipelineGravado::MostraPontoVisao(double x, double y, double z) {
    PontoVisao = {x, y, z};
}
void TPipelineGravado::MostraN(const TVetor& n, long double comprimento) {
    N = {n, comprimento};
}
void TPipelineGravado::MostraV(const TVetor& v, long double comprimento) {
    V = {v, comprimento};
}
void TPipelineGravado::MostraU(const TVetor& u, long double comprimento) {
    U = {u, comprimento};
}
void TPipelineGravado::MostraMatrizT(const TMatriz& t) {
    T = t;
}
void TPipelineGravado::MostraMatrizR(const TMatriz& r) {
    R = r;
}
void TPipelineGravado::MostraMatrizWcVcs(const TMatriz& rt) {
    RT = rt;
}
void TPipelineGravado::MostraDistancia(double d) {
    Distancia = d;
}
void TPipelineGravado::MostraMatrizPersp(const TMatriz& p) {
    P = p;
}
void TPipelineGravado::MostraMatrizFinal(const TMatriz& f) {
    Final = f;
}
