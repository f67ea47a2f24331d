/*
 * Holds the open scene and announces by signals what changes in it. Setters of the net, colours
 * and camera skip equal values, store, emit, and then let ConfereModificado compare the scene with
 * salvos_, the data last read from or written to the file. Undo is separate: RegistraPasso
 * compares the state with registrado_, so it must be called after the setters. TemTrabalho
 * measures against a third mark, referencia_.
 */
#include "document/documento_cena.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "document/exemplos.h"
#include "document/exporta_imagem.h"

namespace {

bool MesmoPonto(const TPonto& a, const TPonto& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Rounds and clamps to what a scene file may hold: 1500.4 becomes 1500 and 3000 becomes 2500.
// Camera moves that round to the same integers therefore do not count as a modification.
int Inteiro(double v) {
    return static_cast<int>(
        std::clamp(std::nearbyint(v), double{CameraMinima}, double{CameraMaxima}));
}

}  // namespace

TDocumentoCena::TDocumentoCena(QObject* pai) : QObject(pai) {
    IniciaCena(cena_);
    // The first RegistraPasso needs a real state to use as its "before".
    registrado_ = Estado();
}

void TDocumentoCena::DefinePonto(int i, int j, const TPonto& p) {
    if (MesmoPonto(cena_.RedeControle(i, j), p)) return;
    // Stored before the signals, so slots already read the new point. Several calls followed by
    // one RegistraPasso make a single undo step.
    cena_.RedeControle(i, j) = p;
    emit PontoMudou(i, j);
    emit RedeMudou();
    ConfereModificado();
}

void TDocumentoCena::DefineRede(const TRede& rede) {
    if (std::memcmp(&rede, &cena_.RedeControle, sizeof rede) == 0) return;
    cena_.RedeControle = rede;
    emit RedeMudou();
    ConfereModificado();
}

void TDocumentoCena::DefineCorFrente(TCor cor) {
    if (cena_.CorFrente == cor) return;
    cena_.CorFrente = cor;
    emit CoresMudaram();
    ConfereModificado();
}

void TDocumentoCena::DefineCorFundo(TCor cor) {
    if (cena_.CorFundo == cor) return;
    cena_.CorFundo = cor;
    emit CoresMudaram();
    ConfereModificado();
}

// eixo runs from 1 to 3, as Dados reads it. The camera counts for Modificado but is not in
// TEstadoEdicao, so undo leaves it alone.
void TDocumentoCena::DefineCamera(int eixo, double valor) {
    if (std::memcmp(&cena_.PosCamera[eixo], &valor, sizeof valor) == 0) return;
    cena_.PosCamera[eixo] = valor;
    emit CameraMudou();
    ConfereModificado();
}

// Emits without comparing, since any part may differ. The history, the file name and registrado_
// stay as they were.
void TDocumentoCena::RestauraCena(const TCena& cena) {
    cena_ = cena;
    emit RedeMudou();
    emit CoresMudaram();
    emit CameraMudou();
    emit SelecaoMudou();
    emit AparenciaMudou();
    emit ParametrosMudaram();
    ConfereModificado();
}

TDadosCena TDocumentoCena::Dados() const {
    TDadosCena d;
    const TVetor& c = cena_.PosCamera;
    d.Camera = {Inteiro(c[1]), Inteiro(c[2]), Inteiro(c[3])};
    d.Rede = cena_.RedeControle;
    // the palette-relative flag is not part of the colour
    d.CorFrente = cena_.CorFrente & 0xFFFFFF;
    d.CorFundo = cena_.CorFundo & 0xFFFFFF;
    return d;
}

void TDocumentoCena::Seleciona(int i, int j) {
    cena_.SelI = i;
    cena_.SelJ = j;
    cena_.Selecionado = true;
    emit SelecaoMudou();
}

void TDocumentoCena::LimpaSelecao() {
    cena_.SelI = -1;
    cena_.SelJ = -1;
    cena_.Selecionado = false;
    emit SelecaoMudou();
}

// opcao refers to a member of cena_. Dados carries none of these options, so there is no modified
// state to check.
void TDocumentoCena::DefineOpcao(bool& opcao, bool valor) {
    if (opcao == valor) return;
    opcao = valor;
    emit AparenciaMudou();
}

void TDocumentoCena::DefinePerspectivaTotal(bool ligada) {
    DefineOpcao(cena_.PerspectivaTotal, ligada);
}

void TDocumentoCena::DefineRedeVisivel(bool visivel) {
    DefineOpcao(cena_.RedeVisivel, visivel);
}

void TDocumentoCena::DefineRotulosVisiveis(bool visiveis) {
    DefineOpcao(cena_.RotulosVisiveis, visiveis);
}

void TDocumentoCena::DefineConstrucaoVisivel(bool visivel) {
    DefineOpcao(cena_.ConstrucaoVisivel, visivel);
}

void TDocumentoCena::DefineParametros(double s, double t, bool sPrimeiro) {
    if (std::memcmp(&s, &cena_.ParametroS, sizeof s) == 0 &&
        std::memcmp(&t, &cena_.ParametroT, sizeof t) == 0 && sPrimeiro == cena_.SPrimeiro)
        return;
    cena_.ParametroS = s;
    cena_.ParametroT = t;
    cena_.SPrimeiro = sPrimeiro;
    emit ParametrosMudaram();
}

// Does not call ConfereModificado: arquivo_ and salvos_ still describe the previous scene until
// the caller has updated them.
void TDocumentoCena::PoeDados(const TDadosCena& dados) {
    AplicaDados(dados, cena_);
    emit CameraMudou();
    emit RedeMudou();
    emit CoresMudaram();
    emit SelecaoMudou();
    emit CenaPosta();
}

void TDocumentoCena::AbreExemplo(int indice) {
    if (indice < 0 || indice >= static_cast<int>(Exemplos().size())) return;
    PoeDados(Exemplos()[indice].Dados);
    referencia_ = Estado();
    // a new scene: no file behind it
    arquivo_.clear();
    salvos_ = {};
    emit ArquivoMudou();
    ConfereModificado();
    // The history is kept, unlike in AbreArquivo, so opening an example can be undone. The
    // example's index travels in the place of i.
    RegistraPasso(TTipoPasso::Exemplo, indice);
}

void TDocumentoCena::AbreArquivo(const QString& caminho, const TDadosCena& dados) {
    PoeDados(dados);
    arquivo_ = QFileInfo(caminho).absoluteFilePath();
    salvos_ = dados;
    emit ArquivoMudou();
    ConfereModificado();
    // Clears the history so that undo cannot bring an earlier scene into this file.
    IniciaHistorico();
}

// The history survives a save, so undoing past it makes the scene modified again.
void TDocumentoCena::Salvo(const QString& caminho, const TDadosCena& dados) {
    arquivo_ = QFileInfo(caminho).absoluteFilePath();
    salvos_ = dados;
    referencia_ = Estado();
    emit ArquivoMudou();
    ConfereModificado();
}

// Without a file nothing counts as modified; TemTrabalho covers that case.
bool TDocumentoCena::Modificado() const {
    return !arquivo_.isEmpty() && !(Dados() == salvos_);
}

bool TDocumentoCena::TemTrabalho() const {
    if (Modificado()) return true;
    const TEstadoEdicao agora = Estado();
    if (agora == referencia_) return false;
    // a scene one menu item puts back is no work to lose
    for (const TExemplo& e : Exemplos())
        if (agora == TEstadoEdicao{e.Dados.Rede, e.Dados.CorFrente, e.Dados.CorFundo}) return false;
    return true;
}

void TDocumentoCena::ConfereModificado() {
    const bool agora = Modificado();
    if (agora == modificado_) return;
    modificado_ = agora;
    emit ModificadoMudou(agora);
}

TEstadoEdicao TDocumentoCena::Estado() const {
    return {cena_.RedeControle, cena_.CorFrente, cena_.CorFundo};
}

void TDocumentoCena::IniciaHistorico() {
    historico_.clear();
    registrado_ = Estado();
    referencia_ = registrado_;
}

void TDocumentoCena::RegistraPasso(TTipoPasso tipo, int i, int j) {
    // registrado_ is left alone here, so changes made meanwhile go into the next step recorded.
    if (passosSeguros_) return;
    const TEstadoEdicao agora = Estado();
    if (agora == registrado_) return;
    // The stack takes ownership and calls redo at once, which TComandoEdicao treats as the edit
    // already made.
    historico_.push(new TComandoEdicao(registrado_, agora, tipo, i, j,
                                       [this](const TEstadoEdicao& e) { Aplica(e); }));
    registrado_ = agora;
}

void TDocumentoCena::Aplica(const TEstadoEdicao& estado) {
    // Follows undo and redo, so the next step starts from the state put back, and nothing is
    // recorded if no edit follows.
    registrado_ = estado;
    DefineRede(estado.Rede);
    DefineCorFrente(estado.CorFrente);
    DefineCorFundo(estado.CorFundo);
    emit EstadoRestaurado();
}
