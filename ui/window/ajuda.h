#pragma once
// "Ajuda": "Atalhos do teclado" (F1), every key of the window in one list, and "Sobre o
// Mavo 3D". The keys of the menu items are read from the items themselves, where they are
// bound, so the list cannot fall behind them.

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <utility>
#include <vector>

class QAction;
class QDialog;
class QMainWindow;
class QMenu;
class QMenuBar;

// One line of the list: the keys, what they do.
struct TAtalho {
    QString Teclas;
    QString Acao;
};

// The keys of janela's items (each shortcut beside the item's caption, menus' path first),
// then those the controls take themselves.
std::vector<TAtalho> Atalhos(const QMainWindow* janela);

class TMenuAjuda : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TPrincipal)

  public:
    explicit TMenuAjuda(QMainWindow* janela);
    void Monta(QMenuBar* barra);

    void AtalhosClick();
    void SobreClick();
    // The text of "Sobre o Mavo 3D".
    static QString TextoSobre();

    void Retraduz();
    std::vector<std::pair<QAction*, char>> Letras() const;

    QMenu* Ajuda1 = nullptr;
    QAction *Atalhos1 = nullptr, *Sobre1 = nullptr;
    QDialog* JanelaAtalhos = nullptr;  // made at the first F1

  private:
    QMainWindow* janela_;
};
