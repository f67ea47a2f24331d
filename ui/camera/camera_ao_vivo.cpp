// Live camera: while "Atualizar ao mover" is checked, a moved track bar also redraws the view
// as the "Camera" command does, coalesced to one redraw per pass of the event loop. A camera
// that cannot be computed puts its message in the status bar instead of the error box.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "geometry/observador_mudo.h"
#include "geometry/texto_numero.h"
#include "geometry/transformacao_visao.h"
#include "render/canvas/canvas_raster.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/inspetor/folha_superficie.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/visao_widget.h"
#include "ui/window/principal.h"

namespace {

QString Posicao(const TVetor& c) {
    return QStringLiteral("(%1, %2, %3)")
        .arg(QString::fromStdString(TextoNumero(c[1])), QString::fromStdString(TextoNumero(c[2])),
             QString::fromStdString(TextoNumero(c[3])));
}

// The error's message and what it came from, as one sentence.
QString MensagemCamera(const char* erro, const TVetor& c) {
    const QString e = QString::fromUtf8(erro);
    if (c[1] == 0 && c[2] == 0 && c[3] == 0)
        return e + QStringLiteral(": the camera at ") + Posicao(c) +
               QStringLiteral(" stands on the view point.");
    if (c[1] == 0 && c[3] == 0)
        return e + QStringLiteral(": the camera at ") + Posicao(c) +
               (c[2] > 0 ? QStringLiteral(" stands straight above the view point.")
                         : QStringLiteral(" stands straight below the view point."));
    return e + QStringLiteral(": no view can be computed from the camera at ") + Posicao(c) +
           QLatin1Char('.');
}

}  // namespace

void TPrincipal::MontaAoVivo(QMenu* exibir) {
    AtualizarAoMover1 = exibir->addAction(QString());
    AtualizarAoMover1->setObjectName(QStringLiteral("AtualizarAoMover1"));
    AtualizarAoMover1->setCheckable(true);
    connect(AtualizarAoMover1, &QAction::toggled, this, [this] { AtualizarAoMover1Click(); });
}

void TPrincipal::AtualizarAoMover1Click() {
    // Switching on draws nothing: the next move of a bar does. Switching off takes back the
    // message it showed; a redraw still queued finds the item unchecked and does nothing.
    if (AtualizarAoMover1->isChecked()) return;
    if (!mensagemAoVivo_.isEmpty() && StatusPanels[3]->text() == mensagemAoVivo_)
        StatusPanels[3]->clear();
    mensagemAoVivo_.clear();
}

void TPrincipal::AgendaCameraAoVivo() {
    if (!AtualizarAoMover1 || !AtualizarAoMover1->isChecked() || aoVivoPendente_) return;
    aoVivoPendente_ = true;
    // queued: every change of this pass is drawn once, at the bars' last position
    QMetaObject::invokeMethod(
        this, [this] { CameraAoVivo(); }, Qt::QueuedConnection);
}

void TPrincipal::CameraAoVivo() {
    aoVivoPendente_ = false;
    if (!AtualizarAoMover1->isChecked()) return;
    QString mensagem;
    // A failing camera is found on a copy of the scene, before anything is cleared or shown:
    // the picture, the inspector, the matrices and the projected net all stay those of the
    // last good position, consistent with each other.
    TVetor origem = Cena.PontoVisao;
    origem[1] = origem[2] = origem[3] = 0;
    TCena prova = Cena;
    TObservadorMudo mudo;
    try {
        ::CalculaPerspectiva(prova, Cena.PosCamera, origem, mudo);
    } catch (const std::exception& e) {
        mensagem = MensagemCamera(e.what(), Cena.PosCamera);
    }
    if (mensagem.isEmpty()) {
        ++redesenhosAoVivo_;
        try {
            RedesenhaCamera();
        } catch (const std::exception& e) {
            // a drawer failed (a point beyond the pixel range): as "Camera" leaves it, boxless
            mensagem = QString::fromUtf8(e.what()) +
                       QStringLiteral(" while drawing the view from the camera at ") +
                       Posicao(Cena.PosCamera) + QLatin1Char('.');
        }
    }
    if (!mensagem.isEmpty()) {
        mensagemAoVivo_ = mensagem;
        StatusPanels[3]->setText(mensagem);
    } else if (!mensagemAoVivo_.isEmpty()) {
        if (StatusPanels[3]->text() == mensagemAoVivo_) StatusPanels[3]->clear();
        mensagemAoVivo_.clear();
    }
    FolhaPonto->Atualiza();
    FolhaSuperficie->Atualiza();
    Visao->AtualizaImagem(tela_->TomaAlterada());
    if (VistaExterna) VistaExterna->Atualiza();
}
