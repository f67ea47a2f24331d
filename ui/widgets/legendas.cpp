/*
 * Lets a label's caption be replaced any number of times without its size drifting. The designed
 * box is kept in a dynamic property of the label, and each new caption is fitted from that box.
 */
#include "ui/widgets/legendas.h"

#include <QLabel>
#include <QLayout>

namespace {

constexpr const char* PropriedadeCaixa = "mavoCaixaDesenhada";

}  // namespace

QLabel* CriaLegenda(QWidget* pai, const char* nome, QRect r, const TEstiloTexto* estilo,
                    bool quebra) {
    QLabel* l = CriaRotulo(pai, nome, QString(), r, estilo, quebra);
    l->setProperty(PropriedadeCaixa, r.size());
    return l;
}

void DefineLegenda(QLabel* l, const QString& texto) {
    QSize caixa = l->property(PropriedadeCaixa).toSize();
    if (!caixa.isValid()) {
        caixa = l->size();
        l->setProperty(PropriedadeCaixa, caixa);
    }
    l->setText(texto);
    // AjustaRotulo only grows a box, so the growth caused by the previous caption has to be undone
    // first.
    l->resize(caixa);
    AjustaRotulo(l);
    // an aligned label is placed again at its new height
    if (QWidget* pai = l->parentWidget(); pai && pai->layout()) pai->layout()->invalidate();
}
