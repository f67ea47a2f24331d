#pragma once
// How the scene is drawn, from the "Exibir" menu: true perspective for single points, the
// control net, the points' labels and the construction of S(s, t). Each shows at once.

#include <QCoreApplication>
#include <QObject>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class TDocumentoCena;
class TFolhaSuperficie;
class TPassosCena;

class TAuxilios : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TPrincipal)

  public:
    TAuxilios(TDocumentoCena& documento, TPassosCena& passos, QObject* pai);

    // Their items, each where the menu has it.
    void MontaPerspectiva(QMenu* exibir);
    void MontaAuxilios(QMenu* exibir);
    // New parameters of the "Superfície" sheet redraw only when the construction is drawn.
    void LigaFolha(TFolhaSuperficie& folha);

    void PerspectivaTotal1Click();
    void RedeControle1Click();
    void RotulosPontos1Click();
    void Construcao1Click();

    void Retraduz();
    std::vector<std::pair<QAction*, char>> Letras() const;

    QAction* PerspectivaTotal1 = nullptr;
    QAction *RedeControle1 = nullptr, *RotulosPontos1 = nullptr, *Construcao1 = nullptr;

  private:
    TDocumentoCena& documento_;
    TPassosCena& passos_;
};
