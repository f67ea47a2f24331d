#include "ui/outside/doca_externa.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QStyle>
#include <algorithm>

#include "document/documento_cena.h"
#include "document/uma_vez_por_passo.h"
#include "render/canvas/canvas_gravado.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/imagem_visao.h"
#include "ui/view/lugar_janela.h"

TDocaExterna::TDocaExterna(QMainWindow* janela, TDocumentoCena& documento, TImagemVisao& imagem,
                           TLarguraJanela& largura, QObject* pai)
    : QObject(pai), janela_(janela), imagem_(imagem), largura_(largura) {
    VistaExterna = new TVistaExterna(
        janela, documento.Cena(), [&imagem] { return imagem.Tamanho(); },
        [&imagem]() -> const CanvasGravado* { return &imagem.Gravado(); });
    VistaExterna->hide();
    janela->addDockWidget(Qt::RightDockWidgetArea, VistaExterna);
    VistaExterna->hide();
    // it shows the camera where the pipeline was last given it, even one that failed there
    connect(&imagem, &TImagemVisao::CameraTentada, VistaExterna, &TVistaExterna::DefineCamera);
    acomoda_ = new TUmaVezPorPasso(this, [this] { Acomoda(); });
    // docked, it takes room from the window, not from the view: the window grows once
    // settled, and gives the room back when the dock floats or closes
    const auto acomoda = [this] {
        if (!segurando_) imagem_.Segura();
        segurando_ = true;
        acomoda_->Agenda();
    };
    connect(VistaExterna, &QDockWidget::topLevelChanged, this, acomoda);
    connect(VistaExterna, &QDockWidget::visibilityChanged, this, acomoda);
    connect(VistaExterna, &QDockWidget::dockLocationChanged, this, acomoda);
    // where the window has no more room, the dock takes no more than the view leaves it
    connect(&largura, &TLarguraJanela::SalaMudou, this, [this] {
        const bool cresceu = janela_->width() > larguraJanela_;
        larguraJanela_ = janela_->width();
        if (segurando_ || !Acoplada()) return;
        if (VistaExterna->width() > Cabe()) {
            janela_->resizeDocks({VistaExterna}, {Cabe()}, Qt::Horizontal);
        } else if (cresceu && !PlataformaPoeJanelas()) {
            // the window never grew for it there: room the user gives the window goes to it
            const int quer = std::min(VistaExterna->LarguraDesejada(), Cabe());
            if (VistaExterna->width() < quer)
                janela_->resizeDocks({VistaExterna}, {quer}, Qt::Horizontal);
        }
    });
}

int TDocaExterna::Cabe() const {
    const int separador =
        janela_->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, janela_);
    return largura_.LarguraDoca(VistaExterna->minimumSizeHint().width(), separador);
}

void TDocaExterna::Monta(QMenu* exibir) {
    // Qt's own show/hide action, which also follows the dock's close button
    VistaExterna1 = VistaExterna->toggleViewAction();
    VistaExterna1->setObjectName(QStringLiteral("VistaExterna1"));
    exibir->addAction(VistaExterna1);
    exibir->addAction(VistaExterna->AcoplarVistaExterna1);
    // at its first opening it goes where it was last
    connect(VistaExterna1, &QAction::toggled, this, [this](bool ligada) {
        if (ligada && !restaurada_) {
            restaurada_ = true;
            VistaExterna->Restaura(*janela_);
        }
    });
}

bool TDocaExterna::Acoplada() const {
    return VistaExterna->isVisible() && !VistaExterna->isFloating();
}

void TDocaExterna::Guarda() {
    if (restaurada_) VistaExterna->Guarda(true);
}

void TDocaExterna::Acomoda() {
    if (restaurada_) VistaExterna->Guarda(false);
    if (!Acoplada()) {
        largura_.Define(this, 0);
        acomodada_ = false;
    } else if (!acomodada_) {
        acomodada_ = true;
        const int separador =
            janela_->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, janela_);
        const int quer = VistaExterna->LarguraDesejada() + separador;
        // short of room on the screen, the dock shares what the window has
        cabeInteira_ = largura_.Define(this, quer) >= quer;
    }
    // once the window has its new width the dock takes what it wants of it (also after a move
    // to the other side, where the toolkit gives it its smallest width); a pass later the
    // view is drawn again if it has a new size
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (Acoplada())
                janela_->resizeDocks(
                    {VistaExterna},
                    {cabeInteira_ ? VistaExterna->LarguraDesejada()
                                  : std::min(VistaExterna->LarguraDesejada(), Cabe())},
                    Qt::Horizontal);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!segurando_) return;
                    segurando_ = false;
                    imagem_.Solta();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
