// The view follows the window: the window opens within the screen, the view takes the room
// it is given, and its image is made again at the view's size (in device pixels, at the zoom)
// and drawn by the sequence that drew the picture last, once per pass of the event loop.
// A failure of that redraw goes to the fourth status panel, as the live camera's does.
#include <QDockWidget>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "render/ampliacao.h"
#include "render/canvas/canvas_gravado.h"
#include "render/canvas/canvas_raster.h"
#include "render/scene/desenho_cena.h"
#include "render/scene/piso.h"
#include "render/tela.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/lugar_janela.h"
#include "ui/view/visao_widget.h"
#include "ui/window/principal.h"

namespace {

bool Igual(const TTamanho& a, const TTamanho& b) {
    return a.Largura == b.Largura && a.Altura == b.Altura && a.Escala == b.Escala &&
           a.Razao == b.Razao;
}

}  // namespace

void TPrincipal::ColocaNaTela() {
    if (isMaximized() || isFullScreen()) return;
    const QScreen* tela = screen();
    if (!tela) return;
    // the frame is known once the window system has one; until then the client area alone
    const QRect externo = frameGeometry(), cliente = geometry();
    const QMargins moldura(cliente.left() - externo.left(), cliente.top() - externo.top(),
                           externo.right() - cliente.right(), externo.bottom() - cliente.bottom());
    const QRect lugar = LugarNaTela(tela->availableGeometry(), size(), moldura);
    if (lugar.size() != size()) resize(lugar.size());
    move(lugar.topLeft() - QPoint(moldura.left(), moldura.top()));
}

bool TPrincipal::DocaAcoplada() const {
    return VistaExterna && VistaExterna->isVisible() && !VistaExterna->isFloating();
}

// Docked at a side, the outside view takes its room from the window: once for each docking,
// the window grows by the width the dock wants, as far as the screen has room beside it.
// Floating or closed, the dock gives back what the window grew by. While this settles the
// view may pass through other sizes: it is not drawn again until the window has settled, and
// then only if its size did change.
void TPrincipal::AcomodaDoca() {
    if (!VistaExterna) return;
    if (docaRestaurada_) VistaExterna->Guarda(false);
    const bool janelaLivre = !isMaximized() && !isFullScreen();
    const QScreen* tela = screen();
    if (!DocaAcoplada()) {
        if (crescimentoDoca_ > 0 && janelaLivre) resize(width() - crescimentoDoca_, height());
        crescimentoDoca_ = 0;
        docaAcomodada_ = false;
    } else if (!docaAcomodada_) {
        docaAcomodada_ = true;
        if (tela && janelaLivre) {
            const int separador =
                style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
            const QRect livre = tela->availableGeometry();
            const int cabe = std::min(VistaExterna->LarguraDesejada() + separador,
                                      livre.width() - frameGeometry().width());
            if (cabe > 0) {
                resize(width() + cabe, height());
                crescimentoDoca_ = cabe;
                // pushed left where the right edge would leave the screen
                const int sobra = frameGeometry().right() - livre.right();
                if (sobra > 0)
                    move(pos() -
                         QPoint(std::min(sobra, frameGeometry().left() - livre.left()), 0));
            }
        }
    }
    // once the window has its new width the dock takes what it wants of it (also after a move
    // to the other side, where the toolkit gives it its smallest width); a pass later the
    // view is drawn again if it has a new size
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (DocaAcoplada())
                resizeDocks({VistaExterna}, {VistaExterna->LarguraDesejada()}, Qt::Horizontal);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    docaAcomodando_ = false;
                    AgendaRefazVisao();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void TPrincipal::CriaImagem() {
    const TTamanho t =
        TamanhoDaVisao(Visao->width(), Visao->height(), ampliacao_, Visao->devicePixelRatioF());
    auto tela = std::make_unique<CanvasRaster>(t.Largura, t.Altura, t.Razao);
    tela->DefineLarguraLinha(LarguraLinha(t));
    auto desenho = std::make_unique<CanvasGravado>(*tela, t.Largura, t.Altura);
    desenho->DefineLarguraLinha(LarguraLinha(t));
    tela->DefineRepinturaParcial([this](const QRegion& r) { Visao->RepintaImagem(r); });
    Visao->DefineImagem(&tela->Imagem());
    desenho_ = std::move(desenho);
    tela_ = std::move(tela);
    tamanho_ = t;
}

void TPrincipal::AgendaRefazVisao() {
    if (!tela_ || refazerPendente_) return;
    refazerPendente_ = true;
    // queued: a drag that resizes many times in one pass is drawn once, at its last size
    QMetaObject::invokeMethod(
        this, [this] { RefazVisao(); }, Qt::QueuedConnection);
}

void TPrincipal::RefazVisao(bool sempre) {
    refazerPendente_ = false;
    if (!tela_ || (docaAcomodando_ && !sempre)) return;
    const TTamanho novo =
        TamanhoDaVisao(Visao->width(), Visao->height(), ampliacao_, Visao->devicePixelRatioF());
    if (!sempre && Igual(novo, tamanho_)) return;
    // the drawing state the drawers hand on, as the old image left it
    const TCor caneta = tela_->CorCaneta(), pincel = tela_->CorPincel();
    CriaImagem();
    desenho_->DefineCorCaneta(caneta);
    desenho_->DefineCorPincel(pincel);
    ++visoesRefeitas_;
    QString mensagem;
    try {
        DesenhaUltimaSequencia();
    } catch (const std::exception& e) {
        // as the live camera leaves it: the part drawn stays, the reason in the status bar
        mensagem = QString::fromUtf8(e.what()) +
                   QStringLiteral(" while drawing the view at %1 × %2 pixels")
                       .arg(tamanho_.Largura)
                       .arg(tamanho_.Altura) +
                   QLatin1Char('.');
    }
    if (!mensagem.isEmpty()) {
        mensagemRefeita_ = mensagem;
        StatusPanels[3]->setText(mensagem);
    } else if (!mensagemRefeita_.isEmpty()) {
        if (StatusPanels[3]->text() == mensagemRefeita_) StatusPanels[3]->clear();
        mensagemRefeita_.clear();
    }
    tela_->TomaAlterada();  // the new image is painted whole
    FolhaPonto->Atualiza();
    if (VistaExterna) VistaExterna->Atualiza();
}

// The picture's own pipeline is kept: the matrices, the inspector and the camera the picture
// was computed for stay as they are, whatever the track bars say now.
void TPrincipal::DesenhaUltimaSequencia() {
    switch (sequencia_) {
        case TSequencia::Inicio:
            desenho_->DefineCorPincel(RGB(255, 255, 255));
            Eixos();
            // start-up draws its floor before the background colour is set: in black
            ::DesenhaPiso(*desenho_, TamanhoVisao(), Cena.MatrizFinal, RGB(0, 0, 0));
            if (!ativado_) return;
            ProjetaControle();
            DesenhaControle();
            SuperBezier();
            return;
        case TSequencia::Camera: {
            // the floor goes under or over the surface as seen from the picture's camera
            const TVetor agora = Cena.PosCamera;
            if (descrita_) Cena.PosCamera = descrita_->first;
            try {
                DesenhaCamera(Cena, *desenho_, TamanhoVisao(), [](TVetor, TVetor) {});
            } catch (...) {
                Cena.PosCamera = agora;
                throw;
            }
            Cena.PosCamera = agora;
            return;
        }
        case TSequencia::Setar:
            DesenhaComoSetar();
            return;
    }
}
