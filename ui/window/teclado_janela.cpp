// The window's keyboard: Tab order, the view's arrow keys, Enter in the coordinate boxes and
// on the buttons, the menu accelerators and the colour panel. Every key ends in the handler
// that the matching mouse action calls.
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "ui/access/aceleradores.h"
#include "ui/access/acessibilidade.h"
#include "ui/access/teclado.h"
#include "ui/access/teclas.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"
#include "ui/window/principal.h"

void TPrincipal::MontaTeclado() {
    // The speed buttons keep their policy, so that a click on them never moves the focus,
    // and the view takes the focus from a click; Tab reaches both through
    // focusNextPrevChild, and the focus chain holds the others in the same order.
    Visao->setFocusPolicy(Qt::ClickFocus);
    Visao->KeyDown = [this](int tecla) { return VisaoKeyDown(tecla); };
    PaintBox1->setFocusPolicy(Qt::TabFocus);
    PaintBox2->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(TrackBarZ, Visao);
    QWidget::setTabOrder(Visao, PtControleX);
    QWidget::setTabOrder(PtControleX, PtControleY);
    QWidget::setTabOrder(PtControleY, PtControleZ);
    QWidget::setTabOrder(PtControleZ, PaintBox1);
    QWidget::setTabOrder(PaintBox1, PaintBox2);

    // Enter in a coordinate box is "Setar"; Enter or Space on a button presses it.
    for (QLineEdit* caixa : {PtControleX, PtControleY, PtControleZ})
        connect(caixa, &QLineEdit::returnPressed, SpBtSel, [this] { SpBtSel->click(); });
    for (QToolButton* botao : {SpeedButton1, SpBtSel}) {
        Filtra(botao, this, [botao](QEvent* e) {
            if (e->type() != QEvent::KeyPress) return false;
            const auto* k = static_cast<QKeyEvent*>(e);
            if (AcaoDaTecla(TParteTeclas::Botoes, k->key(), k->modifiers()) !=
                TAcaoTecla::Pressiona)
                return false;
            botao->click();
            return true;
        });
    }

    MontaAceleradores(this, LetrasAceleradores());
    MontaFocoGrades(this);
    MontaTecladoCores(
        PaintBox1, PaintBox2,
        {[this](TCaixaPintura* caixa, QPoint p) {
             if (caixa == PaintBox1)
                 PaintBox1MouseMove(p.x(), p.y());
             else if (p.y() < 0)
                 PretoMouseMove(0, 0);
             else
                 PaintBox2MouseMove(p.x(), p.y());
         },
         [this](Qt::MouseButton botao, QPoint p) { PaintBox1MouseUp(botao, p.x(), p.y()); }});
    NomeiaControles(*this);
}

// Within the window's own controls Tab follows this list; from its ends and elsewhere
// (the inspector) it follows the focus chain, which continues the list.
bool TPrincipal::focusNextPrevChild(bool proximo) {
    const QList<QWidget*> ordem = {TrackBarY, TrackBarX,   TrackBarZ,   SpeedButton1,
                                   Visao,     PtControleX, PtControleY, PtControleZ,
                                   SpBtSel,   PaintBox1,   PaintBox2};
    const int atual = static_cast<int>(ordem.indexOf(focusWidget()));
    const int passo = proximo ? 1 : -1;
    for (int k = atual + passo; atual >= 0 && k >= 0 && k < ordem.size(); k += passo) {
        QWidget* w = ordem[k];
        if (!w->isVisibleTo(this) || !w->isEnabled()) continue;
        w->setFocus(proximo ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QMainWindow::focusNextPrevChild(proximo);
}

bool TPrincipal::VisaoKeyDown(int tecla) {
    int di = 0, dj = 0;
    switch (AcaoDaTecla(TParteTeclas::Vista, tecla, Qt::NoModifier)) {
        case TAcaoTecla::VizinhoEsquerda:
            dj = -1;
            break;
        case TAcaoTecla::VizinhoDireita:
            dj = 1;
            break;
        case TAcaoTecla::VizinhoAcima:
            di = -1;
            break;
        case TAcaoTecla::VizinhoAbaixo:
            di = 1;
            break;
        default:
            return false;
    }
    Executa([=, this] {
        if (!Cena.Selecionado) {
            Seleciona(1, 1);
            return;
        }
        const int i = std::clamp(Cena.SelI + di, 1, 4);
        const int j = std::clamp(Cena.SelJ + dj, 1, 4);
        if (i != Cena.SelI || j != Cena.SelJ) Seleciona(i, j);
    });
    return true;
}
