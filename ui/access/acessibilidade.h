#pragma once
// What a screen reader announces: a name and description on every control, in the
// interface language (Portuguese unless English is chosen).

#include "geometry/cena.h"
#include "geometry/homogeneo.h"

class QWidget;
class TPrincipal;

void NomeiaControles(TPrincipal& janela);

// The view's description names the camera and the point it looks at, as the picture was
// last computed, and the selected control point with its coordinates.
void DescreveVisao(QWidget* visao, const TVetor& camera, const TVetor& ponto);
void DescreveSelecao(QWidget* visao, const TCena& cena);
