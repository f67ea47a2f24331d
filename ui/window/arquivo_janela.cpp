// The file commands of the window: open and save scenes, export the picture, the title
// with its unsaved-changes mark, and the question before unsaved changes are lost. None of
// it shows until a file is opened or saved: until then title and closing are as ever.
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "document/exporta_imagem.h"
#include "geometry/erros.h"
#include "language/configuracao.h"
#include "language/idioma.h"
#include "render/canvas/canvas_gravado.h"
#include "render/canvas/canvas_raster.h"
#include "render/canvas/canvas_svg.h"
#include "ui/outside/vista_externa.h"
#include "ui/widgets/caixas.h"
#include "ui/widgets/controles.h"
#include "ui/window/dialogos.h"
#include "ui/window/guarda.h"
#include "ui/window/principal.h"

namespace {

QAction* Item(QMenu* menu, const char* nome, const QKeySequence& atalho) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(QLatin1String(nome));
    a->setShortcut(atalho);
    return a;
}

const QString ChavePasta = QStringLiteral("arquivos/pasta");

// The folder a file dialog starts in: the scene's, else the last one used, else home.
QString PastaInicial(const QString& arquivoCena) {
    if (!arquivoCena.isEmpty()) return QFileInfo(arquivoCena).absolutePath();
    const QString ultima = LeConfiguracao(ChavePasta).toString();
    // The remembered folder may have been removed since it was stored.
    if (!ultima.isEmpty() && QFileInfo(ultima).isDir()) return ultima;
    return QDir::homePath();
}

// Kept quietly: a folder not remembered is no reason to interrupt the user.
void GuardaPasta(const QString& caminho) {
    try {
        GravaConfiguracao(ChavePasta, QFileInfo(caminho).absolutePath());
    } catch (const EErro&) {
    }
}

int Inteiro(double v) {
    // Clamping comes before the cast, so the value fits an int and the camera's range. Halves go
    // to the even neighbour in the default rounding mode: 2.5 gives 2.
    return static_cast<int>(
        std::clamp(std::nearbyint(v), double{CameraMinima}, double{CameraMaxima}));
}

}  // namespace

void TPrincipal::MontaArquivo(QMenu* arquivo) {
    // captions in Retraduz
    AbrirCena1 = Item(arquivo, "AbrirCena1", QKeySequence::Open);
    SalvarCena1 = Item(arquivo, "SalvarCena1", QKeySequence::Save);
    SalvarCenaComo1 =
        Item(arquivo, "SalvarCenaComo1", QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    ExportarImagem1 = Item(arquivo, "ExportarImagem1", QKeySequence(QStringLiteral("Ctrl+E")));
    arquivo->addSeparator();
}

// Needs the actions made by MontaArquivo, and should run once: each run would wrap the MouseUp
// handlers below again.
void TPrincipal::LigaArquivo() {
    connect(AbrirCena1, &QAction::triggered, this, [this] { AbrirCena1Click(); });
    connect(SalvarCena1, &QAction::triggered, this, [this] { SalvarCena1Click(); });
    connect(SalvarCenaComo1, &QAction::triggered, this, [this] { SalvarCenaComo1Click(); });
    connect(ExportarImagem1, &QAction::triggered, this, [this] { ExportarImagem1Click(); });
    // after the handlers bound before: the mark follows what they changed
    for (QSlider* barra : {TrackBarX, TrackBarY, TrackBarZ})
        connect(barra, &QSlider::valueChanged, this, [this] { MarcaAlteracoes(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { MarcaAlteracoes(); });
    connect(SpBtSel, &QToolButton::clicked, this, [this] { MarcaAlteracoes(); });
    for (TEventosMouse* e : {&PaintBox1->Eventos, &PaintBox2->Eventos, &Preto->Eventos}) {
        // The old handler is copied into the lambda before the new one replaces it, and runs first
        // so that the comparison sees its changes. It may be empty, hence the test.
        e->MouseUp = [this, solta = e->MouseUp](Qt::MouseButton b, int x, int y) {
            if (solta) solta(b, x, y);
            MarcaAlteracoes();
        };
    }
}

TDadosCena TPrincipal::DadosAtuais() const {
    TDadosCena d;
    // PosCamera is used from index 1. The coordinates are rounded to whole numbers, the form in
    // which they are saved, so a fraction left in the camera does not count as a change.
    d.Camera = {Inteiro(Cena.PosCamera[1]), Inteiro(Cena.PosCamera[2]), Inteiro(Cena.PosCamera[3])};
    d.Rede = Cena.RedeControle;
    // the palette-relative flag is not part of the colour
    d.CorFrente = Cena.CorFrente & 0xFFFFFF;
    d.CorFundo = Cena.CorFundo & 0xFFFFFF;
    return d;
}

void TPrincipal::AtualizaTitulo() {
    if (arquivoCena_.isEmpty()) {
        setWindowTitle(TituloTraduzido());
        return;
    }
    QString nome = QFileInfo(arquivoCena_).fileName();
    // Qt takes "[*]" in a title as the place of the modified mark and shows a doubled one
    // literally, so a file named "a[*]b" must become "a[*][*]b".
    nome.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(nome + QStringLiteral("[*] - ") + TituloTraduzido());
    // Comes after the title is set, because setWindowModified expects the "[*]" placeholder to be
    // there.
    MarcaAlteracoes();
}

void TPrincipal::MarcaAlteracoes() {
    // The mark is a comparison with the data last saved or opened, not a record of edits: changing
    // a value and putting it back clears it. Without a file it stays off, which is why
    // PodeDescartar then asks nothing.
    setWindowModified(!arquivoCena_.isEmpty() && !(DadosAtuais() == salvos_));
}

// True when the caller may go on and replace or close the scene. The mark is computed afresh, so a
// change that did not update it still counts.
bool TPrincipal::PodeDescartar() {
    MarcaAlteracoes();
    if (!isWindowModified()) return true;
    switch (PerguntaSalvar(QFileInfo(arquivoCena_).fileName())) {
        case TResposta::Salvar:
            // A save that fails returns false, so the opening or closing is called off and the
            // scene stays in the window.
            return SalvaCena(arquivoCena_);
        case TResposta::Descartar:
            return true;
        case TResposta::Cancelar:
            break;
    }
    return false;
}

void TPrincipal::closeEvent(QCloseEvent* evento) {
    if (!PodeDescartar()) {
        evento->ignore();
        return;
    }
    // Reached only when the close is certain; a cancelled close must not run it.
    if (docaRestaurada_) VistaExterna->Guarda(true);
    evento->accept();
}

void TPrincipal::PoeDados(const TDadosCena& dados) {
    // Each setValue that changes a bar also runs MarcaAlteracoes, which still compares with the
    // old salvos_. The mark is settled by AtualizaTitulo once AbreCena has replaced both.
    TrackBarX->setValue(dados.Camera[0]);
    TrackBarY->setValue(dados.Camera[1]);
    TrackBarZ->setValue(dados.Camera[2]);
    // a bar already there raises no change: the camera follows the bars all the same
    TrackBarXChange();
    TrackBarYChange();
    TrackBarZChange();
    Cena.RedeControle = dados.Rede;
    FrenteShp->DefinePreenchimento(dados.CorFrente);
    FundoShp->DefinePreenchimento(dados.CorFundo);
    Cena.CorFrente = dados.CorFrente;
    Cena.CorFundo = dados.CorFundo;
    // DefinePreenchimento only stores the colour and its description, so the repaint is requested
    // here.
    FrenteShp->update();
    FundoShp->update();
    // The selection refers to a point of the net just replaced, so its indices, the coordinate
    // fields and the caption are reset together.
    Cena.Selecionado = false;
    Cena.SelI = 0;
    Cena.SelJ = 0;
    for (QLineEdit* e : {PtControleX, PtControleY, PtControleZ}) e->clear();
    SelCoord->setText(QStringLiteral("[i,j]"));
    AutoDimensiona(SelCoord);
}

bool TPrincipal::AbreCena(const QString& caminho) {
    bool aberta = false;
    Executa([&] {
        // everything is checked before anything changes
        const TDadosCena dados = LeCena(caminho);
        PoeDados(dados);
        arquivoCena_ = QFileInfo(caminho).absoluteFilePath();
        salvos_ = dados;
        // Set last, so it is true only when every step before it has finished; the code after
        // Executa relies on it to know the outcome.
        aberta = true;
    });
    if (!aberta) return false;
    GuardaPasta(caminho);
    SpeedButton1Click();
    IniciaHistorico();
    // Comes last so that the title and its mark reflect the state after the two calls above.
    AtualizaTitulo();
    return true;
}

bool TPrincipal::SalvaCena(const QString& caminho) {
    bool salva = false;
    Executa([&] {
        // Taken once, so what is written and what later comparisons use are the same data.
        const TDadosCena dados = DadosAtuais();
        GravaCena(caminho, dados);
        // The name changes only after GravaCena has returned: a failed "save as" leaves the scene
        // tied to its earlier file and still marked as changed.
        arquivoCena_ = QFileInfo(caminho).absoluteFilePath();
        salvos_ = dados;
        salva = true;
    });
    if (salva) GuardaPasta(caminho);
    AtualizaTitulo();
    return salva;
}

bool TPrincipal::ExportaImagem(const QString& caminho) {
    bool feita = false;
    Executa([&] {
        // PNG stores the pixels already on the canvas. Any other format takes the SVG branch,
        // which replays the recorded drawing at the same width and height. Neither touches
        // arquivoCena_ or salvos_, so exporting does not count as saving.
        if (FormatoImagem(caminho) == TFormatoImagem::Png) {
            GravaPng(caminho, tela_->Imagem());
        } else {
            CanvasSvg svg(tela_->Imagem().width(), tela_->Imagem().height());
            desenho_->Reproduz(svg);
            GravaArquivo(caminho, svg.Documento());
        }
        feita = true;
    });
    if (feita) {
        GuardaPasta(caminho);
        StatusPanels[3]->setText(
            tr("Imagem exportada para %1").arg(QFileInfo(caminho).absoluteFilePath()));
    }
    return feita;
}

void TPrincipal::AbrirCena1Click() {
    // The question comes before the file dialog, so a scene saved here stays saved even if the
    // dialog is then cancelled.
    if (!PodeDescartar()) return;
    const QString caminho = EscolheArquivo(TDialogo::AbrirCena, PastaInicial(arquivoCena_));
    if (!caminho.isEmpty()) AbreCena(caminho);
}

void TPrincipal::SalvarCena1Click() {
    // A scene without a file has no name to write to, so the first save asks for one.
    if (arquivoCena_.isEmpty())
        SalvarCenaComo1Click();
    else
        SalvaCena(arquivoCena_);
}

void TPrincipal::SalvarCenaComo1Click() {
    const QString caminho = EscolheArquivo(TDialogo::SalvarCena, PastaInicial(arquivoCena_));
    if (!caminho.isEmpty()) SalvaCena(caminho);
}

void TPrincipal::ExportarImagem1Click() {
    const QString caminho = EscolheArquivo(TDialogo::ExportarImagem, PastaInicial(arquivoCena_));
    if (!caminho.isEmpty()) ExportaImagem(caminho);
}

void TPrincipal::ExportarExterna1Click() {
    const QString caminho = EscolheArquivo(TDialogo::ExportarImagem, PastaInicial(arquivoCena_));
    if (!caminho.isEmpty()) ExportaExterna(caminho);
}

bool TPrincipal::ExportaExterna(const QString& caminho) {
    bool feita = false;
    Executa([&] {
        // Read once, so the size given to the file and the size drawn are the same.
        const TTamanho tamanho = VistaExterna->Visao->Tamanho();
        GravaDesenho(caminho, tamanho,
                     [&](Canvas& tela) { VistaExterna->DesenhaEm(tela, tamanho); });
        feita = true;
    });
    if (feita) {
        GuardaPasta(caminho);
        StatusPanels[3]->setText(
            tr("Vista externa exportada para %1").arg(QFileInfo(caminho).absoluteFilePath()));
    }
    return feita;
}
