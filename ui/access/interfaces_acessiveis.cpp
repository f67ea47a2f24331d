/*
 * Supplies Qt with accessible interfaces for the widgets whose stock ones don't say enough: the
 * drawn views, marked panels, the inspector's sheets, tab bars and text boxes. A factory,
 * installed once, picks the interface from the widget's type, its marks and the window it sits in,
 * and leaves the rest to Qt. Marks are dynamic properties on the widget, and since Qt keeps an
 * interface once it is created, they must be set before the widget is first queried. The
 * interfaces keep little state of their own and read the live widget at each call, so changed
 * texts, tabs or read-only flags show at the next query.
 */
#include "ui/access/interfaces_acessiveis.h"

#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QValidator>
#include <QWindow>
#include <utility>

#include "ui/outside/vista_externa.h"
#include "ui/view/visao_widget.h"

namespace {

// Names of the dynamic properties used as marks; a widget without one reads as false in the
// factory.
constexpr const char* PropriedadePainel = "mavoPainelAcessivel";
constexpr const char* PropriedadeFolhas = "mavoFolhasAcessiveis";

// A box as Qt's own line edit interface shows it, except that nothing changes its text while
// the box is read-only or disabled: not the value, not an insertion, deletion or replacement.
class TCaixaAcessivel : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
  public:
    explicit TCaixaAcessivel(QLineEdit* caixa)
        : QAccessibleWidget(caixa, QAccessible::EditableText) {}

    // The editing interface is offered only while the box can be written to, decided at each call,
    // so a box that becomes editable later gains it. The casts matter: with several bases, each
    // interface sits at its own address inside the object, and the caller gets a bare void
    // pointer.
    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (tipo == QAccessible::EditableTextInterface && !SoLeitura())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    // A box that hides what is typed gives an empty value, so the real text never leaves through
    // here.
    QString text(QAccessible::Text tipo) const override {
        if (tipo == QAccessible::Value)
            return Caixa()->echoMode() == QLineEdit::Normal ? Caixa()->text() : QString();
        return QAccessibleWidget::text(tipo);
    }

    // Replaces the value only if the box is writable and its validator, if any, finds the text
    // acceptable; otherwise the old text stays and nothing is reported. QLineEdit::setText doesn't
    // consult the validator, hence the explicit check. A merely intermediate text, such as a lone
    // "-" for a number validator, is refused too.
    void setText(QAccessible::Text tipo, const QString& texto) override {
        if (tipo != QAccessible::Value) return QAccessibleWidget::setText(tipo, texto);
        if (SoLeitura()) return;
        // A copy, because validate takes its text by reference and may correct it; the corrected
        // text is what goes into the box.
        QString novo = texto;
        int posicao = 0;
        if (const QValidator* v = Caixa()->validator();
            v && v->validate(novo, posicao) != QValidator::Acceptable)
            return;
        Caixa()->setText(novo);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = Caixa()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        s.passwordEdit = Caixa()->echoMode() != QLineEdit::Normal;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int indice, int* inicio, int* fim) const override {
        *inicio = *fim = 0;
        // A line edit has at most one selection, numbered 0; any other index reports an empty
        // range. The end is exclusive: "345" selected in "12345" gives 2 and 5.
        if (indice != 0 || !Caixa()->hasSelectedText()) return;
        *inicio = Caixa()->selectionStart();
        *fim = *inicio + static_cast<int>(Caixa()->selectedText().size());
    }
    int selectionCount() const override { return Caixa()->hasSelectedText() ? 1 : 0; }
    // With room for one selection, adding one replaces the one there is.
    void addSelection(int inicio, int fim) override { setSelection(0, inicio, fim); }
    void removeSelection(int indice) override {
        if (indice == 0) Caixa()->deselect();
    }
    void setSelection(int indice, int inicio, int fim) override {
        // Qt's accessibility speaks of start and end, the line edit of start and length: 2 and 5
        // become a selection of 3 characters from 2.
        if (indice == 0) Caixa()->setSelection(inicio, fim - inicio);
    }
    int cursorPosition() const override { return Caixa()->cursorPosition(); }
    void setCursorPosition(int posicao) override { Caixa()->setCursorPosition(posicao); }
    QString text(int inicio, int fim) const override {
        // The text as displayed, so hidden characters come out masked. characterCount measures
        // this same text, which keeps offsets and length in agreement.
        return Caixa()->displayText().mid(inicio, fim - inicio);
    }
    int characterCount() const override { return static_cast<int>(Caixa()->displayText().size()); }
    // Works out a character's rectangle in screen coordinates from the font's widths, since the
    // line edit doesn't offer it. The position just after the last character is valid and gives a
    // strip 1 pixel wide, where the cursor stands at the end.
    QRect characterRect(int posicao) const override {
        const QLineEdit* e = Caixa();
        const QString texto = e->displayText();
        if (posicao < 0 || posicao > texto.size()) return {};
        const QFontMetrics medidas(e->font());
        // the text's room inside the frame, as the line edit lays it out
        const QRect area = e->contentsRect().marginsRemoved(e->textMargins()).adjusted(2, 0, -2, 0);
        const int largura = medidas.horizontalAdvance(texto);
        int x = area.left();
        // QRect::right() is the last pixel inside, hence the + 1. With the area starting at 2 and
        // 96 wide, a text 40 wide starts at 97 + 1 - 40 = 58 when aligned right, and at 2 + 56 / 2
        // = 30 when centred.
        if (e->alignment() & Qt::AlignRight) x = area.right() + 1 - largura;
        if (e->alignment() & Qt::AlignHCenter) x = area.left() + (area.width() - largura) / 2;
        // Measures the whole prefix in one go, so kerning between its characters is counted.
        x += medidas.horizontalAdvance(texto.left(posicao));
        const int w = posicao < texto.size() ? medidas.horizontalAdvance(texto.at(posicao)) : 1;
        const int y = area.top() + (area.height() - medidas.height()) / 2;
        return {e->mapToGlobal(QPoint(x, y)), QSize(w, medidas.height())};
    }
    // The point comes in screen coordinates. Outside the box the answer is -1; inside, it is the
    // cursor position the line edit finds there.
    int offsetAtPoint(const QPoint& ponto) const override {
        const QPoint local = Caixa()->mapFromGlobal(ponto);
        return Caixa()->rect().contains(local) ? Caixa()->cursorPositionAt(local) : -1;
    }
    // The line edit scrolls to keep its cursor in view, so moving the cursor to the end of the
    // range brings that end into sight. The user's cursor does move with it.
    void scrollToSubstring(int, int fim) override { Caixa()->setCursorPosition(fim); }
    QString attributes(int, int* inicio, int* fim) const override {
        *inicio = 0;
        *fim = characterCount();
        // The whole text is a single run without attributes, so a reader walking through the runs
        // is done after one step.
        return {};
    }

    // QAccessibleEditableTextInterface
    void deleteText(int inicio, int fim) override {
        // Checked again in each editing method: a client may still hold the interface it got
        // before the box became read-only or disabled.
        if (SoLeitura()) return;
        Caixa()->setSelection(inicio, fim - inicio);
        Caixa()->del();
    }
    void insertText(int posicao, const QString& texto) override {
        if (SoLeitura()) return;
        Caixa()->setCursorPosition(posicao);
        // Inserting at the cursor acts as typing does: the validator sees the result, and one it
        // calls invalid is not kept. This is more lenient than setText, which asks for an
        // acceptable text.
        Caixa()->insert(texto);
    }
    void replaceText(int inicio, int fim, const QString& texto) override {
        if (SoLeitura()) return;
        Caixa()->setSelection(inicio, fim - inicio);
        // insert puts the new text in place of the selection in one operation, so the validator
        // judges the finished replacement and not the text with the range missing.
        Caixa()->insert(texto);
    }

  private:
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit* Caixa() const { return static_cast<QLineEdit*>(widget()); }
    bool SoLeitura() const { return Caixa()->isReadOnly() || !Caixa()->isEnabled(); }
};

// The sheets, whose description is made when it is read.
class TFolhasAcessiveis : public QAccessibleWidget {
  public:
    explicit TFolhasAcessiveis(QTabWidget* paginas)
        : QAccessibleWidget(paginas, QAccessible::Grouping) {}

    QString text(QAccessible::Text tipo) const override {
        // Made from the tabs at each read, so it follows sheets added, removed or renamed. A
        // description set on the widget itself is not consulted; the name still comes from the
        // base class.
        if (tipo == QAccessible::Description)
            return DescricaoFolhas(*static_cast<const QTabWidget*>(widget()));
        return QAccessibleWidget::text(tipo);
    }
};

// A sheet's tab, as Qt's own tab shows it, and selected while it is the current one.
class TAbaAcessivel : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // Stands for a position in the bar, not for a particular tab: if the tabs are reordered, it
    // describes whichever is now at that index.
    TAbaAcessivel(QTabBar* abas, int indice) : abas_(abas), indice_(indice) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    // The guarded pointer turns null when the bar is destroyed, and the index may outlive its tab.
    // Text, rectangle, state and action all ask this before touching the bar.
    bool isValid() const override { return abas_ && indice_ < abas_->count(); }
    // A tab is no QObject of its own. TAbasAcessiveis therefore recognises it by its registered
    // interface, and has to delete it itself.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Abas() ? Abas()->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(abas_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text tipo) const override {
        if (!isValid()) return {};
        // Removes the mnemonic mark, so "&Vista" is read as "Vista"; tabText returns a copy, so
        // the tab keeps its caption.
        if (tipo == QAccessible::Name) return abas_->tabText(indice_).remove(QLatin1Char('&'));
        if (tipo == QAccessible::Description) return abas_->tabToolTip(indice_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = abas_->tabRect(indice_);
        return {abas_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // Starts from the bar's own state, so that a hidden bar makes its tabs invisible too, and
        // then sets what belongs to the tab.
        if (QAccessibleInterface* p = parent()) s = p->state();
        const bool atual = indice_ == abas_->currentIndex();
        s.selectable = true;
        s.selected = atual;
        s.focused = atual;  // as Qt's own tab says it
        // A tab scrolled out of the bar also counts as invisible: in a bar 200 pixels wide, one
        // starting at 210 doesn't meet the bar's rectangle.
        s.invisible = s.invisible || !abas_->isTabVisible(indice_) ||
                      !abas_->rect().intersects(abas_->tabRect(indice_));
        s.disabled = !abas_->isTabEnabled(indice_);
        return s;
    }

    // QAccessibleActionInterface
    QStringList actionNames() const override { return {pressAction()}; }
    // Pressing makes the tab the current one; other action names do nothing.
    void doAction(const QString& acao) override {
        if (acao == pressAction() && isValid()) abas_->setCurrentIndex(indice_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QTabBar* Abas() const { return abas_.data(); }

    QPointer<QTabBar> abas_;
    int indice_;
};

// The tabs of a tab bar (then its scroll buttons, as Qt's own), each telling whether it is the
// current one; Qt's own say it only as focus.
class TAbasAcessiveis : public QAccessibleWidget {
  public:
    explicit TAbasAcessiveis(QTabBar* abas) : QAccessibleWidget(abas, QAccessible::PageTabList) {}
    // The tabs' interfaces have no QObject whose destruction would drop them from Qt's registry,
    // so they must be removed here, by the ids kept when they were registered.
    ~TAbasAcessiveis() override {
        for (const QAccessible::Id id : std::as_const(abas_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Abas()->count() + static_cast<int>(Botoes().size()); }
    // Tabs come first, then the tool buttons: with 5 tabs, indices 0 to 4 are tabs and 5 is the
    // first button. An index past the end gives null. childCount and indexOfChild must keep this
    // same order.
    QAccessibleInterface* child(int indice) const override {
        if (indice < 0) return nullptr;
        if (indice < Abas()->count()) {
            // Reuses the interface made earlier, so a client sees one stable object for each
            // index. An index not yet in the table gives id 0, which means none.
            if (const auto id = abas_.value(indice)) return QAccessible::accessibleInterface(id);
            auto* aba = new TAbaAcessivel(Abas(), indice);
            // Registering hands the interface to Qt and gives the id by which the destructor
            // deletes it.
            abas_.insert(indice, QAccessible::registerAccessibleInterface(aba));
            return aba;
        }
        const QList<QToolButton*> botoes = Botoes();
        const int k = indice - Abas()->count();
        return k < botoes.size() ? QAccessible::queryAccessibleInterface(botoes[k]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* filho) const override {
        if (!filho) return -1;
        for (auto it = abas_.cbegin(); it != abas_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == filho) return it.key();
        // A tab's interface has a null object, so one not found above ends as -1 here instead of
        // matching a button.
        const int k =
            static_cast<int>(Botoes().indexOf(qobject_cast<QToolButton*>(filho->object())));
        return k < 0 ? -1 : Abas()->count() + k;
    }

  private:
    QTabBar* Abas() const { return static_cast<QTabBar*>(widget()); }
    QList<QToolButton*> Botoes() const {
        // Direct children only, so tool buttons nested deeper inside other widgets are not taken
        // for the bar's own.
        return Abas()->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Tab index to registered id, filled as children are asked for; mutable because child() is
    // const.
    mutable QHash<int, QAccessible::Id> abas_;
};

// Qt asks for an interface by class name, starting at the object's own class and going up through
// its bases. The tests run from the most specific to the most general, and null passes the widget
// on to Qt's own interfaces.
QAccessibleInterface* Fabrica(const QString& classe, QObject* objeto) {
    auto* w = qobject_cast<QWidget*>(objeto);
    // only for the object's own class, not again for each class it derives from
    if (!w || classe != QLatin1String(objeto->metaObject()->className())) return nullptr;
    if (dynamic_cast<TVisao*>(w) || dynamic_cast<TVisaoExterna*>(w))
        return new QAccessibleWidget(w, QAccessible::Canvas);
    // Tested before the tab and text box cases, so a marked widget is a plain grouping whatever
    // its class.
    if (w->property(PropriedadePainel).toBool())
        return new QAccessibleWidget(w, QAccessible::Grouping);
    // Other tab widgets, without the mark, keep Qt's interface.
    if (auto* p = qobject_cast<QTabWidget*>(w); p && p->property(PropriedadeFolhas).toBool())
        return new TFolhasAcessiveis(p);
    if (auto* abas = qobject_cast<QTabBar*>(w); abas && !qobject_cast<QDialog*>(abas->window()))
        return new TAbasAcessiveis(abas);
    // the window's boxes; a dialog's, a spin box's or a combo box's are Qt's own
    if (auto* e = qobject_cast<QLineEdit*>(w);
        e && !qobject_cast<QDialog*>(e->window()) &&
        !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
        !qobject_cast<QComboBox*>(e->parentWidget()))
        return new TCaixaAcessivel(e);
    return nullptr;
}

}  // namespace

void InstalaInterfacesAcessiveis() {
    // A static local is initialised once, so later calls install nothing more; the comma
    // expression serves only to give it a value.
    static const bool instalada = (QAccessible::installFactory(Fabrica), true);
    (void)instalada;
}

void MarcaPainel(QWidget* painel) {
    // Call this before anything asks for the panel's interface, naming it included: the factory
    // doesn't look again at a widget whose interface already exists.
    painel->setProperty(PropriedadePainel, true);
}

void MarcaFolhas(QTabWidget* paginas) {
    paginas->setProperty(PropriedadeFolhas, true);
}

// Lists the captions in tab order, without mnemonic marks or outer spaces. Sheets "A", "B" and "C"
// give "O pipeline de visualização em 3 folhas: A, B, C." before translation; no sheets at all
// takes the plural sentence with 0.
QString DescricaoFolhas(const QTabWidget& paginas) {
    QStringList nomes;
    for (int i = 0; i < paginas.count(); ++i)
        nomes << paginas.tabText(i).remove(QLatin1Char('&')).trimmed();
    // the source language has no plural forms in the translations: both sentences are texts
    const char* frase =
        nomes.size() == 1
            ? QT_TRANSLATE_NOOP("Acessibilidade", "O pipeline de visualização em %1 folha: %2.")
            : QT_TRANSLATE_NOOP("Acessibilidade", "O pipeline de visualização em %1 folhas: %2.");
    // The number is filled in first and the names last, so a caption that happens to contain "%1"
    // is not mistaken for a place to fill.
    return QCoreApplication::translate("Acessibilidade", frase)
        .arg(nomes.size())
        .arg(nomes.join(QStringLiteral(", ")));
}
