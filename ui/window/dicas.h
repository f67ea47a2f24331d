#pragma once
// What each control and menu item does, in a tooltip (and, for the menu items, in the status
// bar while the pointer is on them), in the interface language. A menu item's tip ends with its
// keys; the keys also stand beside the item in its menu.

#include <QCoreApplication>

class TPrincipal;

class TDicas {
    Q_DECLARE_TR_FUNCTIONS(TPrincipal)

  public:
    // Every tip of the window, afresh (the language may have changed).
    static void Poe(TPrincipal& janela);
};
