#pragma once
// What a screen reader announces: a name and description on every control, in the
// interface language (Portuguese unless English is chosen).

#include "geometry/cena.h"
#include "geometry/homogeneo.h"

class QWidget;
class TInspetor;
class TPrincipal;

// Every control of the window (defined with the window).
void NomeiaControles(TPrincipal& janela);

// A name and a description, both source texts of the context "Acessibilidade" (an empty
// description clears it).
void Nomeia(QWidget* w, const char* nome, const char* descricao);
void NomeiaInspetor(TInspetor& inspetor);
// The view's name, and its description from the camera given until a computation gives one.
void NomeiaVisao(QWidget* visao, const TVetor& camera, const TVetor& ponto);

// The view's description names the camera and the point it looks at, as the picture was
// last computed, and the selected control point with its coordinates.
void DescreveVisao(QWidget* visao, const TVetor& camera, const TVetor& ponto);
void DescreveSelecao(QWidget* visao, const TCena& cena);
