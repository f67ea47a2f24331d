/*
 * Filters the view's events and turns them into zoom steps and pans. A wheel turn goes through
 * PassoSobre to the zoom menu with the point to hold still; a drag sets the image's offset from
 * where it stood at the press. The flags for the held pan key and the running pan decide which
 * presses are taken and which cursor shows. A handler returning true keeps the event from the
 * view. Monta must run before Retraduz, which writes to the action it makes.
 */
#include "ui/view/navegacao.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "render/tela.h"
#include "ui/access/teclas.h"
#include "ui/edit/arrasto_ponto.h"
#include "ui/view/ampliacao.h"
#include "ui/view/imagem_visao.h"
#include "ui/view/visao_widget.h"

TNavegacaoVisao::TNavegacaoVisao(TVisao* visao, const TCena& cena, TImagemVisao& imagem,
                                 TMenuAmpliacao& ampliacao, const TArrastoPonto& arrasto,
                                 QObject* pai)
    : QObject(pai),
      visao_(visao),
      cena_(cena),
      imagem_(imagem),
      ampliacao_(ampliacao),
      arrasto_(arrasto) {
    visao_->installEventFilter(this);
}

void TNavegacaoVisao::Monta(QMenu* exibir) {
    Centralizar1 = exibir->addAction(QString());
    Centralizar1->setObjectName(QStringLiteral("Centralizar1"));
    Centralizar1->setShortcut(QKeySequence(Qt::Key_Home));
    // the key only while the view has the focus; the menu shows it all the same
    Centralizar1->setShortcutContext(Qt::WidgetShortcut);
    // A widget shortcut fires only for a focused widget that holds the action, so the view needs
    // it as well as the menu.
    visao_->addAction(Centralizar1);
    connect(Centralizar1, &QAction::triggered, this, [this] { CentralizarClick(); });
}

void TNavegacaoVisao::CentralizarClick() {
    imagem_.DefineDeslocamento({});
}

void TNavegacaoVisao::PassoSobre(int passo, QPoint ponto) {
    const TTamanho t = imagem_.Tamanho();
    const QPoint canto = visao_->Canto();
    const TPixel f = PixelDoPonteiro(ponto.x() - canto.x(), ponto.y() - canto.y(), t);
    // Bounded to ±2^30 before the cast, since a 64-bit pixel may not fit an int.
    const TProjetado sob =
        PontoProjetado(static_cast<int>(std::clamp<std::int64_t>(f.x, -1 << 30, 1 << 30)),
                       static_cast<int>(std::clamp<std::int64_t>(f.y, -1 << 30, 1 << 30)), t);
    TImagemVisao::TAncora ancora{f, sob.x, sob.y};
    // the nearest marker a press here would pick stays on its very pixel
    long double perto = -1;
    // Distance is the larger of the two axis differences, and must be under 5 × Escala: at scale
    // 2, a marker 9 pixels off counts and one 10 off does not. On a tie the first found stays.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const TPonto& p = cena_.RedeProjetada(i, j);
            const std::optional<TPixel> s = PontoTelaSeCabe(p.x, p.y, t);
            if (!s) continue;
            // far-off markers saturate: no difference of them may overflow
            const long double d = std::max(std::fabs(static_cast<long double>(s->x) - f.x),
                                           std::fabs(static_cast<long double>(s->y) - f.y));
            if (d < 5.0L * t.Escala && (perto < 0 || d < perto)) {
                perto = d;
                ancora = {*s, p.x, p.y};
            }
        }
    ampliacao_.PassoAmpliacao(passo, ancora);
}

bool TNavegacaoVisao::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != visao_) return false;
    switch (evento->type()) {
        case QEvent::Wheel:
            return Roda(evento);
        // Qt sends a double click in place of the second press, so a quick second drag must start
        // here too.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return Botao(evento);
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return Tecla(evento);
        // The key's release would go to another widget, so the key is taken as up; a pan under way
        // goes on.
        case QEvent::FocusOut:
            espaco_ = false;
            AjustaCursor();
            return false;
        default:
            return false;
    }
}

bool TNavegacaoVisao::Roda(QEvent* evento) {
    auto* roda = static_cast<QWheelEvent*>(evento);
    // Turns made during a pan or a point's drag are swallowed and not added up.
    if (deslocando_ || arrasto_.Ativo()) return true;
    // a notch is 120; finer wheels add up to one
    roda_ += roda->angleDelta().y();
    // Division truncates toward zero and the remainder keeps its sign: two turns of 80 give no
    // step, then one with 40 left; -150 gives one step down and leaves -30.
    const int passos = roda_ / 120;
    roda_ -= passos * 120;
    for (int k = 0; k < std::abs(passos); ++k)
        PassoSobre(passos > 0 ? 1 : -1, roda->position().toPoint());
    return true;
}

bool TNavegacaoVisao::Botao(QEvent* evento) {
    auto* m = static_cast<QMouseEvent*>(evento);
    const QPoint p = m->position().toPoint();
    if (evento->type() == QEvent::MouseButtonPress ||
        evento->type() == QEvent::MouseButtonDblClick) {
        // A second button pressed during a pan neither restarts it nor reaches the view.
        if (deslocando_) return true;
        const bool meio = m->button() == Qt::MiddleButton;
        const bool espacoEsquerdo = m->button() == Qt::LeftButton && espaco_;
        if (arrasto_.Ativo() || !(meio || espacoEsquerdo)) return false;
        deslocando_ = true;
        botao_ = m->button();
        inicio_ = p;
        deslocamento_ = imagem_.Deslocamento();
        AjustaCursor();
        return true;
    }
    if (!deslocando_) return false;
    if (evento->type() == QEvent::MouseMove) {
        // the view's pixels to the image's device pixels
        const double razao = imagem_.Tamanho().Razao;
        const auto dispositivo = [razao](int v) {
            return static_cast<std::int64_t>(std::nearbyint(v * razao));
        };
        // Counted from the press rather than from the last move, so rounding does not build up: at
        // ratio 1.5, 10 view pixels from the start give 15.
        imagem_.DefineDeslocamento({deslocamento_.x + dispositivo(p.x() - inicio_.x()),
                                    deslocamento_.y + dispositivo(p.y() - inicio_.y())});
        return true;
    }
    // Only the button that began the pan ends it; letting go of the key first does not.
    if (m->button() == botao_) {
        deslocando_ = false;
        botao_ = Qt::NoButton;
        AjustaCursor();
    }
    return true;
}

bool TNavegacaoVisao::Tecla(QEvent* evento) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (AcaoDaTecla(TParteTeclas::Navegacao, k->key(), k->modifiers()) != TAcaoTecla::Desloca)
        return false;
    // Repeats are swallowed without touching the flag, as a held key can send repeated releases
    // that would clear it.
    if (k->isAutoRepeat()) return true;
    espaco_ = evento->type() == QEvent::KeyPress;
    AjustaCursor();
    return true;
}

void TNavegacaoVisao::AjustaCursor() {
    if (deslocando_)
        visao_->setCursor(Qt::ClosedHandCursor);
    else if (espaco_)
        visao_->setCursor(Qt::OpenHandCursor);
    else
        visao_->unsetCursor();
}

void TNavegacaoVisao::Retraduz() {
    Centralizar1->setText(tr("Centralizar"));
}
