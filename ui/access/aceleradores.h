#pragma once
// Menu accelerators that leave the captions as they are: Alt and a menu's letter opens
// it, an item's letter in the open menu takes it (or opens its submenu). The letters are underlined
// while Alt is held and in a menu opened by its letter, as desktop programs do; otherwise the menu
// bar and the menus look exactly as without them.

#include <QString>
#include <utility>
#include <vector>

class QAction;
class QMainWindow;

void MontaAceleradores(QMainWindow* janela, const std::vector<std::pair<QAction*, char>>& letras);

// New letters for the same actions (the captions changed language): the menus' Alt keys follow.
void TrocaLetras(QMainWindow* janela, const std::vector<std::pair<QAction*, char>>& letras);

// A caption's accelerator letter, chosen with it in each language: its first character.
inline char Letra(const QString& texto) {
    return texto.isEmpty() ? '\0' : texto.at(0).toLatin1();
}
