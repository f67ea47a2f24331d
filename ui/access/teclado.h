#pragma once
// Helpers for the keyboard: where the focus is shown and how, key filters, the grids' focus
// and the colour panel's keys. The window's key map itself (Tab order, the view's arrows,
// Enter, accelerators) is set up by the window.

#include <QtCore/qnamespace.h>

#include <QPoint>
#include <functional>

class QEvent;
class QObject;
class QPainter;
class QWidget;
class TCaixaPintura;

// The widget has the focus and the keyboard brought it there or has been used on it:
// the focus is shown then, as the style shows it on the standard controls.
bool FocoVisivel(const QWidget* w);

// From now on the window shows where the keyboard focus is.
void MostraFocoDoTeclado(QWidget* w);

// A two-pixel frame in the highlight colour along the widget's edge, drawn over its pixels.
void DesenhaFoco(QPainter& pintor, const QWidget* w);

// Events of alvo to funcao, for as long as dono lives; true ends the event there.
void Filtra(QObject* alvo, QObject* dono, std::function<bool(QEvent* evento)> funcao);
bool EhEnter(int tecla);

// Tab leaves each grid of janela; the arrows move within it, the focus frame on the cell.
void MontaFocoGrades(QWidget* janela);

// Arrows move the colour under the keyboard and preview it as the pointer there would (y
// above the grey ramp's first row is the black strip); Enter or Space chooses it as a left
// click would, with Shift as a right click.
struct TTecladoCores {
    std::function<void(TCaixaPintura* caixa, QPoint ponto)> Previa;
    std::function<void(Qt::MouseButton botao, QPoint ponto)> Escolhe;
};
void MontaTecladoCores(TCaixaPintura* paleta, TCaixaPintura* cinza, const TTecladoCores& teclado);
