/*
 * Maintains the recent files submenu with the settings as the only store, so no copy of the list
 * is held in the object. A change of file in the document reaches Acrescenta, which reads the
 * list, edits it and passes it to Guarda to be written and shown. Choosing an item goes through
 * AbreRecente, which either opens the file or drops its entry.
 */
#include "ui/window/recentes.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "document/arquivo_cena.h"
#include "document/documento_cena.h"
#include "geometry/erros.h"
#include "language/configuracao.h"
#include "ui/window/arquivos.h"
#include "ui/window/mensagens.h"

namespace {

const QString ChaveRecentes = QStringLiteral("arquivos/recentes");

}  // namespace

TRecentes::TRecentes(TDocumentoCena& documento, TArquivos& arquivos, TMensagens& mensagens,
                     QObject* pai)
    : QObject(pai), documento_(documento), arquivos_(arquivos), mensagens_(mensagens) {
    // every open and save names the file in play
    connect(&documento_, &TDocumentoCena::ArquivoMudou, this, [this] {
        // A scene without a file has an empty name and leaves the list as it is.
        if (!documento_.Arquivo().isEmpty()) Acrescenta(documento_.Arquivo());
    });
}

void TRecentes::Monta(QMenu* arquivo) {
    Recentes1 = new QMenu(arquivo);
    Recentes1->setObjectName(QStringLiteral("Recentes1"));
    const QList<QAction*> itens = arquivo->actions();
    // With no items in the menu, the null position makes insertMenu append.
    arquivo->insertMenu(itens.isEmpty() ? nullptr : itens.constLast(), Recentes1);
    // read when it opens: another run may have changed the list
    connect(Recentes1, &QMenu::aboutToShow, this, &TRecentes::MontaItens);
    // Needed besides aboutToShow, because an empty list disables the submenu and a disabled one
    // cannot be opened to refresh itself.
    MontaItens();
}

// The first of two equal paths is kept, so the order holds: on Unix "/a", "b", "", "/a", "/c"
// gives "/a", "/c". A missing setting gives an empty list.
QStringList TRecentes::Lista() {
    QStringList lista;
    // a list damaged in the settings keeps only what can be a path
    for (const QString& c : LeConfiguracao(ChaveRecentes).toStringList())
        if (!c.isEmpty() && QDir::isAbsolutePath(c) && !lista.contains(c) &&
            lista.size() < MaximoRecentes)
            lista << c;
    return lista;
}

void TRecentes::Acrescenta(const QString& caminho) {
    // Made absolute because Lista discards relative paths when it reads them back.
    const QString absoluto = QFileInfo(caminho).absoluteFilePath();
    QStringList lista = Lista();
    // Removing before prepending moves a known file up without a duplicate. A new file added to 8
    // entries makes 9, and the oldest is then cut.
    lista.removeAll(absoluto);
    lista.prepend(absoluto);
    while (lista.size() > MaximoRecentes) lista.removeLast();
    Guarda(lista);
}

void TRecentes::Guarda(const QStringList& lista) {
    // a list not remembered is no reason to interrupt the user
    try {
        GravaConfiguracao(ChaveRecentes, lista);
    } catch (const EErro&) {
    }
    // Rebuilt from the settings, not from the list passed in, so the menu shows what can be read
    // back even after a failed write.
    MontaItens();
}

void TRecentes::MontaItens() {
    if (!Recentes1) return;
    Recentes1->clear();
    const QStringList lista = Lista();
    for (int k = 0; k < lista.size(); ++k) {
        const QString& c = lista[k];
        // "&1 nome" … "&8 nome": the digit is the item's key in the open menu
        QString nome = QFileInfo(c).fileName();
        nome.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The name goes in last, so a "%1" inside it is not taken for a placeholder. A first file
        // "a&b.mavo3d" becomes "&1 a&&b.mavo3d".
        QAction* a = Recentes1->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(nome));
        a->setObjectName(QStringLiteral("Recente%1").arg(k + 1));
        // The item itself shows just the file name; the full path here tells apart files of the
        // same name in different folders.
        a->setToolTip(tr("Abre %1").arg(c));
        a->setStatusTip(a->toolTip());
        connect(a, &QAction::triggered, this, [this, c] { AbreRecente(c); });
    }
    Recentes1->setEnabled(!lista.isEmpty());
}

void TRecentes::AbreRecente(const QString& caminho) {
    // A folder now standing at that path fails this test too.
    if (!QFileInfo(caminho).isFile()) {
        QStringList lista = Lista();
        lista.removeAll(caminho);
        Guarda(lista);
        mensagens_.Mostra(
            this, tr("%1 não existe mais; foi tirado de \"Recentes\".").arg(NomeArquivo(caminho)));
        return;
    }
    mensagens_.Mostra(this, QString());
    // The list is not reordered here: the document's ArquivoMudou does that if the file becomes
    // the one in play.
    arquivos_.AbreCenaPerguntando(caminho);
}

// Recentes1 exists only after Monta, so that has to run first. The items' translated tips change
// when the menu is next rebuilt.
void TRecentes::Retraduz() {
    Recentes1->setTitle(tr("Recentes"));
}
