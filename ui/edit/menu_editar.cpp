/*
 * Builds a menu with two items that step through the document's history, and keeps their captions
 * and enabled state in line with it. Monta must come first, since the other methods use the items
 * it creates. The history's signals lead to Atualiza, so a click only has to move the history.
 */
#include "ui/edit/menu_editar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include "document/documento_cena.h"
#include "ui/access/aceleradores.h"
#include "ui/edit/arrasto_ponto.h"

TMenuEditar::TMenuEditar(TDocumentoCena& documento, TArrastoPonto& arrasto, QObject* pai)
    : QObject(pai), documento_(documento), arrasto_(arrasto) {}

void TMenuEditar::Monta(QMenuBar* barra) {
    Editar1 = barra->addMenu(QString());
    Editar1->setObjectName(QStringLiteral("Editar1"));
    Desfazer1 = Editar1->addAction(QString());
    Desfazer1->setObjectName(QStringLiteral("Desfazer1"));
    Desfazer1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    Refazer1 = Editar1->addAction(QString());
    Refazer1->setObjectName(QStringLiteral("Refazer1"));
    Refazer1->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    connect(Desfazer1, &QAction::triggered, this, [this] { Desfazer1Click(); });
    connect(Refazer1, &QAction::triggered, this, [this] { Refazer1Click(); });
    // Connected after the items exist, because Atualiza uses them. It works out everything afresh,
    // so several signals for one change do no harm.
    connect(&documento_.Historico(), &QUndoStack::indexChanged, this, [this] { Atualiza(); });
    connect(&documento_.Historico(), &QUndoStack::canUndoChanged, this, [this] { Atualiza(); });
    connect(&documento_.Historico(), &QUndoStack::canRedoChanged, this, [this] { Atualiza(); });
}

void TMenuEditar::Desfazer1Click() {
    // A drag left running would go on placing its point over the net that undo has just restored.
    if (arrasto_.Ativo()) arrasto_.Cancela();
    documento_.Historico().undo();
}

void TMenuEditar::Refazer1Click() {
    if (arrasto_.Ativo()) arrasto_.Cancela();
    documento_.Historico().redo();
}

void TMenuEditar::Atualiza() {
    const QUndoStack& h = documento_.Historico();
    const auto descricao = [&h](int indice) {
        const auto* c = dynamic_cast<const TComandoEdicao*>(h.command(indice));
        return c ? c->Descricao() : QString();
    };
    // Steps before k are done, those from k on are undone. After two steps and one undo k is 1:
    // undo names command 0 and redo names command 1.
    const int k = h.index();
    Desfazer1->setEnabled(h.canUndo());
    Refazer1->setEnabled(h.canRedo());
    Desfazer1->setText(h.canUndo() ? tr("Desfazer %1").arg(descricao(k - 1)) : tr("Desfazer"));
    Refazer1->setText(h.canRedo() ? tr("Refazer %1").arg(descricao(k)) : tr("Refazer"));
}

void TMenuEditar::Retraduz() {
    Editar1->setTitle(tr("Editar"));
    // The item captions contain the step's description, so they are rebuilt whole in the new
    // language.
    Atualiza();
}

std::vector<std::pair<QAction*, char>> TMenuEditar::Letras() const {
    return {{Editar1->menuAction(), Letra(tr("d", "Alt+letra: Editar"))},
            {Desfazer1, Letra(tr("D", "letra: Desfazer"))},
            {Refazer1, Letra(tr("R", "letra: Refazer"))}};
}
