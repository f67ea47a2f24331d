/*
 * Carries out the file commands, from the menu click to the scene on disk and the title bar. A
 * click handler picks a path through EscolheArquivo and passes it to AbreCena, SalvaCena or an
 * export, which do the work inside passos_.Executa and report by a bool whether it reached its
 * end. Whatever replaces the scene at the user's request first goes through PodeDescartar, which
 * may itself save. The document's signals keep the title current, and exemplo_ remembers the
 * example in play so that a scene without a file still has a name. Monta must run before Retraduz,
 * Letras or an export of the outside view, as these use pointers it sets.
 */
#include "ui/window/arquivos.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>

#include "document/documento_cena.h"
#include "document/exemplos.h"
#include "document/exporta_imagem.h"
#include "geometry/erros.h"
#include "language/configuracao.h"
#include "language/idioma.h"
#include "render/canvas/canvas_gravado.h"
#include "render/canvas/canvas_raster.h"
#include "render/canvas/canvas_svg.h"
#include "ui/access/aceleradores.h"
#include "ui/edit/arrasto_ponto.h"
#include "ui/outside/doca_externa.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/imagem_visao.h"
#include "ui/view/passos_cena.h"
#include "ui/window/dialogos.h"
#include "ui/window/mensagens.h"

namespace {

// The caption stays empty until Retraduz fills it. The object name matters beyond this class:
// TDicas finds an item's tip by it, so renaming an item here loses its tip.
QAction* Item(QMenu* menu, const char* nome, const QKeySequence& atalho) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(QLatin1String(nome));
    a->setShortcut(atalho);
    return a;
}

// Shared by PastaInicial, which reads it, and GuardaPasta, which writes it.
const QString ChavePasta = QStringLiteral("arquivos/pasta");

// The folder a file dialog starts in: the scene's, else the last one used, else home.
QString PastaInicial(const QString& arquivoCena) {
    if (!arquivoCena.isEmpty()) return QFileInfo(arquivoCena).absolutePath();
    const QString ultima = LeConfiguracao(ChavePasta).toString();
    // The remembered folder may have been deleted or unmounted since, so it counts only while it
    // is still a directory.
    if (!ultima.isEmpty() && QFileInfo(ultima).isDir()) return ultima;
    return QDir::homePath();
}

// Kept quietly: a folder not remembered is no reason to interrupt the user.
void GuardaPasta(const QString& caminho) {
    // Only EErro is swallowed; another exception type would still leave this function.
    try {
        GravaConfiguracao(ChavePasta, QFileInfo(caminho).absolutePath());
    } catch (const EErro&) {
    }
}

}  // namespace

// The references are kept, not copied, so the document, steps, picture, drag and messages must
// outlive this object. The items do not exist yet after construction; Monta makes them.
TArquivos::TArquivos(QMainWindow* janela, TDocumentoCena& documento, TPassosCena& passos,
                     TImagemVisao& imagem, TArrastoPonto& arrasto, TMensagens& mensagens,
                     QObject* pai)
    : QObject(pai),
      janela_(janela),
      documento_(documento),
      passos_(passos),
      imagem_(imagem),
      arrasto_(arrasto),
      mensagens_(mensagens) {
    // the title follows the file in play and whether the scene still matches it
    connect(&documento_, &TDocumentoCena::ArquivoMudou, this, &TArquivos::AtualizaTitulo);
    // a scene from a file is named by it, not by the example it may have started from
    connect(&documento_, &TDocumentoCena::ArquivoMudou, this, [this] {
        if (!documento_.Arquivo().isEmpty()) exemplo_ = -1;
    });
    connect(&documento_, &TDocumentoCena::ModificadoMudou, janela_, &QWidget::setWindowModified);
}

// Meant to run once: a second call would add the items again and connect the outside view's export
// twice. The order of the calls is the order of the menu.
void TArquivos::Monta(QMenu* arquivo, TDocaExterna& doca) {
    doca_ = &doca;
    // captions in Retraduz
    AbrirCena1 = Item(arquivo, "AbrirCena1", QKeySequence::Open);
    SalvarCena1 = Item(arquivo, "SalvarCena1", QKeySequence::Save);
    SalvarCenaComo1 =
        Item(arquivo, "SalvarCenaComo1", QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    ExportarImagem1 = Item(arquivo, "ExportarImagem1", QKeySequence(QStringLiteral("Ctrl+E")));
    arquivo->addSeparator();
    connect(AbrirCena1, &QAction::triggered, this, [this] { AbrirCena1Click(); });
    connect(SalvarCena1, &QAction::triggered, this, [this] { SalvarCena1Click(); });
    connect(SalvarCenaComo1, &QAction::triggered, this, [this] { SalvarCenaComo1Click(); });
    connect(ExportarImagem1, &QAction::triggered, this, [this] { ExportarImagem1Click(); });
    // This item belongs to the outside view's own menu, so only its click is handled here;
    // Retraduz does not touch its caption.
    connect(doca.VistaExterna->Visao->ExportarExterna1, &QAction::triggered, this,
            [this] { ExportarExterna1Click(); });

    Exemplos1 = arquivo->addMenu(QString());
    Exemplos1->setObjectName(QStringLiteral("Exemplos1"));
    // Names count from 1 and indices from 0: the item Exemplo1 opens index 0. k is captured by
    // value, since the loop variable is gone by the time of a click.
    for (int k = 0; k < static_cast<int>(Exemplos().size()); ++k) {
        QAction* a = Exemplos1->addAction(QString());
        a->setObjectName(QStringLiteral("Exemplo%1").arg(k + 1));
        connect(a, &QAction::triggered, this, [this, k] { AbreExemplo(k); });
    }
    arquivo->addSeparator();
}

void TArquivos::AtualizaTitulo() {
    const QString& arquivo = documento_.Arquivo();
    if (arquivo.isEmpty()) {
        janela_->setWindowTitle(TituloTraduzido());
    } else {
        // Qt takes "[*]" in a title as the place of the unsaved mark and a doubled one as literal
        // text. A file called a[*].mavo3d thus becomes a[*][*].mavo3d, followed by the real
        // placeholder.
        QString nome = QFileInfo(arquivo).fileName();
        nome.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
        janela_->setWindowTitle(nome + QStringLiteral("[*] - ") + TituloTraduzido());
    }
    janela_->setWindowModified(documento_.Modificado());
}

// True means the caller may replace or drop the scene. A save that fails counts as a refusal, just
// like Cancelar, so work that could not be written stays in place.
bool TArquivos::PodeDescartar() {
    if (!documento_.TemTrabalho()) return true;
    const bool semArquivo = documento_.Arquivo().isEmpty();
    switch (PerguntaSalvar(NomeCena())) {
        case TResposta::Salvar:
            if (!semArquivo) return SalvaCena(documento_.Arquivo());
            {
                // a scene never saved gets its name now; no name, nothing lost
                const QString caminho =
                    EscolheArquivo(TDialogo::SalvarCena, PastaInicial(documento_.Arquivo()),
                                   NomeCena() + QStringLiteral(".mavo3d"));
                return !caminho.isEmpty() && SalvaCena(caminho);
            }
        case TResposta::Descartar:
            return true;
        case TResposta::Cancelar:
            break;
    }
    return false;
}

// The example's name is translated at each call, so it follows a change of language.
QString TArquivos::NomeCena() const {
    if (!documento_.Arquivo().isEmpty()) return QFileInfo(documento_.Arquivo()).fileName();
    if (exemplo_ >= 0) return QCoreApplication::translate("Exemplos", Exemplos()[exemplo_].Nome);
    return tr("sem título");
}

QString TArquivos::NomeSugerido(const char* padrao, const char* sufixo) const {
    const QString cena = documento_.Arquivo().isEmpty()
                             ? (exemplo_ >= 0 ? NomeCena() : QString())
                             : QFileInfo(documento_.Arquivo()).completeBaseName();
    return cena.isEmpty() ? QLatin1String(padrao) : cena + QLatin1String(sufixo);
}

void TArquivos::Redesenha() {
    passos_.Executa([this] { passos_.RedesenhaCamera(); });
}

bool TArquivos::AbreCena(const QString& caminho) {
    bool aberta = false;
    TVistaCena vista;
    passos_.Executa([&] {
        // everything is checked before anything changes
        const TDadosCena dados = LeCena(caminho);
        // LeCena has returned by now, so a file it rejects by throwing leaves the document as it
        // was. aberta is set last for the same reason: it stays false if any step before it
        // throws.
        documento_.AbreArquivo(caminho, dados);
        // Copied out because dados ends with the lambda, while the view is put back after it.
        vista = dados.Vista;
        aberta = true;
    });
    if (!aberta) return false;
    // The view goes back before Redesenha, so that the redraw already shows it. A file with an
    // empty view leaves the current one alone.
    if (PoeVista && !vista.Vazia()) PoeVista(vista);
    GuardaPasta(caminho);
    Redesenha();
    return true;
}

bool TArquivos::SalvaCena(const QString& caminho) {
    bool salva = false;
    passos_.Executa([&] {
        TDadosCena dados = documento_.Dados();
        // The view is taken at the moment of saving; with VistaAtual unset, dados keeps the view
        // that Dados gave it.
        if (VistaAtual) dados.Vista = VistaAtual();
        GravaCena(caminho, dados);
        // Only after GravaCena returns is the document told it was saved; in the other order a
        // failed write would leave it bound to a file that does not hold the scene.
        documento_.Salvo(caminho, dados);
        salva = true;
    });
    if (salva) GuardaPasta(caminho);
    return salva;
}

bool TArquivos::AbreCenaPerguntando(const QString& caminho) {
    // The drag ends before the question, so neither the question nor a save made from it meets a
    // point still being dragged.
    if (arrasto_.Ativo()) arrasto_.Cancela();
    return PodeDescartar() && AbreCena(caminho);
}

void TArquivos::AbreExemplo(int indice) {
    if (indice < 0 || indice >= static_cast<int>(Exemplos().size())) return;
    if (arrasto_.Ativo()) arrasto_.Cancela();
    if (!PodeDescartar()) return;
    passos_.Executa([&] { documento_.AbreExemplo(indice); });
    // Set after PodeDescartar, because the question names the scene being left through NomeCena,
    // which reads exemplo_. Set earlier, it would ask about the new example instead.
    exemplo_ = indice;
    Redesenha();
}

// mensagem is kept as a pointer by the status message, so it must live as long as the program, as
// the literals of both callers do. It arrives untranslated, marked by QT_TRANSLATE_NOOP, and must
// contain %1 for the path.
bool TArquivos::Exporta(const QString& caminho, const char* mensagem,
                        const std::function<void()>& grava) {
    bool feita = false;
    passos_.Executa([&] {
        grava();
        feita = true;
    });
    if (!feita) return false;
    GuardaPasta(caminho);
    const QString onde = QFileInfo(caminho).absoluteFilePath();
    // A function is passed instead of a finished text, so that tr runs whenever the message is
    // asked for and can answer in the language then in use.
    mensagens_.Mostra(
        this, std::function<QString()>([mensagem, onde] { return tr(mensagem).arg(onde); }));
    return true;
}

bool TArquivos::ExportaImagem(const QString& caminho) {
    return Exporta(caminho, QT_TRANSLATE_NOOP("TPrincipal", "Imagem exportada para %1"), [&] {
        const QImage& imagem = imagem_.Tela().Imagem();
        // The path alone decides the format. PNG takes the pixels on screen; otherwise the
        // recorded drawing is replayed into an SVG of the same size, so an 800 by 600 image gives
        // an 800 by 600 document of shapes.
        if (FormatoImagem(caminho) == TFormatoImagem::Png) {
            GravaPng(caminho, imagem);
        } else {
            CanvasSvg svg(imagem.width(), imagem.height());
            imagem_.Gravado().Reproduz(svg);
            GravaArquivo(caminho, svg.Documento());
        }
    });
}

bool TArquivos::ExportaExterna(const QString& caminho) {
    return Exporta(
        caminho, QT_TRANSLATE_NOOP("TPrincipal", "Vista externa exportada para %1"), [&] {
            TVistaExterna* vista = doca_->VistaExterna;
            // The view is drawn afresh at its widget's present size, and the same size goes to
            // both the file and the drawing so that they agree.
            const TTamanho tamanho = vista->Visao->Tamanho();
            GravaDesenho(caminho, tamanho, [&](Canvas& tela) { vista->DesenhaEm(tela, tamanho); });
        });
}

void TArquivos::AbrirCena1Click() {
    if (!PodeDescartar()) return;
    // PastaInicial is worked out after the question, so a scene just saved from it already decides
    // the starting folder.
    const QString caminho = EscolheArquivo(TDialogo::AbrirCena, PastaInicial(documento_.Arquivo()));
    if (!caminho.isEmpty()) AbreCena(caminho);
}

void TArquivos::SalvarCena1Click() {
    // A scene without a file has nowhere to be saved, so Save turns into Save As.
    if (documento_.Arquivo().isEmpty())
        SalvarCenaComo1Click();
    else
        SalvaCena(documento_.Arquivo());
}

void TArquivos::SalvarCenaComo1Click() {
    const QString caminho =
        EscolheArquivo(TDialogo::SalvarCena, PastaInicial(documento_.Arquivo()));
    if (!caminho.isEmpty()) SalvaCena(caminho);
}

void TArquivos::ExportarImagem1Click() {
    const QString caminho =
        EscolheArquivo(TDialogo::ExportarImagem, PastaInicial(documento_.Arquivo()),
                       NomeSugerido("mavo3d.png", ".png"));
    if (!caminho.isEmpty()) ExportaImagem(caminho);
}

void TArquivos::ExportarExterna1Click() {
    const QString caminho =
        EscolheArquivo(TDialogo::ExportarImagem, PastaInicial(documento_.Arquivo()),
                       NomeSugerido("vista_externa.png", "_vista_externa.png"));
    if (!caminho.isEmpty()) ExportaExterna(caminho);
}

void TArquivos::Retraduz() {
    AbrirCena1->setText(tr("Abrir cena…"));
    SalvarCena1->setText(tr("Salvar cena"));
    SalvarCenaComo1->setText(tr("Salvar cena como…"));
    ExportarImagem1->setText(tr("Exportar imagem…"));
    Exemplos1->setTitle(tr("Exemplos"));
    const QList<QAction*> itens = Exemplos1->actions();
    // Items match examples by position, which holds because Monta adds one action per example in
    // order and nothing else to this menu.
    for (int k = 0; k < itens.size() && k < static_cast<int>(Exemplos().size()); ++k)
        itens[k]->setText(QCoreApplication::translate("Exemplos", Exemplos()[k].Nome));
    AtualizaTitulo();
}

// The access letters go through tr because they must occur in the translated captions; the second
// argument tells translators which caption each belongs to. The submenu is represented by its
// menuAction, since the list holds actions.
std::vector<std::pair<QAction*, char>> TArquivos::Letras() const {
    return {{AbrirCena1, Letra(tr("A", "letra: Abrir cena…"))},
            {SalvarCena1, Letra(tr("S", "letra: Salvar cena"))},
            {SalvarCenaComo1, Letra(tr("o", "letra: Salvar cena como…"))},
            {ExportarImagem1, Letra(tr("E", "letra: Exportar imagem…"))},
            {Exemplos1->menuAction(), Letra(tr("m", "letra: Exemplos"))}};
}
