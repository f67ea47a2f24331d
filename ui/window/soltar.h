#pragma once
// A scene file dropped on the window is opened (unsaved changes asked about first, as
// "Abrir cena…" does); anything else dropped is refused, and the status bar says why.

#include <QCoreApplication>
#include <QObject>

class QMainWindow;
class QMimeData;
class TArquivos;
class TMensagens;

class TSoltarArquivo : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TPrincipal)

  public:
    TSoltarArquivo(QMainWindow* janela, TArquivos& arquivos, TMensagens& mensagens);

    // What was dropped: opened when it is one scene file; false (and the reason said) if not.
    bool Solta(const QMimeData& dados);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QMainWindow* janela_;
    TArquivos& arquivos_;
    TMensagens& mensagens_;
};
