#pragma once
// The inspector's 4 × 4 string grid: no headers, no scroll bars, white 23 × 20 cells with
// grid lines, each text drawn 2 px in from the cell's corner and clipped, never elided.

#include <QTableWidget>

class TGradeTexto : public QTableWidget {
  public:
    TGradeTexto(QWidget* pai, const char* nome, QPoint canto);

    // Cell at column coluna, row linha, both from 0.
    void DefineCelula(int coluna, int linha, const QString& texto);
    QString Celula(int coluna, int linha) const;
};
