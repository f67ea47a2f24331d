#pragma once
// The scene document: the one way to change the scene. It owns the scene's data (the control
// net, the two colours, the camera, the selection, the drawing options), the file in play with
// what it holds, and the undo history; every change goes through a function here and is
// announced by a signal, so whatever shows a value of the scene follows it.
//
// The pipeline's results (the matrices, the projected net, the mesh) live in the same TCena:
// the scene steps compute them into Calculo(), which is not the scene's data and raises nothing.

#include <QObject>
#include <QString>
#include <QUndoStack>

#include "document/arquivo_cena.h"
#include "document/comandos_edicao.h"
#include "geometry/cena.h"

class TDocumentoCena : public QObject {
    Q_OBJECT

  public:
    explicit TDocumentoCena(QObject* pai = nullptr);

    const TCena& Cena() const { return cena_; }
    // What the pipeline computes into; the scene's data is changed through the functions below.
    TCena& Calculo() { return cena_; }

    // The control net and the colours. An edit becomes an undo step when RegistraPasso
    // follows it: "Setar" and a colour at once, a drag at its release.
    void DefinePonto(int i, int j, const TPonto& p);
    void DefineRede(const TRede& rede);
    void DefineCorFrente(TCor cor);
    void DefineCorFundo(TCor cor);

    // The camera, one world coordinate (1..3); no undo step: it is the view.
    void DefineCamera(int eixo, double valor);
    TDadosCena Dados() const;

    // The control point picked in the view, or none.
    void Seleciona(int i, int j);
    void LimpaSelecao();

    // How the scene is drawn: true perspective and the drawing aids.
    void DefinePerspectivaTotal(bool ligada);
    void DefineRedeVisivel(bool visivel);
    void DefineRotulosVisiveis(bool visiveis);
    void DefineConstrucaoVisivel(bool visivel);
    // The point S(s, t) the construction follows, and its order.
    void DefineParametros(double s, double t, bool sPrimeiro);

    // Whole scenes: an example (an undo step, no file behind it), a file opened (a new
    // history), a file saved. Each puts camera, net and colours and clears the selection.
    void AbreExemplo(int indice);
    void AbreArquivo(const QString& caminho, const TDadosCena& dados);
    void Salvo(const QString& caminho, const TDadosCena& dados);
    const QString& Arquivo() const { return arquivo_; }
    // The file in play differs from what the scene holds now.
    bool Modificado() const;
    // The net or a colour differs from the scene last put in place, opened or saved, and from
    // every example: work that closing or opening another scene would lose.
    bool TemTrabalho() const;

    // The whole scene put back as an earlier copy of Cena() holds it (an exercise closed), with
    // the pipeline's results; no undo step. Announced as every part of it changed.
    void RestauraCena(const TCena& cena);

    QUndoStack& Historico() { return historico_; }
    const QUndoStack& Historico() const { return historico_; }
    // A new history, from the scene as it stands.
    void IniciaHistorico();
    // An undo step when the net or a colour differs from the last step's.
    void RegistraPasso(TTipoPasso tipo, int i = 0, int j = 0);
    // While held (an exercise lends the scene), edits make no undo steps.
    void SeguraPassos(bool segura) { passosSeguros_ = segura; }

  signals:
    void PontoMudou(int i, int j);  // one point: RedeMudou follows
    void RedeMudou();
    void CoresMudaram();
    void CameraMudou();
    void SelecaoMudou();
    void AparenciaMudou();  // true perspective or a drawing aid
    void ParametrosMudaram();
    void ArquivoMudou();
    // A whole scene was put in place (a file, an example): camera, net and colours, no selection.
    void CenaPosta();
    void ModificadoMudou(bool modificado);
    // Undo or redo put the net and the colours back: the picture is drawn again as "Setar" does.
    void EstadoRestaurado();

  private:
    // A drawing option, and AparenciaMudou when it changed.
    void DefineOpcao(bool& opcao, bool valor);
    TEstadoEdicao Estado() const;
    void Aplica(const TEstadoEdicao& estado);
    void PoeDados(const TDadosCena& dados);
    void ConfereModificado();

    TCena cena_;
    QUndoStack historico_;
    TEstadoEdicao registrado_;  // the scene as the last undo step left it
    QString arquivo_;           // the file in play, if any
    TDadosCena salvos_;         // what it holds
    TEstadoEdicao referencia_;  // the scene last put in place, opened or saved
    bool modificado_ = false;
    bool passosSeguros_ = false;
};
