#pragma once
// The "Editar" menu: undo and redo of the document's history, their captions naming the step
// ("Desfazer mover ponto [2,3]"). A drag in progress is cancelled first.

#include <QCoreApplication>
#include <QObject>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class TArrastoPonto;
class TDocumentoCena;

class TMenuEditar : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TPrincipal)

  public:
    TMenuEditar(TDocumentoCena& documento, TArrastoPonto& arrasto, QObject* pai);
    void Monta(QMenuBar* barra);

    void Desfazer1Click();
    void Refazer1Click();
    void Retraduz();
    // The menu's and its items' accelerator letters in the interface language.
    std::vector<std::pair<QAction*, char>> Letras() const;

    QMenu* Editar1 = nullptr;
    QAction *Desfazer1 = nullptr, *Refazer1 = nullptr;

  private:
    void Atualiza();

    TDocumentoCena& documento_;
    TArrastoPonto& arrasto_;
};
