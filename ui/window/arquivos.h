#pragma once
// The file commands: open and save scenes, the example scenes, export the view's and the
// outside view's pictures, the title with its unsaved-changes mark, and the question before
// unsaved changes are lost. None of it shows until a file is opened or saved: until then the
// title and closing are as ever.

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "document/vista_cena.h"
#include "render/canvas/canvas.h"

class QAction;
class QMainWindow;
class QMenu;
class TArrastoPonto;
class TDocaExterna;
class TDocumentoCena;
class TImagemVisao;
class TMensagens;
class TPassosCena;

class TArquivos : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TPrincipal)

  public:
    TArquivos(QMainWindow* janela, TDocumentoCena& documento, TPassosCena& passos,
              TImagemVisao& imagem, TArrastoPonto& arrasto, TMensagens& mensagens, QObject* pai);
    // The file items, then the examples, in arquivo; the outside view's export from doca.
    void Monta(QMenu* arquivo, TDocaExterna& doca);

    void AbrirCena1Click();
    void SalvarCena1Click();
    void SalvarCenaComo1Click();
    void ExportarImagem1Click();
    void ExportarExterna1Click();
    // The commands with the path already chosen; false when nothing was done.
    bool AbreCena(const QString& caminho);
    bool SalvaCena(const QString& caminho);
    bool ExportaImagem(const QString& caminho);
    bool ExportaExterna(const QString& caminho);
    // A scene chosen elsewhere (a recent file, a file dropped): opened once unsaved changes are
    // saved or dropped as the user answers; false when nothing was opened.
    bool AbreCenaPerguntando(const QString& caminho);
    // An example, as a new, unsaved scene and one undo step.
    void AbreExemplo(int indice);
    // Unsaved work (changes to the file in play, or an edited scene never saved) is saved or
    // dropped as the user answers; false when the user cancels.
    bool PodeDescartar();
    // The scene's name: its file's, else the example's, else "sem título".
    QString NomeCena() const;

    void AtualizaTitulo();
    void Retraduz();
    std::vector<std::pair<QAction*, char>> Letras() const;

    // How the view shows the scene: written with it, and put back when a file that holds it is
    // opened. Unset, files hold only the scene.
    std::function<TVistaCena()> VistaAtual;
    std::function<void(const TVistaCena&)> PoeVista;

    QAction *AbrirCena1 = nullptr, *SalvarCena1 = nullptr, *SalvarCenaComo1 = nullptr;
    QAction* ExportarImagem1 = nullptr;
    QMenu* Exemplos1 = nullptr;

  private:
    // The picture written by grava; on success the folder is kept and the status bar says
    // where it went.
    bool Exporta(const QString& caminho, const char* mensagem, const std::function<void()>& grava);
    // "Camera"'s redraw of a scene just put in place.
    void Redesenha();
    // A picture's file name: the scene's name with sufixo, else padrao.
    QString NomeSugerido(const char* padrao, const char* sufixo) const;

    QMainWindow* janela_;
    TDocumentoCena& documento_;
    TPassosCena& passos_;
    TImagemVisao& imagem_;
    TArrastoPonto& arrasto_;
    TMensagens& mensagens_;
    TDocaExterna* doca_ = nullptr;
    int exemplo_ = -1;  // the example the scene was put from, while no file holds it
};
