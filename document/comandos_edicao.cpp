/*
 * Turns an edit already made to the net or a colour into a step on the undo stack. The command
 * holds full copies of both states and hands one to aplica, so undo and redo need no inverse
 * operation.
 */
#include "document/comandos_edicao.h"

#include <QCoreApplication>
#include <cstring>

#include "document/exemplos.h"

bool operator==(const TEstadoEdicao& a, const TEstadoEdicao& b) {
    // Ties memcmp to 48 doubles with nothing between them; a padding byte could make equal nets
    // differ.
    static_assert(sizeof(TRede) == 16 * 3 * sizeof(double), "compared as bytes: no padding");
    return std::memcmp(&a.Rede, &b.Rede, sizeof a.Rede) == 0 && a.CorFrente == b.CorFrente &&
           a.CorFundo == b.CorFundo;
}

TComandoEdicao::TComandoEdicao(const TEstadoEdicao& antes, const TEstadoEdicao& depois,
                               TTipoPasso tipo, int i, int j,
                               std::function<void(const TEstadoEdicao&)> aplica)
    : antes_(antes), depois_(depois), tipo_(tipo), i_(i), j_(j), aplica_(std::move(aplica)) {
    // The stack's caption is fixed in the language of this moment; Descricao translates anew when
    // called.
    setText(Descricao());
}

void TComandoEdicao::undo() {
    aplica_(antes_);
    feito_ = false;
}

// QUndoStack::push calls redo at once, so feito_ starts true to swallow that call; from then on it
// is false and redo applies depois_.
void TComandoEdicao::redo() {
    // pushed after the edit: the first redo finds it done
    if (!feito_) aplica_(depois_);
    feito_ = false;
}

QString TComandoEdicao::Descricao() const {
    switch (tipo_) {
        case TTipoPasso::Setar:
            return QCoreApplication::translate("TPrincipal", "setar ponto [%1,%2]").arg(i_).arg(j_);
        case TTipoPasso::Mover:
            return QCoreApplication::translate("TPrincipal", "mover ponto [%1,%2]").arg(i_).arg(j_);
        case TTipoPasso::CorFrente:
            return QCoreApplication::translate("TPrincipal", "cor da frente");
        case TTipoPasso::CorFundo:
            return QCoreApplication::translate("TPrincipal", "cor do fundo");
        case TTipoPasso::Exemplo:
            // Here i_ is an index into Exemplos(), so 1 gives the name "Sela"; outside the list
            // the name is left blank.
            if (i_ >= 0 && i_ < static_cast<int>(Exemplos().size()))
                return QCoreApplication::translate("TPrincipal", "exemplo %1")
                    .arg(QCoreApplication::translate("Exemplos", Exemplos()[i_].Nome));
            return QCoreApplication::translate("TPrincipal", "exemplo %1").arg(QString());
    }
    return {};
}
