#pragma once
// Reading and reusing the inspector's numbers: "Exibir" > "Valores completos" (kept in the
// settings) and copying out of the inspector.

#include <QCoreApplication>
#include <QObject>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class TCopiaInspetor;
class TFolhaPonto;
class TInspetor;
class TLarguraJanela;
class TValoresCompletos;

class TLeituraInspetor : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TPrincipal)

  public:
    // painel is the inspector's panel, dono the window the copy menus act in.
    TLeituraInspetor(TInspetor& inspetor, TFolhaPonto& ponto, QWidget* painel,
                     TLarguraJanela& largura, QObject* dono);
    void Monta(QMenu* exibir);
    // The choice of an earlier run, once the window is built.
    void Restaura();

    void ValoresCompletos1Click();
    void Retraduz();
    std::vector<std::pair<QAction*, char>> Letras() const;

    QAction* ValoresCompletos1 = nullptr;
    TValoresCompletos* ValoresCompletos = nullptr;  // owned by the panel
    TCopiaInspetor* CopiaInspetor = nullptr;
};
