#include "ui/view/imagem_visao.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "document/documento_cena.h"
#include "document/uma_vez_por_passo.h"
#include "document/vista_cena.h"
#include "render/ampliacao.h"
#include "render/canvas/canvas_gravado.h"
#include "render/canvas/canvas_raster.h"
#include "render/scene/desenho_cena.h"
#include "render/tela.h"
#include "ui/view/visao_widget.h"

namespace {

bool Igual(const TTamanho& a, const TTamanho& b) {
    return a.Largura == b.Largura && a.Altura == b.Altura && a.Escala == b.Escala &&
           a.Razao == b.Razao && a.Dx == b.Dx && a.Dy == b.Dy;
}

bool MesmoVetor(const TVetor& a, const TVetor& b) {
    return a.Dimensao == b.Dimensao &&
           std::memcmp(a.Elem.data(), b.Elem.data(), sizeof a.Elem) == 0;
}

// A pan far beyond any picture is of no use; held so that no sum of pixels can overflow, and
// so that a scene file can keep it.
TPixel LimitaDeslocamento(TPixel d) {
    constexpr std::int64_t limite = DeslocamentoMaximo;
    return {std::clamp(d.x, -limite, limite), std::clamp(d.y, -limite, limite)};
}

}  // namespace

TImagemVisao::TImagemVisao(TDocumentoCena& documento, TVisao* visao, int ampliacao, QObject* pai)
    : QObject(pai), documento_(documento), visao_(visao), ampliacao_(ampliacao) {
    // queued: a drag that resizes many times in one pass is drawn once, at its last size
    refazer_ = new TUmaVezPorPasso(this, [this] { Refaz(); });
}

void TImagemVisao::Cria() {
    CriaImagem(TamanhoAtual());
}

TImagemVisao::~TImagemVisao() = default;

Canvas& TImagemVisao::Desenho() {
    return *desenho_;
}

TTamanho TImagemVisao::TamanhoAtual() const {
    TTamanho t =
        TamanhoDaVisao(visao_->width(), visao_->height(), ampliacao_, visao_->devicePixelRatioF());
    t.Dx = deslocamento_.x;
    t.Dy = deslocamento_.y;
    return t;
}

void TImagemVisao::CriaImagem(TTamanho t) {
    auto tela = std::make_unique<CanvasRaster>(t.Largura, t.Altura, t.Razao);
    tela->DefineLarguraLinha(LarguraLinha(t));
    auto desenho = std::make_unique<CanvasGravado>(*tela, t.Largura, t.Altura);
    desenho->DefineLarguraLinha(LarguraLinha(t));
    tela->DefineRepinturaParcial([this](const QRegion& r) { visao_->RepintaImagem(r); });
    visao_->DefineImagem(&tela->Imagem());
    desenho_ = std::move(desenho);
    tela_ = std::move(tela);
    tamanho_ = t;
}

bool TImagemVisao::DefineAmpliacao(int percentual, std::optional<TAncora> fixo) {
    if (!AmpliacaoValida(percentual)) return false;
    if (percentual == ampliacao_) return true;
    if (!fixo && (deslocamento_.x != 0 || deslocamento_.y != 0)) {
        const TPixel centro{tamanho_.Largura / 2, tamanho_.Altura / 2};
        const TProjetado p =
            PontoProjetado(static_cast<int>(centro.x), static_cast<int>(centro.y), tamanho_);
        fixo = TAncora{centro, p.x, p.y};
    }
    const double escala = static_cast<double>(percentual / 100.0L * tamanho_.Razao);
    const long double x = std::nearbyint(escala * static_cast<long double>(fixo ? fixo->X : 0));
    const long double y = std::nearbyint(escala * static_cast<long double>(fixo ? fixo->Y : 0));
    // where the point cannot be placed, the zoom is about the picture's origin
    if (fixo && std::isfinite(x) && std::isfinite(y) && std::fabs(x) < 0x1p40L &&
        std::fabs(y) < 0x1p40L)
        deslocamento_ = LimitaDeslocamento(
            {fixo->Pixel.x - tamanho_.Largura / 2 - static_cast<std::int64_t>(x),
             fixo->Pixel.y - tamanho_.Altura / 2 + static_cast<std::int64_t>(y)});
    ampliacao_ = percentual;
    Refaz(true);
    return true;
}

void TImagemVisao::DefineDeslocamento(TPixel deslocamento) {
    deslocamento = LimitaDeslocamento(deslocamento);
    if (deslocamento.x == deslocamento_.x && deslocamento.y == deslocamento_.y) return;
    deslocamento_ = deslocamento;
    Refaz(true);
}

void TImagemVisao::Desenhou(TSequencia sequencia) {
    sequencia_ = sequencia;
    if (camera_) cameraDesenhada_ = camera_->first;
}

void TImagemVisao::Tentada(const TVetor& camera, const TVetor& ponto) {
    if (tentada_ && MesmoVetor(tentada_->first, camera) && MesmoVetor(tentada_->second, ponto))
        return;
    tentada_.emplace(camera, ponto);
    emit CameraTentada(camera, ponto);
}

void TImagemVisao::Calculada() {
    if (!tentada_) return;
    if (camera_ && MesmoVetor(camera_->first, tentada_->first) &&
        MesmoVetor(camera_->second, tentada_->second))
        return;
    camera_ = tentada_;
    emit CameraMudou(camera_->first, camera_->second);
}

void TImagemVisao::Restaura(const TReceita& r) {
    sequencia_ = r.Sequencia;
    cameraDesenhada_ = r.CameraDesenhada;
    tentada_ = r.Tentada;
    camera_ = r.Camera;
    if (tentada_) emit CameraTentada(tentada_->first, tentada_->second);
    if (camera_) emit CameraMudou(camera_->first, camera_->second);
    Refaz(true);
}

void TImagemVisao::Mostra() {
    visao_->AtualizaImagem(tela_->TomaAlterada());
}

void TImagemVisao::AgendaRefaz() {
    if (tela_) refazer_->Agenda();
}

void TImagemVisao::Segura() {
    ++segura_;
}

void TImagemVisao::Solta() {
    if (segura_ > 0 && --segura_ == 0) AgendaRefaz();
}

void TImagemVisao::Refaz(bool sempre) {
    refazer_->Cancela();
    if (!tela_ || (segura_ > 0 && !sempre)) return;
    const TTamanho novo = TamanhoAtual();
    if (!sempre && Igual(novo, tamanho_)) return;
    // the drawing state the drawers hand on, as the old image left it
    const TCor caneta = tela_->CorCaneta(), pincel = tela_->CorPincel();
    CriaImagem(novo);
    desenho_->DefineCorCaneta(caneta);
    desenho_->DefineCorPincel(pincel);
    ++refeitas_;
    QString mensagem;
    try {
        DesenhaReceita();
    } catch (const std::exception& e) {
        // as the live camera leaves it: the part drawn stays, the reason in the status bar
        mensagem = QString::fromUtf8(e.what()) +
                   QStringLiteral(" while drawing the view at %1 × %2 pixels")
                       .arg(tamanho_.Largura)
                       .arg(tamanho_.Altura) +
                   QLatin1Char('.');
    }
    emit FalhaRedesenho(mensagem);
    // The new image is painted whole. The paint that the new size brought may already have
    // been made, from the old image, before this redraw: what the drawers did not repaint
    // themselves would never reach the screen.
    tela_->TomaAlterada();
    visao_->update();
    emit Refeita();
}

// The picture's own pipeline is kept: the matrices, the inspector and the camera the picture
// was computed for stay as they are, whatever the track bars say now.
void TImagemVisao::DesenhaReceita() {
    TCena& cena = documento_.Calculo();
    switch (sequencia_) {
        case TSequencia::Criacao:
        case TSequencia::Inicio:
            DesenhaInicio(cena, *desenho_, tamanho_, sequencia_ == TSequencia::Inicio);
            return;
        case TSequencia::Camera:
            DesenhaCameraCalculada(cena, *desenho_, tamanho_,
                                   cameraDesenhada_ ? *cameraDesenhada_ : cena.PosCamera);
            return;
        case TSequencia::Setar:
            DesenhaComoSetar(cena, *desenho_, tamanho_);
            return;
    }
}
