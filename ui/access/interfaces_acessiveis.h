#pragma once
// Accessible interfaces where Qt's own tell less than the window shows: the views are
// canvases, the panels named groupings, the sheets' description counts the sheets there are,
// the current sheet's tab is selected, and a read-only box refuses text from an assistive
// tool as it does from the keyboard.

#include <QString>

class QTabWidget;
class QWidget;

// Once, after the application and before the window's widgets are asked for theirs.
void InstalaInterfacesAcessiveis();

// The panel is a grouping (its name is given as any other's).
void MarcaPainel(QWidget* painel);
// The sheets' description names them, counted as they stand when it is read.
void MarcaFolhas(QTabWidget* paginas);
// The description of the sheets as they stand.
QString DescricaoFolhas(const QTabWidget& paginas);
