#include "ui/access/teclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <functional>

#include "ui/access/teclas.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/widgets/caixas.h"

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

}  // namespace

void Filtra(QObject* alvo, QObject* dono, std::function<bool(QEvent* evento)> funcao) {
    alvo->installEventFilter(new TFiltroTeclas(dono, std::move(funcao)));
}

bool EhEnter(int tecla) {
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

namespace {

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
}  // namespace

void MontaTecladoCores(TCaixaPintura* paletaCores, TCaixaPintura* tonsCinza,
                       const TTecladoCores& teclado) {
    auto* paleta = new TCursorCor(paletaCores, {16, 0}, QRect(0, 0, 32, 128));
    auto* cinza = new TCursorCor(tonsCinza, {3, 0}, QRect(3, -1, 1, 129));
    for (TCursorCor* c : {paleta, cinza}) {
        const auto previa = [teclado, c] {
            c->Mostra();
            teclado.Previa(c->Caixa, c->Pos);
        };
        Filtra(c->Caixa, c, [teclado, c, previa](QEvent* e) {
            if (e->type() == QEvent::FocusIn) previa();
            if (e->type() == QEvent::FocusOut) c->hide();
            if (e->type() != QEvent::KeyPress) return false;
            const auto* k = static_cast<QKeyEvent*>(e);
            QPoint passo;
            switch (AcaoDaTecla(TParteTeclas::Paleta, k->key(), k->modifiers())) {
                case TAcaoTecla::EscolheFrente:
                    teclado.Escolhe(Qt::LeftButton, c->Pos);
                    return true;
                case TAcaoTecla::EscolheFundo:
                    teclado.Escolhe(Qt::RightButton, c->Pos);
                    return true;
                case TAcaoTecla::CursorEsquerda:
                    passo = {-1, 0};
                    break;
                case TAcaoTecla::CursorDireita:
                    passo = {1, 0};
                    break;
                case TAcaoTecla::CursorAcima:
                    passo = {0, -1};
                    break;
                case TAcaoTecla::CursorAbaixo:
                    passo = {0, 1};
                    break;
                case TAcaoTecla::CursorPaginaAcima:
                    passo = {0, -8};
                    break;
                case TAcaoTecla::CursorPaginaAbaixo:
                    passo = {0, 8};
                    break;
                case TAcaoTecla::CursorInicio:
                    passo = {-c->Limites.width(), 0};
                    break;
                case TAcaoTecla::CursorFim:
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

void MontaFocoGrades(QWidget* janela) {
    // Tab leaves a grid; the arrows move within it.
    for (TGradeTexto* grade : janela->findChildren<TGradeTexto*>()) {
        grade->setTabKeyNavigation(false);
        grade->setItemDelegate(new TFocoCelula(grade->itemDelegate(), grade));
    }
}
