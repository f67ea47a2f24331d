#include "ui/camera/camera_ao_vivo.h"

#include <QAction>
#include <QMenu>

#include "document/documento_cena.h"
#include "document/uma_vez_por_passo.h"
#include "geometry/observador_mudo.h"
#include "geometry/texto_numero.h"
#include "geometry/transformacao_visao.h"
#include "ui/access/aceleradores.h"
#include "ui/view/passos_cena.h"
#include "ui/window/mensagens.h"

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

TCameraAoVivo::TCameraAoVivo(TDocumentoCena& documento, TPassosCena& passos, TMensagens& mensagens,
                             QObject* pai)
    : QObject(pai), documento_(documento), passos_(passos), mensagens_(mensagens) {
    // every change of a pass is drawn once, at the bars' last position
    redesenho_ = new TUmaVezPorPasso(this, [this] { Redesenha(); });
}

void TCameraAoVivo::Monta(QMenu* exibir) {
    AtualizarAoMover1 = exibir->addAction(QString());
    AtualizarAoMover1->setObjectName(QStringLiteral("AtualizarAoMover1"));
    AtualizarAoMover1->setCheckable(true);
    connect(AtualizarAoMover1, &QAction::toggled, this, [this] { AtualizarAoMover1Click(); });
}

void TCameraAoVivo::AtualizarAoMover1Click() {
    // Switching on draws nothing: the next move of a bar does. Switching off takes back the
    // message it showed; a redraw still queued finds the item unchecked and does nothing.
    if (AtualizarAoMover1->isChecked()) return;
    mensagens_.Mostra(this, QString());
}

void TCameraAoVivo::Agenda() {
    if (AtualizarAoMover1->isChecked()) redesenho_->Agenda();
}

void TCameraAoVivo::Redesenha() {
    if (!AtualizarAoMover1->isChecked()) return;
    const TCena& cena = documento_.Cena();
    QString mensagem;
    // A failing camera is found on a copy of the scene, before anything is cleared or shown:
    // the picture, the inspector, the matrices and the projected net all stay those of the
    // last good position, consistent with each other.
    TVetor origem = cena.PontoVisao;
    origem[1] = origem[2] = origem[3] = 0;
    TCena prova = cena;
    TObservadorMudo mudo;
    try {
        ::CalculaPerspectiva(prova, cena.PosCamera, origem, mudo);
    } catch (const std::exception& e) {
        mensagem = MensagemCamera(e.what(), cena.PosCamera);
    }
    if (mensagem.isEmpty()) {
        ++redesenhos_;
        try {
            passos_.RedesenhaCamera();
        } catch (const std::exception& e) {
            // a drawer failed (a point beyond the pixel range): as "Camera" leaves it, boxless
            mensagem = QString::fromUtf8(e.what()) +
                       QStringLiteral(" while drawing the view from the camera at ") +
                       Posicao(cena.PosCamera) + QLatin1Char('.');
        }
    }
    mensagens_.Mostra(this, mensagem);
    passos_.Conclui();
}

void TCameraAoVivo::Retraduz() {
    AtualizarAoMover1->setText(tr("Atualizar ao mover"));
}

std::vector<std::pair<QAction*, char>> TCameraAoVivo::Letras() const {
    return {{AtualizarAoMover1, Letra(tr("A", "letra: Atualizar ao mover"))}};
}
