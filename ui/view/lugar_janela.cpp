#include "ui/view/lugar_janela.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

std::optional<bool>& PoeJanelasFixo() {
    static std::optional<bool> poe;
    return poe;
}

}  // namespace

bool PlataformaPoeJanelas() {
    if (PoeJanelasFixo()) return *PoeJanelasFixo();
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void DefinePlataformaPoeJanelas(std::optional<bool> poe) {
    PoeJanelasFixo() = poe;
}

QRect LugarNaTela(const QRect& livre, QSize cliente, const QMargins& moldura) {
    const QSize folga(moldura.left() + moldura.right(), moldura.top() + moldura.bottom());
    // At least 1 × 1, even when the frame alone is larger than the free area.
    const QSize cabe = (livre.size() - folga).expandedTo(QSize(1, 1));
    // With 1920 × 1040 free at (0, 0), a 2000 × 900 client and margins of 8, 31, 8 and 8, the
    // client becomes 1904 × 900 and its corner lands at (8, 81).
    const QSize tamanho = cliente.boundedTo(cabe).expandedTo(QSize(1, 1));
    const QSize externo = tamanho + folga;
    // centred, then pushed back in so that the title bar and the menu stay on the screen
    QPoint canto = livre.topLeft() + QPoint((livre.width() - externo.width()) / 2,
                                            (livre.height() - externo.height()) / 2);
    // QRect::right() is left + width - 1, hence the + 1. The outer max lets the left edge win when
    // the frame is too wide.
    canto.setX(std::max(livre.left(), std::min(canto.x(), livre.right() + 1 - externo.width())));
    canto.setY(std::max(livre.top(), std::min(canto.y(), livre.bottom() + 1 - externo.height())));
    return {canto + QPoint(moldura.left(), moldura.top()), tamanho};
}

void ColocaNaTela(QWidget* janela) {
    if (janela->isMaximized() || janela->isFullScreen()) return;
    const QScreen* tela = janela->screen();
    if (!tela) return;
    // the frame is known once the window system has one; until then the client area alone
    const QRect externo = janela->frameGeometry(), cliente = janela->geometry();
    const QMargins moldura(cliente.left() - externo.left(), cliente.top() - externo.top(),
                           externo.right() - cliente.right(), externo.bottom() - cliente.bottom());
    const QRect lugar = LugarNaTela(tela->availableGeometry(), janela->size(), moldura);
    if (lugar.size() != janela->size()) janela->resize(lugar.size());
    if (PlataformaPoeJanelas())
        janela->move(lugar.topLeft() - QPoint(moldura.left(), moldura.top()));
}

namespace {

class TEsperaMoldura : public QObject {
  public:
    explicit TEsperaMoldura(QWidget* janela) : QObject(janela), janela_(janela) {
        janela->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == janela_ &&
            (evento->type() == QEvent::Move || evento->type() == QEvent::Resize) &&
            janela_->frameGeometry() != janela_->geometry()) {
            janela_->removeEventFilter(this);
            const QScreen* tela = janela_->screen();
            if (tela && !tela->availableGeometry().contains(janela_->frameGeometry()))
                ColocaNaTela(janela_);
            deleteLater();
        }
        return QObject::eventFilter(objeto, evento);
    }

  private:
    QWidget* janela_;
};

}  // namespace

void ColocaComMoldura(QWidget* janela) {
    if (janela->frameGeometry() == janela->geometry()) new TEsperaMoldura(janela);
}

TLarguraJanela::TLarguraJanela(QWidget* janela) : QObject(janela), janela_(janela) {}

// Parts are told apart by address alone, and a new one starts at 0. The reference holds only until
// another part is added.
TLarguraJanela::TParte& TLarguraJanela::Parte(const void* parte) {
    for (TParte& p : partes_)
        if (p.parte == parte) return p;
    partes_.push_back({parte, 0});
    return partes_.back();
}

namespace {

// The view's width with Panel1's margin at its right, and what the design shows of it beside
// the narrow inspector.
constexpr int VistaInteira = 708 + 15, VistaComInspetor = 590, LarguraInspetor = 133;

}  // namespace

void TLarguraJanela::DefineAreas(QWidget* central, QWidget* controles, QWidget* painel) {
    central_ = central;
    controles_ = controles;
    painel_ = painel;
    central_->installEventFilter(this);
}

bool TLarguraJanela::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == central_ && evento->type() == QEvent::Resize) emit SalaMudou();
    return QObject::eventFilter(objeto, evento);
}

int TLarguraJanela::Vista() const {
    const bool inteira =
        janela_->isMaximized() || janela_->isFullScreen() || !painel_ || painel_->isHidden();
    return (controles_ ? controles_->width() : 0) + (inteira ? VistaInteira : VistaComInspetor);
}

int TLarguraJanela::LarguraPainel(int minima) const {
    if (!central_) return minima;
    return std::max(minima, central_->width() - Vista());
}

int TLarguraJanela::LarguraDoca(int minima, int separador) const {
    if (!central_) return minima;
    // the dock's share leaves the inspector its designed width
    const int inspetor = painel_ && !painel_->isHidden() ? LarguraInspetor : 0;
    return std::max(minima, janela_->width() - Vista() - inspetor - separador);
}

int TLarguraJanela::Define(const void* parte, int largura) {
    TParte& p = Parte(parte);
    if (janela_->isMaximized() || janela_->isFullScreen()) return p.largura = 0;
    const QScreen* tela = janela_->screen();
    int passo = largura - p.largura;
    // the compositor keeps the window's left edge where the program cannot see it: any growth
    // could push its right edge off the output, so the parts share the room the window has
    if (passo > 0 && !PlataformaPoeJanelas()) passo = 0;
    if (passo > 0 && tela)
        passo =
            std::min(passo, tela->availableGeometry().width() - janela_->frameGeometry().width());
    if (passo == 0 || (passo < 0 && largura > p.largura)) return p.largura;
    janela_->resize(janela_->width() + passo, janela_->height());
    p.largura += passo;
    // what stands at the window's right edge stays on the screen
    if (passo > 0 && tela && PlataformaPoeJanelas()) {
        const QRect livre = tela->availableGeometry();
        const QRect moldura = janela_->frameGeometry();
        const int excesso = moldura.right() - livre.right();
        if (excesso > 0)
            janela_->move(std::max(livre.left(), moldura.left() - excesso), moldura.top());
    }
    return p.largura;
}
