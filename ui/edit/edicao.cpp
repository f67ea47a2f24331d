// The "Editar" menu: undo and redo of the net's and the colours' edits, kept in a QUndoStack.
// A step is recorded after the edit, when the scene differs from the last step's; undo and
// redo put the state back and redraw as "Setar" does.
#include "ui/edit/edicao.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>
#include <cstring>

#include "document/exemplos.h"
#include "render/aids/construcao_desenho.h"
#include "render/aids/rede_controle.h"
#include "render/canvas/canvas_gravado.h"
#include "ui/widgets/caixas.h"
#include "ui/window/guarda.h"
#include "ui/window/principal.h"

// Bytes are compared, so any change of a coordinate counts, even from 0 to -0, and undo can
// restore it exactly.
bool operator==(const TEstadoEdicao& a, const TEstadoEdicao& b) {
    static_assert(sizeof(TRede) == 16 * 3 * sizeof(double), "compared as bytes: no padding");
    return std::memcmp(&a.Rede, &b.Rede, sizeof a.Rede) == 0 && a.CorFrente == b.CorFrente &&
           a.CorFundo == b.CorFundo;
}

// Each step holds both whole states, not a difference; i and j serve only its description.
TComandoEdicao::TComandoEdicao(const TEstadoEdicao& antes, const TEstadoEdicao& depois,
                               TTipoPasso tipo, int i, int j,
                               std::function<void(const TEstadoEdicao&)> aplica)
    : antes_(antes), depois_(depois), tipo_(tipo), i_(i), j_(j), aplica_(std::move(aplica)) {
    setText(Descricao());
}

// Clearing the flag makes the next redo apply the later state instead of taking it as already in
// place.
void TComandoEdicao::undo() {
    aplica_(antes_);
    feito_ = false;
}

void TComandoEdicao::redo() {
    // pushed after the edit: the first redo finds it done
    if (!feito_) aplica_(depois_);
    feito_ = false;
}

// Translated at each call, so a caption built from it follows a change of language, while the text
// set in the constructor stays as it was then.
QString TComandoEdicao::Descricao() const {
    switch (tipo_) {
        case TTipoPasso::Setar:
            return QCoreApplication::translate("TPrincipal", "setar ponto [%1,%2]").arg(i_).arg(j_);
        case TTipoPasso::Mover:
            return QCoreApplication::translate("TPrincipal", "mover ponto [%1,%2]").arg(i_).arg(j_);
        case TTipoPasso::CorFrente:
            return QCoreApplication::translate("TPrincipal", "cor da frente");
        case TTipoPasso::CorFundo:
            return QCoreApplication::translate("TPrincipal", "cor do fundo");
        case TTipoPasso::Exemplo:
            // For an example i_ is its index from 0, not a row of the net; an index out of range
            // gives the caption without a name.
            if (i_ >= 0 && i_ < static_cast<int>(Exemplos().size()))
                return QCoreApplication::translate("TPrincipal", "exemplo %1")
                    .arg(QCoreApplication::translate("Exemplos", Exemplos()[i_].Nome));
            return QCoreApplication::translate("TPrincipal", "exemplo %1").arg(QString());
    }
    return {};
}

void TPrincipal::MontaEditar() {
    Editar1 = menuBar()->addMenu(QString());
    Editar1->setObjectName(QStringLiteral("Editar1"));
    // The stack must exist before the connection to its indexChanged below; as a child of the
    // window it is deleted with it.
    Historico = new QUndoStack(this);
    Desfazer1 = Editar1->addAction(QString());
    Desfazer1->setObjectName(QStringLiteral("Desfazer1"));
    Desfazer1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    Refazer1 = Editar1->addAction(QString());
    Refazer1->setObjectName(QStringLiteral("Refazer1"));
    Refazer1->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    connect(Desfazer1, &QAction::triggered, this, [this] { Desfazer1Click(); });
    connect(Refazer1, &QAction::triggered, this, [this] { Refazer1Click(); });
    connect(Historico, &QUndoStack::indexChanged, this, [this] { AtualizaEditar(); });
}

void TPrincipal::Desfazer1Click() {
    // The drag is ended before the history moves, so the step is not applied in the middle of it.
    if (arrasto_.Ativo) CancelaArrasto();
    Historico->undo();
}

void TPrincipal::Refazer1Click() {
    if (arrasto_.Ativo) CancelaArrasto();
    Historico->redo();
}

void TPrincipal::AtualizaEditar() {
    const auto descricao = [this](int indice) {
        const auto* c = dynamic_cast<const TComandoEdicao*>(Historico->command(indice));
        return c ? c->Descricao() : QString();
    };
    // The index counts the steps now done, so undo takes back command k - 1 and redo repeats
    // command k. With three steps and one undone, k is 2: the captions name commands 1 and 2.
    const int k = Historico->index();
    Desfazer1->setEnabled(Historico->canUndo());
    Refazer1->setEnabled(Historico->canRedo());
    Desfazer1->setText(Historico->canUndo() ? tr("Desfazer %1").arg(descricao(k - 1))
                                            : tr("Desfazer"));
    Refazer1->setText(Historico->canRedo() ? tr("Refazer %1").arg(descricao(k)) : tr("Refazer"));
}

TEstadoEdicao TPrincipal::EstadoAtual() const {
    return {Cena.RedeControle, Cena.CorFrente, Cena.CorFundo};
}

// Makes the present state the base against which the next step is compared. The captions are
// updated explicitly because clearing an already empty stack signals no change.
void TPrincipal::IniciaHistorico() {
    Historico->clear();
    registrado_ = EstadoAtual();
    AtualizaEditar();
}

void TPrincipal::RegistraPasso(TTipoPasso tipo, int i, int j) {
    const TEstadoEdicao agora = EstadoAtual();
    // An edit that leaves the net and both colours as they were makes no step and keeps the steps
    // that could be redone.
    if (agora == registrado_) return;
    // The stack takes ownership of the command, drops any undone steps and calls redo at once.
    Historico->push(new TComandoEdicao(registrado_, agora, tipo, i, j,
                                       [this](const TEstadoEdicao& e) { AplicaEstado(e); }));
    registrado_ = agora;
}

// Puts a recorded state into the scene and the two colour shapes, then redraws.
void TPrincipal::AplicaEstado(const TEstadoEdicao& estado) {
    Cena.RedeControle = estado.Rede;
    Cena.CorFrente = estado.CorFrente;
    Cena.CorFundo = estado.CorFundo;
    FrenteShp->DefinePreenchimento(estado.CorFrente);
    FundoShp->DefinePreenchimento(estado.CorFundo);
    FrenteShp->update();
    FundoShp->update();
    // The restored state becomes the base for the next step; otherwise an edit after an undo would
    // record the undone state as its "before".
    registrado_ = estado;
    Executa([this] {
        if (Cena.Selecionado) MostraSelecionado();
        RedesenhaComoSetar();
    });
    MarcaAlteracoes();
}

// The perspective is computed first because the drawing uses the scene's MatrizFinal.
// DesenhaComoSetar alone draws with the matrices as they stand.
void TPrincipal::RedesenhaComoSetar() {
    CalculaPerspectiva(Cena.PosCamera, Cena.PontoVisao);
    DesenhaComoSetar();
}

void TPrincipal::DesenhaComoSetar() {
    // a new image (a resize, a zoom) is drawn again by this sequence
    sequencia_ = TSequencia::Setar;
    // the floor always before the markers and the mesh; the aids only where switched on
    LimpaVisao();
    Eixos();
    DesenharSuperficie();
    ProjetaControle();
    DesenhaRedeSeVisivel(*desenho_, TamanhoVisao(), Cena, Cena.MatrizFinal);
    DesenhaControle();
    SuperBezier();
    DesenhaConstrucaoSeVisivel(*desenho_, TamanhoVisao(), Cena, Cena.MatrizFinal);
}
