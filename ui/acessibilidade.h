#pragma once
// What a screen reader announces: a Portuguese name and description on every control.

#include "geometry/homogeneo.h"

class QWidget;
class TPrincipal;

void NomeiaControles(TPrincipal& janela);

// The view's description names the camera and the point it looks at.
void DescreveVisao(QWidget* visao, const TVetor& camera, const TVetor& ponto);
