#pragma once
// "Exibir" > "Ampliação": the view's zoom for a projector or a large screen, with Ctrl++,
// Ctrl+- and Ctrl+0. The picture is drawn again at once, scaled about the view's centre; the
// choice is kept with the language.

#include <QCoreApplication>
#include <QObject>
#include <optional>
#include <utility>
#include <vector>

#include "ui/view/imagem_visao.h"

class QAction;
class QMainWindow;
class QMenu;

class TMenuAmpliacao : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TPrincipal)

  public:
    TMenuAmpliacao(TImagemVisao& imagem, QObject* pai);
    // The menu in exibir, the keys on janela.
    void Monta(QMenu* exibir, QMainWindow* janela);

    // The zoom kept by an earlier run; 100 when there is none or it is not one of the zooms.
    static int Guardada();
    // The zoom in per cent (100, 150, 200, 300), kept for the next runs; about fixo when given
    // (the wheel's pointer), else about the view's centre
    void AmpliacaoClick(int percentual, std::optional<TImagemVisao::TAncora> fixo = std::nullopt);
    // One zoom up (passo 1) or down (-1), as Ctrl++ and Ctrl+- do
    void PassoAmpliacao(int passo, std::optional<TImagemVisao::TAncora> fixo = std::nullopt);

    void Retraduz();
    std::vector<std::pair<QAction*, char>> Letras() const;

    QMenu* Ampliacao1 = nullptr;
    QAction *Ampliacao100 = nullptr, *Ampliacao150 = nullptr, *Ampliacao200 = nullptr,
            *Ampliacao300 = nullptr;
    QAction *AmpliacaoMais1 = nullptr, *AmpliacaoMenos1 = nullptr;  // Ctrl++, Ctrl+-

  private:
    TImagemVisao& imagem_;
};
