#pragma once
// The built-in example scenes: each a net and a camera that shows it well, in the start-up
// colours.

#include <vector>

#include "document/arquivo_cena.h"

struct TExemplo {
    const char* Nome;  // the menu's caption, translated in the context "Exemplos"
    TDadosCena Dados;
};

// The start-up net, a saddle, a bump, a wave and a twist, in that order.
const std::vector<TExemplo>& Exemplos();
