/*
 * Gives menus keyboard letters without touching the captions. Each letter is kept as a property on
 * its QAction; the style reads it when painting, the menu filter when a key is pressed, and the
 * shortcuts when they are built. Two flags in the shared style, one set by the Alt filter and one
 * by the shortcuts, decide whether letters are underlined. MontaAceleradores must run after the
 * menus are filled, since it walks the actions present at that moment; TrocaLetras then replaces
 * letters and keys on what it built.
 */
#include "ui/access/aceleradores.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace {

constexpr const char* PropriedadeLetra = "mavoAcelerador";

// An action without the property gives a null QChar, which callers treat as having no letter.
QChar Letra(const QAction* acao) {
    return acao->property(PropriedadeLetra).toChar().toUpper();
}

// The caption with '&' before its letter, for the style to underline.
QString Marcado(const QWidget* w, const QString& texto) {
    // A menu item's text may carry its shortcut after a tab. The action is found by the caption
    // alone, but the '&' goes into the full text: with letter S, "Sair\tCtrl+Q" becomes
    // "&Sair\tCtrl+Q".
    const QString legenda = texto.section(QLatin1Char('\t'), 0, 0);
    for (const QAction* acao : w->actions()) {
        const QChar letra = Letra(acao);
        if (letra.isNull() || acao->text() != legenda) continue;
        const qsizetype k = legenda.indexOf(letra, 0, Qt::CaseInsensitive);
        // A letter that does not occur in the caption is not underlined, though its key still
        // works.
        if (k < 0) return texto;
        QString marcado = texto;
        marcado.insert(k, QLatin1Char('&'));
        return marcado;
    }
    return texto;
}

// One instance serves the bar and its menus, so a change of either flag reaches them all at their
// next painting.
class TEstiloAceleradores : public QProxyStyle {
  public:
    bool mostrando = false;  // a menu opened by its letter is showing
    bool alt = false;        // Alt is held

    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w,
                  QStyleHintReturn* r) const override {
        if (h == SH_UnderlineShortcut) return mostrando || alt;
        return QProxyStyle::styleHint(h, o, w, r);
    }

    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p,
                     const QWidget* w) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (w && item && (e == CE_MenuBarItem || e == CE_MenuItem)) {
            // Only this copy of the option gets the '&'; the action's own text stays as it is.
            QStyleOptionMenuItem marcado = *item;
            marcado.text = Marcado(w, item->text);
            QProxyStyle::drawControl(e, &marcado, p, w);
            return;
        }
        QProxyStyle::drawControl(e, o, p, w);
    }
};

// Alt pressed or released anywhere in the application: the bar shows or hides its letters.
class TFiltroAlt : public QObject {
  public:
    TFiltroAlt(QMenuBar* barra, TEstiloAceleradores* estilo)
        : QObject(barra), barra_(barra), estilo_(estilo) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        bool alt = estilo_->alt;
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // For the Alt key itself the event type decides. For other keys the modifier flag
            // does, which corrects the state if an Alt event went elsewhere.
            alt = k->key() == Qt::Key_Alt ? e->type() == QEvent::KeyPress
                                          : bool(k->modifiers() & Qt::AltModifier);
        } else if (e->type() == QEvent::ApplicationDeactivate) {
            // After switching to another program the release of Alt never arrives here, so the
            // flag is cleared.
            alt = false;
        }
        if (alt != estilo_->alt) {
            estilo_->alt = alt;
            barra_->update();
        }
        return false;
    }

  private:
    QMenuBar* barra_;
    TEstiloAceleradores* estilo_;
};

// A letter in an open menu takes its item as Enter on it would.
class TFiltroMenu : public QObject {
  public:
    explicit TFiltroMenu(QMenu* menu) : QObject(menu), menu_(menu) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        // Ctrl combinations and keys without a single character go on to the menu. This also lets
        // the Return sent below through, as it carries no text.
        if (k->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier) || k->text().size() != 1)
            return false;
        const QChar letra = k->text().at(0).toUpper();
        for (QAction* acao : menu_->actions()) {
            if (Letra(acao) != letra || !acao->isEnabled() || !acao->isVisible()) continue;
            menu_->setActiveAction(acao);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu_, &enter);
            return true;
        }
        return false;
    }

  private:
    QMenu* menu_;
};

// A menu and the menus within it take their items' letters.
void Prepara(QMenu* menu, TEstiloAceleradores* estilo) {
    // setStyle takes no ownership; the filter, in contrast, belongs to the menu.
    menu->setStyle(estilo);
    menu->installEventFilter(new TFiltroMenu(menu));
    for (QAction* acao : menu->actions())
        if (acao->menu()) Prepara(acao->menu(), estilo);
}

constexpr const char* PropriedadeAtalho = "mavoAtalhoMenu";

QKeySequence TeclaMenu(QChar letra) {
    // Qt's key codes for A to Z equal the capital letters' codes, so the letter must be upper
    // case, as Letra returns it.
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letra.unicode())));
}

void DefineLetras(const std::vector<std::pair<QAction*, char>>& letras) {
    for (const auto& [acao, letra] : letras)
        acao->setProperty(PropriedadeLetra, QChar::fromLatin1(letra));
}

}  // namespace

void MontaAceleradores(QMainWindow* janela, const std::vector<std::pair<QAction*, char>>& letras) {
    // Must come first: the loop below skips menus that have no letter yet.
    DefineLetras(letras);

    QMenuBar* barra = janela->menuBar();
    auto* estilo = new TEstiloAceleradores;
    // The bar owns the style, because setStyle does not.
    estilo->setParent(barra);
    barra->setStyle(estilo);
    qApp->installEventFilter(new TFiltroAlt(barra, estilo));
    for (QAction* acao : barra->actions()) {
        QMenu* menu = acao->menu();
        if (!menu || Letra(acao).isNull()) continue;
        Prepara(menu, estilo);
        auto* atalho = new QShortcut(TeclaMenu(Letra(acao)), janela);
        // Kept on the action so that TrocaLetras can find the shortcut again.
        acao->setProperty(PropriedadeAtalho, QVariant::fromValue<QObject*>(atalho));
        QObject::connect(atalho, &QShortcut::activated, barra, [barra, menu, estilo] {
            // Set before the menu opens, so that its first painting already shows the letters.
            estilo->mostrando = true;
            barra->setActiveAction(menu->menuAction());
            if (!menu->actions().isEmpty()) menu->setActiveAction(menu->actions().first());
        });
        QObject::connect(menu, &QMenu::aboutToHide, barra, [barra, estilo] {
            estilo->mostrando = false;
            barra->update();
        });
    }
}

void TrocaLetras(QMainWindow* janela, const std::vector<std::pair<QAction*, char>>& letras) {
    DefineLetras(letras);
    QMenuBar* barra = janela->menuBar();
    for (QAction* acao : barra->actions()) {
        auto* atalho =
            qobject_cast<QShortcut*>(acao->property(PropriedadeAtalho).value<QObject*>());
        // Menus that had no letter at set-up have no shortcut, and none is created here.
        if (atalho && !Letra(acao).isNull()) atalho->setKey(TeclaMenu(Letra(acao)));
    }
    barra->update();
}
