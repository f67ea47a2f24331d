/*
 * Keeps and draws sixteen strings in a small fixed grid. The constructor gives each cell an item
 * and installs the delegate that paints it, so writing and reading go straight to the cell's item.
 * A write that changes the text also raises that cell's counter, which a writer compares with the
 * number it kept.
 */
#include "ui/inspetor/grade_texto.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class TDesenhoCelula : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        pintor->save();
        // The base class's paint is not called, so a selected or focused cell looks like the
        // others.
        pintor->fillRect(opcao.rect, Qt::white);
        pintor->setClipRect(opcao.rect);
        pintor->setPen(opcao.palette.color(QPalette::Text));
        pintor->setFont(opcao.font);
        const QRect area = opcao.rect.adjusted(2, 2, 0, 0);
        pintor->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         indice.data(Qt::DisplayRole).toString());
        pintor->restore();
    }
};

}  // namespace

TGradeTexto::TGradeTexto(QWidget* pai, const char* nome, QPoint canto) : QTableWidget(4, 4, pai) {
    setObjectName(QLatin1String(nome));
    // Four columns of 23 and four rows of 20 take 92 × 80, which leaves 5 px each way.
    setGeometry(QRect(canto, QSize(97, 85)));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    for (int i = 0; i < 4; ++i) {
        setColumnWidth(i, 23);
        setRowHeight(i, 20);
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setShowGrid(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new TDesenhoCelula(this));
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    setPalette(p);
    // Celula and DefineCelula use item() without a null check and rely on this fill.
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 4; ++c) setItem(l, c, new QTableWidgetItem);
}

void TGradeTexto::DefineCelula(int coluna, int linha, const QString& texto) {
    QTableWidgetItem* celula = item(linha, coluna);
    if (celula->text() == texto) return;
    // Raised before setText, whose dataChanged runs its slots at once: they already see the new
    // number.
    ++versoes_[Indice(coluna, linha)];
    celula->setText(texto);
    celula->setToolTip(texto);  // a 23 px cell shows only the first few characters
}

QString TGradeTexto::Celula(int coluna, int linha) const {
    return item(linha, coluna)->text();
}
