#pragma once
// The coordinate boxes follow the control point they show (the one last selected, named by
// the label beside them, even when a press elsewhere has cleared the selection): whatever
// changes it (a drag, undo, redo) the boxes read its coordinates. A new scene shows none. A box
// whose text already reads the point's value (as typed: "12,50" for 12,5) keeps its text. During a
// drag they are written at most 30 times a second, and at its end: painting three edits costs more
// than the view's whole redraw.

#include <QElapsedTimer>
#include <QObject>
#include <array>

class QLineEdit;
class TDocumentoCena;

class TCaixasPonto : public QObject {
  public:
    TCaixasPonto(TDocumentoCena& documento, std::array<QLineEdit*, 3> caixas, QObject* pai);

    // A drag began (true) or ended (false).
    void Arrastando(bool ativo);

  private:
    void Mostra();

    TDocumentoCena& documento_;
    std::array<QLineEdit*, 3> caixas_;
    int i_ = 0, j_ = 0;  // the point shown, 0 for none
    bool arrastando_ = false;
    QElapsedTimer escritas_;  // since the boxes were last written during a drag
};
