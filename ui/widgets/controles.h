#pragma once
// Builders for the window's controls: each gets its design name as objectName, its place
// and size in pixels, and its font. A face this system lacks falls back to the system's
// sans face at the same pixel size.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "geometry/cena.h"

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

inline constexpr TCor CorMarrom = RGB(128, 0, 0);
inline constexpr TCor CorMarinho = RGB(0, 0, 128);
inline constexpr TCor CorVermelha = RGB(255, 0, 0);
inline constexpr TCor CorAzul = RGB(0, 0, 255);
inline constexpr TCor CorPrata = RGB(192, 192, 192);
inline constexpr TCor CorPreta = RGB(0, 0, 0);
inline constexpr TCor CorBranca = RGB(255, 255, 255);

QColor CorQt(TCor cor);
TCor CorDe(const QColor& cor);

// Face, character height in pixels, bold; the face or the system sans face.
QFont Fonte(const QString& face, int pixels, bool negrito = false);

struct TEstiloTexto {
    QString face = QStringLiteral("MS Sans Serif");
    int pixels = 11;
    bool negrito = false;
    TCor cor = 0;
};

// Label at its designed place. A text too wide for its box is first set narrower, at the
// same pixel height, then the box grows (never shrinks): in height when it wraps words,
// in width otherwise, up to larguraMaxima when that is larger than the box.
QLabel* CriaRotulo(QWidget* pai, const char* nome, const QString& texto, QRect r,
                   const TEstiloTexto* estilo = nullptr, bool quebra = false);
void AjustaRotulo(QLabel* rotulo, int larguraMaxima = 0);
// Sized to its one-line text, set narrower where it would pass larguraMaxima (if given).
void AutoDimensiona(QLabel* rotulo, int larguraMaxima = 0);
// The same for a label that follows another on its line: where it would end beyond its
// parent's contents, both move left from their designed x as far as needed (and possible).
void AutoDimensionaAoLado(QLabel* antes, QLabel* rotulo, int xAntes, int x);

QLineEdit* CriaEdit(QWidget* pai, const char* nome, QRect r);

// A push button that never takes the keyboard focus.
QToolButton* CriaBotaoRapido(QWidget* pai, const char* nome, const QString& texto, QRect r);

// A separator line.
QFrame* CriaChanfro(QWidget* pai, const char* nome, QRect r);

enum class TChanfro { Nenhum, Elevado, Rebaixado, Duplo };
QFrame* CriaPainel(QWidget* pai, const char* nome, QRect r, TChanfro chanfro);
