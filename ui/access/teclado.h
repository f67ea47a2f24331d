#pragma once
// Helpers for the keyboard: where the focus is shown and how. The window's key map
// itself (Tab order, the view's arrows, Enter, accelerators, the colour panel) is set up
// by TPrincipal::MontaTeclado.

class QPainter;
class QWidget;

// The widget has the focus and the keyboard brought it there or has been used on it:
// the focus is shown then, as the style shows it on the standard controls.
bool FocoVisivel(const QWidget* w);

// From now on the window shows where the keyboard focus is.
void MostraFocoDoTeclado(QWidget* w);

// A two-pixel frame in the highlight colour along the widget's edge, drawn over its pixels.
void DesenhaFoco(QPainter& pintor, const QWidget* w);
