/*
 * Builds the window's labels, edits, buttons and frames, and fits label texts to pixel boxes.
 * Fitting measures the text with Precisa, narrows the font's stretch step by step, then resizes
 * the label. CriaRotulo ends with AjustaRotulo, AutoDimensiona turns to it when the text passes
 * the width limit, and AutoDimensionaAoLado calls AutoDimensiona before it shifts the pair. The
 * box, font and wrapping are read back from the label itself, so they must be set before it is
 * fitted.
 */
#include "ui/widgets/controles.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "render/canvas/fonte_qt.h"

QColor CorQt(TCor cor) {
    return QColor(Vermelho(cor), Verde(cor), Azul(cor));
}

// Only the three colour channels are kept; alpha is dropped.
TCor CorDe(const QColor& cor) {
    return RGB(static_cast<std::uint32_t>(cor.red()), static_cast<std::uint32_t>(cor.green()),
               static_cast<std::uint32_t>(cor.blue()));
}

QFont Fonte(const QString& face, int pixels, bool negrito) {
    QFont f(FaceDoSistema(face));
    f.setStyleHint(QFont::SansSerif);
    // A size in pixels keeps the text in step with boxes given in pixels, whatever the screen's
    // DPI; it must be above zero, or QFont ignores it.
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}

QLabel* CriaRotulo(QWidget* pai, const char* nome, const QString& texto, QRect r,
                   const TEstiloTexto* estilo, bool quebra) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setGeometry(r);
    l->setWordWrap(quebra);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without a style the label keeps the font and palette it already has.
    if (estilo) {
        l->setFont(Fonte(estilo->face, estilo->pixels, estilo->negrito));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, CorQt(estilo->cor));
        l->setPalette(p);
    }
    AjustaRotulo(l);
    return l;
}

namespace {

QSize Precisa(const QLabel* l, const QFont& f, int largura) {
    const QFontMetrics fm(f);
    // Wrapped text is measured inside largura, under a height too large to matter. Unwrapped text
    // ignores largura and breaks only at its own newlines.
    if (l->wordWrap())
        return fm
            .boundingRect(QRect(0, 0, largura, 1 << 20),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, l->text())
            .size();
    return fm.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, l->text()).size();
}

}  // namespace

void AjustaRotulo(QLabel* l, int larguraMaxima) {
    const QSize caixa = l->size();
    const int largura = std::max(caixa.width(), larguraMaxima);
    QFont f = l->font();
    // Starts again from full width, so a label narrowed for a long text widens when a shorter one
    // follows.
    f.setStretch(100);
    // as many lines as the box was made for, at least one
    const int passo = QFontMetrics(f).lineSpacing();
    // Rounds to the nearest line count: with a step of 13, a height of 30 gives 36 / 13 = 2 lines,
    // and a height of 5 gives 0, raised to 1.
    const int linhas = std::max(1, (caixa.height() + passo / 2) / passo);
    // a wider stand-in face is narrowed, at the same height, before the box grows
    for (int estreita = 100; estreita >= 50; estreita -= 5) {
        f.setStretch(estreita);
        // The first stretch that fits ends the loop; if none does, f stays at 50 percent and the
        // resize below makes up the rest. Wrapped text must also fit in height, since narrowing it
        // reduces its lines.
        const QSize p = Precisa(l, f, l->wordWrap() ? caixa.width() : largura);
        const int altura = linhas * QFontMetrics(f).lineSpacing();
        if (p.width() <= largura && (!l->wordWrap() || p.height() <= altura)) break;
    }
    // a font set again, even the same one, lays the label's parents out again
    if (l->font() != f) l->setFont(f);
    const QSize p = Precisa(l, f, caixa.width());
    // An 80 pixel box with larguraMaxima 120 and a 110 pixel text keeps full stretch and becomes
    // 110 wide.
    l->resize(l->wordWrap() ? QSize(caixa.width(), std::max(caixa.height(), p.height()))
                            : caixa.expandedTo(p));
}

void AutoDimensionaAoLado(QLabel* antes, QLabel* l, int xAntes, int x) {
    AutoDimensiona(l);
    const QWidget* pai = l->parentWidget();
    const int excesso = pai ? x + l->width() - (pai->contentsRect().right() + 1) : 0;
    // With contents from 0 to 200, x = 150, a width of 60 and xAntes = 100, the excess is 10 and
    // the labels go to 90 and 140. An excess of 130 is held to 100, which puts antes at the left
    // edge. The inner max keeps the upper bound from falling below zero, as std::clamp requires.
    const int recuo =
        std::clamp(excesso, 0, std::max(0, xAntes - (pai ? pai->contentsRect().left() : 0)));
    if (antes) antes->move(xAntes - recuo, antes->y());
    // Both moves start from the x values passed in, not from the current places, so repeated calls
    // do not add up.
    l->move(x - recuo, l->y());
}

void AutoDimensiona(QLabel* l, int larguraMaxima) {
    QFont f = l->font();
    f.setStretch(100);
    const QSize natural = Precisa(l, f, 0);
    // Zero or a negative limit means no limit.
    if (larguraMaxima <= 0 || natural.width() <= larguraMaxima) {
        if (l->font() != f) l->setFont(f);
        l->resize(natural);
        return;
    }
    // The limited box is set first because AjustaRotulo takes the current size as the one to fit.
    l->resize(larguraMaxima, natural.height());
    AjustaRotulo(l);
}

QLineEdit* CriaEdit(QWidget* pai, const char* nome, QRect r) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setGeometry(r);
    return e;
}

QToolButton* CriaBotaoRapido(QWidget* pai, const char* nome, const QString& texto, QRect r) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setGeometry(r);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QFrame* CriaChanfro(QWidget* pai, const char* nome, QRect r) {
    auto* f = new QFrame(pai);
    f->setObjectName(QLatin1String(nome));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    // A sunken line is a dark row and a light row, so it needs at least two pixels of height.
    f->setGeometry(r.x(), r.y(), r.width(), std::max(r.height(), 2));
    return f;
}

QFrame* CriaPainel(QWidget* pai, const char* nome, QRect r, TChanfro chanfro) {
    auto* f = new QFrame(pai);
    f->setObjectName(QLatin1String(nome));
    f->setGeometry(r);
    switch (chanfro) {
        case TChanfro::Nenhum:
            f->setFrameShape(QFrame::NoFrame);
            break;
        case TChanfro::Elevado:
            f->setFrameStyle(QFrame::Panel | QFrame::Raised);
            f->setLineWidth(1);
            break;
        case TChanfro::Rebaixado:
            f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            f->setLineWidth(1);
            break;
        case TChanfro::Duplo:
            // outer raised and inner lowered: two lines
            f->setFrameStyle(QFrame::Box | QFrame::Raised);
            // Box draws the line width twice, outside and inside, so 1 here makes a frame two
            // pixels thick, against one for the panels above.
            f->setLineWidth(1);
            f->setMidLineWidth(0);
            break;
    }
    return f;
}
