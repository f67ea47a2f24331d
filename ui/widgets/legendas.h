#pragma once
// Captions that follow the interface language. A label keeps the box it was designed with,
// and each caption is fitted to that box as the first one was: switching languages and back
// leaves every label exactly as it started.

#include <QRect>
#include <QString>

#include "ui/widgets/controles.h"

class QLabel;

// A label at its designed place, with no caption yet (DefineLegenda gives it one).
QLabel* CriaLegenda(QWidget* pai, const char* nome, QRect r, const TEstiloTexto* estilo = nullptr,
                    bool quebra = false);

// The caption, fitted to the label's designed box (CriaLegenda's, else its size now).
void DefineLegenda(QLabel* legenda, const QString& texto);
