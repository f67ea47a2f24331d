#pragma once
// Live camera: while "Atualizar ao mover" is checked, a moved track bar also redraws the view
// as the "Camera" command does, at most once per pass of the event loop. A camera that cannot
// be computed puts its message in the status bar instead of the error box.

#include <QCoreApplication>
#include <QObject>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class TDocumentoCena;
class TMensagens;
class TPassosCena;
class TUmaVezPorPasso;

class TCameraAoVivo : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TPrincipal)

  public:
    TCameraAoVivo(TDocumentoCena& documento, TPassosCena& passos, TMensagens& mensagens,
                  QObject* pai);
    void Monta(QMenu* exibir);

    void AtualizarAoMover1Click();
    // A bar moved: one redraw this pass, at the bars' last position, while checked.
    void Agenda();
    // Live redraws made so far.
    int Redesenhos() const { return redesenhos_; }
    void Retraduz();
    std::vector<std::pair<QAction*, char>> Letras() const;

    QAction* AtualizarAoMover1 = nullptr;

  private:
    void Redesenha();

    TDocumentoCena& documento_;
    TPassosCena& passos_;
    TMensagens& mensagens_;
    TUmaVezPorPasso* redesenho_ = nullptr;
    int redesenhos_ = 0;
};
