/*
 * Lays children out by cutting strips off one free rectangle, in passes for top, bottom, left and
 * right, and gives what remains to the client items. Anchored children take no part in the
 * cutting: their distance from the parent's bottom is measured when they are added and applied
 * again at each new geometry. The order of the items within a pass is the order in which they were
 * added.
 */
#include "ui/widgets/alinhamento.h"

#include <QWidget>
#include <algorithm>

namespace {

// The design's sizes hold whatever a widget's own size hints would ask for.
void Coloca(QLayoutItem* item, const QRect& r) {
    if (QWidget* w = item->widget())
        w->setGeometry(r);
    else
        item->setGeometry(r);
}

}  // namespace

TLayoutAlinhado::TLayoutAlinhado(QWidget* pai) : QLayout(pai) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

// The layout owns its items, not the widgets in them: deleting a QWidgetItem leaves its widget to
// its parent.
TLayoutAlinhado::~TLayoutAlinhado() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void TLayoutAlinhado::Adiciona(QWidget* w, TAlinha alinha) {
    addChildWidget(w);
    int margem = 0;
    // Parent and child must already have their design geometry here. A parent 400 high and a child
    // whose bottom row is 379 give a margin of 20.
    if ((alinha == TAlinha::AncoraBase || alinha == TAlinha::AncoraLados) && parentWidget())
        margem = parentWidget()->height() - w->geometry().bottom() - 1;
    itens_.push_back({new QWidgetItem(w), alinha, margem});
    invalidate();
}

void TLayoutAlinhado::AdicionaAncorado(QWidget* w, int margemDireita) {
    Adiciona(w, TAlinha::AncoraLados);
    itens_.back().margemDireita = margemDireita;
    itens_.back().larguraMinima = w->width();
    invalidate();
}

void TLayoutAlinhado::addItem(QLayoutItem* item) {
    itens_.push_back({item, TAlinha::Cliente, 0});
}

QLayoutItem* TLayoutAlinhado::itemAt(int indice) const {
    return indice >= 0 && indice < count() ? itens_[indice].item : nullptr;
}

QLayoutItem* TLayoutAlinhado::takeAt(int indice) {
    if (indice < 0 || indice >= count()) return nullptr;
    QLayoutItem* item = itens_[indice].item;
    itens_.erase(itens_.begin() + indice);
    return item;
}

QSize TLayoutAlinhado::sizeHint() const {
    return parentWidget() ? parentWidget()->size() : QSize();
}

void TLayoutAlinhado::setGeometry(const QRect& area) {
    QLayout::setGeometry(area);
    QRect livre = contentsRect();
    // Top and bottom strips are cut first, so they span the full width; left and right get only
    // the height between them.
    for (TAlinha vez : {TAlinha::Topo, TAlinha::Base, TAlinha::Esquerda, TAlinha::Direita}) {
        for (const TItem& t : itens_) {
            if (t.alinha != vez || t.item->isEmpty()) continue;
            const QSize s = t.item->widget() ? t.item->widget()->size() : t.item->sizeHint();
            QRect r = livre;
            switch (vez) {
                case TAlinha::Topo:
                    r.setHeight(s.height());
                    livre.setTop(r.bottom() + 1);
                    break;
                case TAlinha::Base:
                    // QRect's bottom is the last row inside it: with livre ending at 299 and a
                    // height of 20, the strip starts at 280 and livre then ends at 279.
                    r.setTop(livre.bottom() + 1 - s.height());
                    livre.setBottom(r.top() - 1);
                    break;
                case TAlinha::Esquerda:
                    r.setWidth(s.width());
                    livre.setLeft(r.right() + 1);
                    break;
                default:
                    r.setLeft(livre.right() + 1 - s.width());
                    livre.setRight(r.left() - 1);
                    break;
            }
            Coloca(t.item, r);
        }
    }
    for (const TItem& t : itens_) {
        if (t.item->isEmpty()) continue;
        if (t.alinha == TAlinha::Cliente) Coloca(t.item, livre);
        if ((t.alinha == TAlinha::AncoraBase || t.alinha == TAlinha::AncoraLados) &&
            t.item->widget()) {
            QRect r = t.item->widget()->geometry();
            // The top stays and the bottom moves: an area ending at row 399 with margin 20 puts
            // the bottom at 379.
            r.setBottom(area.bottom() - t.margemBase);
            if (t.alinha == TAlinha::AncoraLados)
                r.setWidth(
                    std::max(t.larguraMinima, area.right() - t.margemDireita - r.left() + 1));
            Coloca(t.item, r);
        }
    }
}
