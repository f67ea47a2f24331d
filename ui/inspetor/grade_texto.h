#pragma once
// The inspector's 4 × 4 string grid: no headers, no scroll bars, white 23 × 20 cells with
// grid lines, each text drawn 2 px in from the cell's corner and clipped, never elided.

#include <QTableWidget>
#include <array>

class TGradeTexto : public QTableWidget {
  public:
    TGradeTexto(QWidget* pai, const char* nome, QPoint canto);

    // Cell at column coluna, row linha, both from 0.
    void DefineCelula(int coluna, int linha, const QString& texto);
    QString Celula(int coluna, int linha) const;
    // Goes up each time DefineCelula changes the cell's text: a writer that kept the number it
    // left knows whether anyone wrote there since.
    unsigned Versao(int coluna, int linha) const { return versoes_[Indice(coluna, linha)]; }

  private:
    static std::size_t Indice(int coluna, int linha) {
        return static_cast<std::size_t>(linha * 4 + coluna);
    }
    std::array<unsigned, 16> versoes_{};
};
