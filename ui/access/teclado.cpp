// The keyboard: Tab order, the view's arrow keys, Enter in the coordinate boxes and on the
// buttons, the menu accelerators and the colour panel. Every key ends in the handler
// that the matching mouse action calls.
#include "ui/access/teclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "ui/access/aceleradores.h"
#include "ui/access/acessibilidade.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"
#include "ui/window/principal.h"

bool FocoVisivel(const QWidget* w) {
    return w->hasFocus() && w->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void MostraFocoDoTeclado(QWidget* w) {
    if (w->window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    w->window()->update();
    for (QWidget* filho : w->window()->findChildren<QWidget*>()) filho->update();
}

void DesenhaFoco(QPainter& pintor, const QWidget* w) {
    pintor.save();
    pintor.setPen(QPen(w->palette().color(QPalette::Highlight), 2));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(QRectF(w->rect()).adjusted(1, 1, -1, -1));
    pintor.restore();
}

namespace {

// Key presses of one object to a function; true ends the event there.
class TFiltroTeclas : public QObject {
  public:
    using TFuncao = std::function<bool(QEvent* evento)>;
    TFiltroTeclas(QObject* pai, TFuncao funcao) : QObject(pai), funcao_(std::move(funcao)) {}

  protected:
    bool eventFilter(QObject*, QEvent* evento) override { return funcao_(evento); }

  private:
    TFuncao funcao_;
};

void Filtra(QObject* alvo, QObject* dono, TFiltroTeclas::TFuncao funcao) {
    alvo->installEventFilter(new TFiltroTeclas(dono, std::move(funcao)));
}

bool EhEnter(int tecla) {
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

// The colour under the keyboard in one box, shown as a small hollow square while the box
// has the focus. The square lies beside the box, never in it: the box's own pixels are
// what a preview reads.
class TCursorCor : public QWidget {
  public:
    TCursorCor(TCaixaPintura* caixa, QPoint inicio, QRect limites)
        : QWidget(caixa->parentWidget()), Caixa(caixa), Pos(inicio), Limites(limites) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(7, 7);
        hide();
    }
    void Mostra() {
        move(Caixa->pos() + Pos - QPoint(3, 3));
        raise();
        show();
    }

    TCaixaPintura* const Caixa;
    QPoint Pos;  // in the box's pixels
    const QRect Limites;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Qt::black);
        p.drawRect(0, 0, 6, 6);
        p.setPen(Qt::white);
        p.drawRect(1, 1, 4, 4);
    }
};

// A grid's cells as they are, with the style's focus frame on the current cell while the
// keyboard is on the grid.
class TFocoCelula : public QStyledItemDelegate {
  public:
    TFocoCelula(QAbstractItemDelegate* celula, QObject* pai)
        : QStyledItemDelegate(pai), celula_(celula) {}

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        celula_->paint(pintor, opcao, indice);
        if (!(opcao.state & QStyle::State_HasFocus)) return;
        QStyleOptionFocusRect foco;
        foco.QStyleOption::operator=(opcao);
        foco.rect = opcao.rect.adjusted(1, 1, -1, -1);
        const QWidget* grade = opcao.widget;
        (grade ? grade->style() : QApplication::style())
            ->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, pintor, grade);
    }

  private:
    QAbstractItemDelegate* celula_;
};

// Arrows move the colour under the keyboard and preview it as the pointer there would;
// Enter or Space makes it the front colour, with Shift the background colour. The grey
// ramp has black, the strip over its top, above its row 0.
void MontaTecladoCores(TPrincipal& j) {
    auto* paleta = new TCursorCor(j.PaintBox1, {16, 0}, QRect(0, 0, 32, 128));
    auto* cinza = new TCursorCor(j.PaintBox2, {3, 0}, QRect(3, -1, 1, 129));
    for (TCursorCor* c : {paleta, cinza}) {
        const auto previa = [&j, c] {
            c->Mostra();
            if (c->Caixa == j.PaintBox1)
                j.PaintBox1MouseMove(c->Pos.x(), c->Pos.y());
            else if (c->Pos.y() < 0)
                j.PretoMouseMove(0, 0);
            else
                j.PaintBox2MouseMove(c->Pos.x(), c->Pos.y());
        };
        Filtra(c->Caixa, c, [&j, c, previa](QEvent* e) {
            if (e->type() == QEvent::FocusIn) previa();
            if (e->type() == QEvent::FocusOut) c->hide();
            if (e->type() != QEvent::KeyPress) return false;
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
            if (EhEnter(k->key()) || k->key() == Qt::Key_Space) {
                const bool fundo = k->modifiers() & Qt::ShiftModifier;
                j.PaintBox1MouseUp(fundo ? Qt::RightButton : Qt::LeftButton, c->Pos.x(),
                                   c->Pos.y());
                return true;
            }
            QPoint passo;
            switch (k->key()) {
                case Qt::Key_Left:
                    passo = {-1, 0};
                    break;
                case Qt::Key_Right:
                    passo = {1, 0};
                    break;
                case Qt::Key_Up:
                    passo = {0, -1};
                    break;
                case Qt::Key_Down:
                    passo = {0, 1};
                    break;
                case Qt::Key_PageUp:
                    passo = {0, -8};
                    break;
                case Qt::Key_PageDown:
                    passo = {0, 8};
                    break;
                case Qt::Key_Home:
                    passo = {-c->Limites.width(), 0};
                    break;
                case Qt::Key_End:
                    passo = {c->Limites.width(), 0};
                    break;
                default:
                    return false;
            }
            const QRect& l = c->Limites;
            c->Pos = {std::clamp(c->Pos.x() + passo.x(), l.left(), l.right()),
                      std::clamp(c->Pos.y() + passo.y(), l.top(), l.bottom())};
            previa();
            return true;
        });
    }
}

}  // namespace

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
            if (!EhEnter(k->key()) || k->modifiers() & ~Qt::KeypadModifier) return false;
            botao->click();
            return true;
        });
    }

    MontaAceleradores(this, LetrasAceleradores());

    // Tab leaves a grid; the arrows move within it.
    for (TGradeTexto* grade : findChildren<TGradeTexto*>()) {
        grade->setTabKeyNavigation(false);
        grade->setItemDelegate(new TFocoCelula(grade->itemDelegate(), grade));
    }

    MontaTecladoCores(*this);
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
    switch (tecla) {
        case Qt::Key_Left:
            dj = -1;
            break;
        case Qt::Key_Right:
            dj = 1;
            break;
        case Qt::Key_Up:
            di = -1;
            break;
        case Qt::Key_Down:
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
