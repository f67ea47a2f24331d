#pragma once
// Undoable edits of the scene's shape: the control net and the two colours. The camera is
// the view, not the shape, and is no part of them.

#include <QUndoCommand>
#include <functional>

#include "geometry/cena.h"

struct TEstadoEdicao {
    TRede Rede;
    TCor CorFrente = 0, CorFundo = 0;
};
// Bit for bit: -0 differs from 0.
bool operator==(const TEstadoEdicao& a, const TEstadoEdicao& b);

enum class TTipoPasso { Setar, Mover, CorFrente, CorFundo, Exemplo };

// One step: the state before and after, put back by aplica. The first redo is the edit
// already made.
class TComandoEdicao : public QUndoCommand {
  public:
    TComandoEdicao(const TEstadoEdicao& antes, const TEstadoEdicao& depois, TTipoPasso tipo, int i,
                   int j, std::function<void(const TEstadoEdicao&)> aplica);

    void undo() override;
    void redo() override;
    // What the step did, in the interface language of the moment ("mover ponto [2,3]").
    QString Descricao() const;

  private:
    TEstadoEdicao antes_, depois_;
    TTipoPasso tipo_;
    int i_, j_;
    std::function<void(const TEstadoEdicao&)> aplica_;
    bool feito_ = true;
};
