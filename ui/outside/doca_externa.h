#pragma once
// "Exibir" > "Vista externa": the outside view's dock beside the main view, and the room it
// takes. Docked at a side it widens the window by the width it wants, once for each docking,
// as far as the screen has room; floating or closed, it gives that back. While the window
// settles around it the main view is held, and drawn again only if its size did change. At
// its first opening it goes where it was last; closing the window keeps its place.

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class TDocumentoCena;
class TImagemVisao;
class TLarguraJanela;
class TUmaVezPorPasso;
class TVistaExterna;

class TDocaExterna : public QObject {
  public:
    TDocaExterna(QMainWindow* janela, TDocumentoCena& documento, TImagemVisao& imagem,
                 TLarguraJanela& largura, QObject* pai);
    void Monta(QMenu* exibir);

    bool Acoplada() const;
    // The window is closing: where the dock is, with its width.
    void Guarda();

    TVistaExterna* VistaExterna = nullptr;
    QAction* VistaExterna1 = nullptr;

  private:
    void Acomoda();
    // The widest the dock may be beside the view.
    int Cabe() const;

    QMainWindow* janela_;
    TImagemVisao& imagem_;
    TLarguraJanela& largura_;
    TUmaVezPorPasso* acomoda_ = nullptr;
    bool restaurada_ = false;  // put where it was last, at its first opening
    bool acomodada_ = false;   // the window has grown for this docking
    bool segurando_ = false;   // the main view is held while the window settles
    bool cabeInteira_ = true;  // the window grew by all the dock wants
    int larguraJanela_ = 0;    // the window's width when the dock last shared its room
};
