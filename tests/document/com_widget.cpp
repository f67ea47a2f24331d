// Must not build: the document library sees Qt Core and Gui, never Widgets.
#include <QWidget>

#include "document/arquivo_cena.h"

int UsaWidget() {
    return QWidget().width();
}
