// Dragging a control point in the view. The press selects as ever; once the pointer has gone
// beyond the platform's drag distance with the left button held, the selected point follows
// it in the plane through it parallel to the view plane (with Shift: along the world's y
// only), redrawn as "Setar" redraws at most once per pass of the event loop. Esc puts it
// back; the release makes the move one undo step.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "geometry/texto_numero.h"
#include "render/arrasto.h"
#include "render/canvas/canvas_raster.h"
#include "render/tela.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/inspetor/folha_superficie.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/visao_widget.h"
#include "ui/window/principal.h"

namespace {

// Esc anywhere in the program while a drag lasts: the drag is cancelled.
class TFiltroEsc : public QObject {
  public:
    explicit TFiltroEsc(TPrincipal* janela) : QObject(janela), janela_(janela) {}

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if ((evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride) &&
            static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape && janela_->Arrastando()) {
            // the override comes first, when it comes: either ends the drag
            janela_->CancelaArrasto();
            evento->accept();
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

  private:
    TPrincipal* janela_;
};

}  // namespace

QObject* TPrincipal::FiltroEsc() {
    if (!filtroEsc_) filtroEsc_ = new TFiltroEsc(this);
    return filtroEsc_;
}

void TPrincipal::VisaoMouseMove(Qt::MouseButtons botoes, Qt::KeyboardModifiers teclas, int x,
                                int y) {
    if (!arrasto_.Pressionado || !(botoes & Qt::LeftButton)) return;
    if (!arrasto_.Ativo) {
        if ((QPoint(x, y) - arrasto_.Inicio).manhattanLength() < QApplication::startDragDistance())
            return;
        // a press that selected nothing drags nothing
        if (!Cena.Selecionado) {
            arrasto_.Pressionado = false;
            return;
        }
        arrasto_.Ativo = true;
        arrasto_.I = Cena.SelI;
        arrasto_.J = Cena.SelJ;
        arrasto_.Original = Cena.RedeControle(Cena.SelI, Cena.SelJ);
        qApp->installEventFilter(FiltroEsc());
    }
    arrasto_.Alvo = {x, y};
    arrasto_.Teclas = teclas;
    AgendaPassoArrasto();
}

void TPrincipal::AgendaPassoArrasto() {
    if (arrasto_.Pendente) return;
    arrasto_.Pendente = true;
    // queued: every move of this pass is drawn once, at the pointer's last place
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!arrasto_.Pendente) return;
            arrasto_.Pendente = false;
            if (arrasto_.Ativo) PassoArrasto(arrasto_.Alvo.x(), arrasto_.Alvo.y(), arrasto_.Teclas);
        },
        Qt::QueuedConnection);
}

void TPrincipal::VisaoMouseUp(Qt::MouseButton botao, Qt::KeyboardModifiers teclas, int x, int y) {
    if (botao != Qt::LeftButton) return;
    arrasto_.Pressionado = false;
    if (!arrasto_.Ativo) return;
    // the release's own place, drawn now
    arrasto_.Pendente = false;
    PassoArrasto(x, y, teclas);
    arrasto_.Ativo = false;
    AtualizaDepoisDoArrasto();
    qApp->removeEventFilter(FiltroEsc());
    RegistraPasso(TTipoPasso::Mover, arrasto_.I, arrasto_.J);
    MarcaAlteracoes();
}

void TPrincipal::PassoArrasto(int x, int y, Qt::KeyboardModifiers teclas) {
    TPonto& ponto = Cena.RedeControle(arrasto_.I, arrasto_.J);
    const TPonto bom = ponto;
    try {
        // the pipeline first, so the point is placed with the matrices it is drawn with
        CalculaPerspectiva(Cena.PosCamera, Cena.PontoVisao);
    } catch (const std::exception&) {
        return;  // no view to place the point in: it stays
    }
    // the image pixel under the pointer, as a press finds it (zoom and device pixels)
    const QPoint canto = Visao->Canto();
    const TPixel alvo = PixelDoPonteiro(x - canto.x(), y - canto.y(), TamanhoVisao());
    const std::optional<TPonto> novo = PontoArrastado(Cena, arrasto_.Original, alvo, TamanhoVisao(),
                                                      teclas.testFlag(Qt::ShiftModifier));
    if (!novo) return;  // the last good place stays
    ponto = *novo;
    try {
        DesenhaComoSetar();
    } catch (const std::exception&) {
        // a part of the surface that cannot be drawn there: back to the last good place
        ponto = bom;
        try {
            DesenhaComoSetar();
        } catch (const std::exception&) {
        }
    }
    AtualizaDepoisDoArrasto();
}

void TPrincipal::CancelaArrasto() {
    if (!arrasto_.Ativo) return;
    Cena.RedeControle(arrasto_.I, arrasto_.J) = arrasto_.Original;
    arrasto_.Ativo = false;
    arrasto_.Pressionado = false;
    arrasto_.Pendente = false;
    qApp->removeEventFilter(FiltroEsc());
    Executa([this] { RedesenhaComoSetar(); });
    AtualizaDepoisDoArrasto();
}

void TPrincipal::AtualizaDepoisDoArrasto() {
    // The label stays [i,j] through the drag, and the boxes are written at most 30 times a
    // second: painting three edits costs more than the view's whole redraw. The drag's end
    // writes them whatever the time.
    if (Cena.Selecionado &&
        (!arrasto_.Ativo || !arrasto_.Caixas.isValid() || arrasto_.Caixas.elapsed() >= 33)) {
        arrasto_.Caixas.start();
        const TPonto& p = Cena.RedeControle(Cena.SelI, Cena.SelJ);
        const std::pair<QLineEdit*, double> caixas[] = {
            {PtControleX, p.x}, {PtControleY, p.y}, {PtControleZ, p.z}};
        for (const auto& [caixa, valor] : caixas) {
            const QString texto = QString::fromStdString(TextoNumero(valor));
            if (caixa->text() != texto) caixa->setText(texto);
        }
    }
    FolhaPonto->Atualiza();
    FolhaSuperficie->Atualiza();
    Visao->AtualizaImagem(tela_->TomaAlterada());
    if (VistaExterna) VistaExterna->Atualiza();
}
