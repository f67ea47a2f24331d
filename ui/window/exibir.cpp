// The additions of the "Exibir" menu: the outside view and true perspective for single points.
#include <QAction>
#include <QMenu>

#include "ui/outside/vista_externa.h"
#include "ui/window/principal.h"

void TPrincipal::MontaExibirAdicoes(QMenu* exibir) {
    VistaExterna = new TVistaExterna(this, Cena, [this] { return TamanhoVisao(); });
    // hidden before it floats: a floating dock shows itself unless told otherwise
    VistaExterna->hide();
    addDockWidget(Qt::RightDockWidgetArea, VistaExterna);
    VistaExterna->setFloating(true);
    // Qt's own show/hide action, which also follows the dock's close button
    VistaExterna1 = VistaExterna->toggleViewAction();
    VistaExterna1->setObjectName(QStringLiteral("VistaExterna1"));
    exibir->addAction(VistaExterna1);
    // docked, it takes room from the window, not from the view: the window grows once settled
    connect(VistaExterna, &QDockWidget::topLevelChanged, this, [this](bool flutuante) {
        if (!flutuante)
            QMetaObject::invokeMethod(
                this, [this] { AcomodaDoca(); }, Qt::QueuedConnection);
    });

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
