// The additions of the "Exibir" menu: the outside view and true perspective for single points.
#include <QAction>
#include <QMenu>

#include "render/canvas/canvas_gravado.h"
#include "ui/outside/vista_externa.h"
#include "ui/window/principal.h"

void TPrincipal::MontaExibirAdicoes(QMenu* exibir) {
    VistaExterna = new TVistaExterna(
        this, Cena, [this] { return TamanhoVisao(); },
        [this]() -> const CanvasGravado* { return desenho_.get(); });
    VistaExterna->hide();
    addDockWidget(Qt::RightDockWidgetArea, VistaExterna);
    VistaExterna->hide();
    // Qt's own show/hide action, which also follows the dock's close button
    VistaExterna1 = VistaExterna->toggleViewAction();
    VistaExterna1->setObjectName(QStringLiteral("VistaExterna1"));
    exibir->addAction(VistaExterna1);
    // at its first opening it goes where it was last
    connect(VistaExterna1, &QAction::toggled, this, [this](bool ligada) {
        if (ligada && !docaRestaurada_) {
            docaRestaurada_ = true;
            VistaExterna->Restaura(*this);
        }
    });
    // docked, it takes room from the window, not from the view: the window grows once
    // settled, and gives the room back when the dock floats or closes
    const auto acomoda = [this] {
        docaAcomodando_ = true;
        QMetaObject::invokeMethod(
            this, [this] { AcomodaDoca(); }, Qt::QueuedConnection);
    };
    connect(VistaExterna, &QDockWidget::topLevelChanged, this, acomoda);
    connect(VistaExterna, &QDockWidget::visibilityChanged, this, acomoda);
    connect(VistaExterna, &QDockWidget::dockLocationChanged, this, acomoda);
    connect(VistaExterna->Visao->ExportarExterna1, &QAction::triggered, this,
            [this] { ExportarExterna1Click(); });

    PerspectivaTotal1 = exibir->addAction(QString());
    PerspectivaTotal1->setObjectName(QStringLiteral("PerspectivaTotal1"));
    PerspectivaTotal1->setCheckable(true);
    connect(PerspectivaTotal1, &QAction::triggered, this, [this] { PerspectivaTotal1Click(); });
}

void TPrincipal::PerspectivaTotal1Click() {
    Cena.PerspectivaTotal = PerspectivaTotal1->isChecked();
    // the picture changes everywhere at once: redraw as the "Camera" command does
    SpeedButton1Click();
}
