/*
 * Gives a scene its starting vectors, matrices, camera and view point, and leaves its other fields
 * untouched.
 */
#include "geometry/cena.h"

TMatriz MatrizIdentidade() {
    TMatriz m;
    m.Dimensao = 4;
    // Only the diagonal is set; the rest relies on a new TMatriz being zero-filled.
    for (int i = 1; i <= 4; ++i) m(i, i) = 1;
    return m;
}

void IniciaCena(TCena& c) {
    TVetor um;
    um.Dimensao = 4;
    um.Elem = {1, 1, 1, 1};
    for (TVetor* v : {&c.VetorN, &c.VetorNUnitario, &c.VetorCima, &c.VetorCimaHomogeneo,
                      &c.VetorVLinha, &c.VetorVUnitario, &c.VetorULinha, &c.VetorUUnitario})
        *v = um;

    c.MatrizT = MatrizIdentidade();
    c.MatrizR = MatrizIdentidade();
    for (TMatriz* m : {&c.MatrizWcVcs, &c.MatrizPersp, &c.MatrizFinal}) {
        *m = TMatriz{};
        // The reset comes first, as it would overwrite the order.
        m->Dimensao = 4;
    }

    c.PosCamera.Dimensao = 4;
    c.PosCamera.Elem = {1500, 1500, 1500, 1};
    c.PontoVisao.Dimensao = 4;
    c.PontoVisao.Elem = {0, 0, 0, 1};
}
