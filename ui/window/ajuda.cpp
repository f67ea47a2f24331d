/*
 * Lists the window's keyboard shortcuts and offers them, with an about box, in a help menu.
 * Atalhos gathers rows from the actions found under the window at the time of the call, and
 * AtalhosClick puts them in a table window that is built once and refilled at each opening. Monta
 * creates the menu and its items without captions and Retraduz gives them their texts, so Monta
 * must run before Retraduz or Letras, which use the pointers it stores.
 */
#include "ui/window/ajuda.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/access/aceleradores.h"
#include "ui/access/teclas.h"

namespace {

QString SemMarca(QString texto) {
    texto.remove(QLatin1Char('&'));
    return texto;
}

// The titled menu that holds the item, if any (the view's context menu has no title).
const QMenu* MenuDe(const QAction* a) {
    // Associated objects may also be toolbars or other widgets, which the cast leaves out. An
    // action held by several titled menus gets the first one found.
    for (const QObject* o : a->associatedObjects())
        if (const auto* m = qobject_cast<const QMenu*>(o); m && !m->title().isEmpty()) return m;
    return nullptr;
}

// The item's caption after the menus that hold it ("Exibir › Ampliação › 100%").
QString Caminho(const QAction* a) {
    QString caminho = SemMarca(a->text());
    // Climbs from the innermost menu outwards, each menu being an item of the next through its
    // menuAction: "100%", then "Ampliação › 100%", then "Exibir › Ampliação › 100%". It ends at a
    // menu that no other titled menu holds.
    for (const QMenu* m = MenuDe(a); m; m = MenuDe(m->menuAction()))
        caminho = SemMarca(m->title()) + QStringLiteral(" › ") + caminho;
    return caminho;
}

}  // namespace

std::vector<TAtalho> Atalhos(const QMainWindow* janela) {
    std::vector<TAtalho> lista;
    for (const QAction* a : janela->findChildren<QAction*>()) {
        // Also passes over the submenus' own actions, which have a text but normally no shortcut.
        if (a->shortcuts().isEmpty() || a->text().isEmpty()) continue;
        QStringList teclas;
        for (const QKeySequence& k : a->shortcuts()) teclas << k.toString(QKeySequence::NativeText);
        lista.push_back({teclas.join(QStringLiteral(", ")), Caminho(a)});
    }
    // The path begins with the outermost menu, so sorting by it keeps the items of one menu
    // together; equal paths stay in the order they were found.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const TAtalho& x, const TAtalho& y) { return x.Acao < y.Acao; });
    // Added after the sort, so these rows stay at the end in their own order.
    for (TLinhaTecla& l : LinhasTeclas())
        lista.push_back({std::move(l.Teclas), std::move(l.Descricao)});
    return lista;
}

TMenuAjuda::TMenuAjuda(QMainWindow* janela) : QObject(janela), janela_(janela) {}

void TMenuAjuda::Monta(QMenuBar* barra) {
    QMenu* ajuda = Ajuda1 = barra->addMenu(QString());
    ajuda->setObjectName(QStringLiteral("Ajuda1"));
    Atalhos1 = ajuda->addAction(QString());
    Atalhos1->setObjectName(QStringLiteral("Atalhos1"));
    Atalhos1->setShortcut(QKeySequence(Qt::Key_F1));
    Sobre1 = ajuda->addAction(QString());
    Sobre1->setObjectName(QStringLiteral("Sobre1"));
    // On macOS the role moves the item to the application menu; set explicitly, it does not depend
    // on Qt recognising the caption.
    Sobre1->setMenuRole(QAction::AboutRole);
    connect(Atalhos1, &QAction::triggered, this, [this] { AtalhosClick(); });
    connect(Sobre1, &QAction::triggered, this, [this] { SobreClick(); });
}

void TMenuAjuda::AtalhosClick() {
    // Closing only hides the window, so later calls find it here; janela_ is its parent and
    // deletes it.
    if (!JanelaAtalhos) {
        JanelaAtalhos = new QDialog(janela_);
        JanelaAtalhos->setObjectName(QStringLiteral("JanelaAtalhos"));
        auto* tabela = new QTableWidget(JanelaAtalhos);
        tabela->setObjectName(QStringLiteral("TabelaAtalhos"));
        tabela->setColumnCount(2);
        tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
        tabela->verticalHeader()->hide();
        tabela->horizontalHeader()->setStretchLastSection(true);
        auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, JanelaAtalhos);
        // The Close button has the reject role, so its click arrives as rejected.
        connect(botoes, &QDialogButtonBox::rejected, JanelaAtalhos, &QDialog::close);
        auto* layout = new QVBoxLayout(JanelaAtalhos);
        layout->addWidget(tabela);
        layout->addWidget(botoes);
        JanelaAtalhos->resize(560, 480);
    }
    // read afresh: the language or the items may have changed since
    auto* tabela = JanelaAtalhos->findChild<QTableWidget*>(QStringLiteral("TabelaAtalhos"));
    const std::vector<TAtalho> lista = Atalhos(janela_);
    tabela->setHorizontalHeaderLabels({tr("Teclas"), tr("O que fazem")});
    // A shorter list drops the surplus rows, and setItem deletes the item it replaces, so
    // refilling leaves nothing behind.
    tabela->setRowCount(static_cast<int>(lista.size()));
    for (int k = 0; k < static_cast<int>(lista.size()); ++k) {
        tabela->setItem(k, 0, new QTableWidgetItem(lista[static_cast<std::size_t>(k)].Teclas));
        tabela->setItem(k, 1, new QTableWidgetItem(lista[static_cast<std::size_t>(k)].Acao));
    }
    // Needs the rows in place, as the width comes from their texts; the last column stretches over
    // the rest.
    tabela->resizeColumnToContents(0);
    JanelaAtalhos->setWindowTitle(tr("Atalhos do teclado"));
    JanelaAtalhos->show();
    // A window already open may lie behind others, and show alone would not bring it forward.
    JanelaAtalhos->raise();
    JanelaAtalhos->activateWindow();
}

QString TMenuAjuda::TextoSobre() {
    return tr("<h3>Mavo 3D - Curvas Bézier %1</h3>"
              "<p>Um programa para estudar a transformação de visão em 3D (câmera, ponto de "
              "visão, projeção perspectiva, coordenadas de tela) e as superfícies bicúbicas de "
              "Bézier com a construção de de Casteljau.</p>"
              "<p>Licença MIT. Qt %2.</p>")
        .arg(QCoreApplication::applicationVersion(), QString::fromLatin1(qVersion()));
}

void TMenuAjuda::SobreClick() {
    QMessageBox::about(janela_, tr("Sobre o Mavo 3D"), TextoSobre());
}

// Leaves the shortcuts window alone: AtalhosClick sets its title, headers and rows at each
// opening.
void TMenuAjuda::Retraduz() {
    Ajuda1->setTitle(tr("Ajuda"));
    Atalhos1->setText(tr("Atalhos do teclado"));
    Sobre1->setText(tr("Sobre o Mavo 3D"));
}

std::vector<std::pair<QAction*, char>> TMenuAjuda::Letras() const {
    // The menu itself is represented by its menuAction. The second argument of tr is a note that
    // tells apart equal letters, so each can be translated on its own.
    return {{Ajuda1->menuAction(), Letra(tr("u", "Alt+letra: Ajuda"))},
            {Atalhos1, Letra(tr("A", "letra: Atalhos do teclado"))},
            {Sobre1, Letra(tr("S", "letra: Sobre o Mavo 3D"))}};
}
