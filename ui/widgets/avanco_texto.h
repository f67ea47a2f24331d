#pragma once
// The advance of a text, as QFontMetrics::horizontalAdvance gives it, without shaping the
// text again when it is a number.
#include <QFont>
#include <QString>

// QFontMetrics(fonte).horizontalAdvance(texto), to the pixel. A text made only of a
// number's letters (digits, signs, the decimal comma and point, the exponent's e, a blank) is
// the sum of its letters' advances, each shaped once for the font, when the font was found
// to shape each pair of them as the two letters apart (no kerning between them); any other
// text, or a font that kerns them, is shaped whole.
int AvancoTexto(const QFont& fonte, const QString& texto);
