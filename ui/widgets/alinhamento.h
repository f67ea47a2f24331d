#pragma once
// A layout that places children as the window's design aligns them: edges first (top,
// bottom, left, right, each in the order added), then one child fills what is left.
// Children anchored to the bottom keep their left, top and width and follow the height;
// anchored to all four sides they follow the width too, never narrower than they were added.
// Hidden children take no room; unmanaged children keep their absolute places.

#include <QLayout>
#include <vector>

enum class TAlinha { Topo, Base, Esquerda, Direita, Cliente, AncoraBase, AncoraLados };

class TLayoutAlinhado : public QLayout {
  public:
    explicit TLayoutAlinhado(QWidget* pai);
    ~TLayoutAlinhado() override;

    void Adiciona(QWidget* w, TAlinha alinha);
    // Anchored to all four sides, margemDireita pixels from the right edge: the width follows
    // the parent's, never below the width w has now.
    void AdicionaAncorado(QWidget* w, int margemDireita);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int indice) const override;
    QLayoutItem* takeAt(int indice) override;
    int count() const override { return static_cast<int>(itens_.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override { return {0, 0}; }
    void setGeometry(const QRect& area) override;

  private:
    struct TItem {
        QLayoutItem* item;
        TAlinha alinha;
        int margemBase;  // for AncoraBase: distance from the bottom edge at design time
        int margemDireita = 0, larguraMinima = 0;  // for AncoraLados
    };
    std::vector<TItem> itens_;
};
