#pragma once
// The picture's size and zoom on the command line: --tamanho LxA and --ampliacao 100|150|200|300.

#include <QString>

#include "render/canvas/canvas.h"

// "708x400" (x or X, no spaces): each side 1 to LadoMaximoImagem. Throws EErro naming the text.
TTamanho InterpretaTamanho(const QString& texto);

// "100", "150", "200" or "300", with or without a trailing "%". Throws EErro naming the text.
int InterpretaAmpliacao(const QString& texto);
