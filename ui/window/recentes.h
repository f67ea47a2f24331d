#pragma once
// "Arquivo" > "Recentes": the last scenes opened or saved, newest first, kept in the settings.
// A file that has gone since is taken off the list, and the status bar says so.

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class TArquivos;
class TDocumentoCena;
class TMensagens;

inline constexpr int MaximoRecentes = 8;

class TRecentes : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TPrincipal)

  public:
    TRecentes(TDocumentoCena& documento, TArquivos& arquivos, TMensagens& mensagens, QObject* pai);
    // The submenu in arquivo, before its last item (the separator above "Sair").
    void Monta(QMenu* arquivo);

    // The list kept, newest first.
    static QStringList Lista();
    // A file opened or saved goes to the top.
    void Acrescenta(const QString& caminho);
    void AbreRecente(const QString& caminho);

    void Retraduz();

    QMenu* Recentes1 = nullptr;

  private:
    void Guarda(const QStringList& lista);
    void MontaItens();

    TDocumentoCena& documento_;
    TArquivos& arquivos_;
    TMensagens& mensagens_;
};
