#include "ui/window/soltar.h"

#include <QAction>
#include <QDropEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMimeData>
#include <QUrl>

#include "document/arquivo_cena.h"
#include "ui/window/arquivos.h"
#include "ui/window/mensagens.h"

TSoltarArquivo::TSoltarArquivo(QMainWindow* janela, TArquivos& arquivos, TMensagens& mensagens)
    : QObject(janela), janela_(janela), arquivos_(arquivos), mensagens_(mensagens) {
    janela_->setAcceptDrops(true);
    janela_->installEventFilter(this);
}

bool TSoltarArquivo::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != janela_) return false;
    switch (evento->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            // taken whatever it is, so that a drop of something else can be said no to
            static_cast<QDragMoveEvent*>(evento)->acceptProposedAction();
            return true;
        case QEvent::Drop: {
            auto* soltura = static_cast<QDropEvent*>(evento);
            if (Solta(*soltura->mimeData()))
                soltura->acceptProposedAction();
            else
                soltura->ignore();
            return true;
        }
        default:
            return false;
    }
}

bool TSoltarArquivo::Solta(const QMimeData& dados) {
    const QList<QUrl> urls = dados.urls();
    const bool um = urls.size() == 1 && urls[0].isLocalFile();
    const QString caminho = um ? urls[0].toLocalFile() : QString();
    if (!um || QFileInfo(caminho).suffix().compare(QLatin1String("mavo3d"), Qt::CaseInsensitive)) {
        const QString o = um                ? NomeArquivo(caminho)
                          : urls.size() > 1 ? tr("%n arquivos", nullptr, int(urls.size()))
                                            : tr("isto");
        mensagens_.Mostra(this, tr("Não se abre %1: solte um arquivo de cena (.mavo3d).").arg(o));
        return false;
    }
    if (arquivos_.AbrirCena1 && !arquivos_.AbrirCena1->isEnabled()) {
        // as "Abrir cena…" is, while an exercise holds the scene
        mensagens_.Mostra(this, tr("Não se abre %1 durante um exercício.").arg(NomeArquivo(caminho)));
        return false;
    }
    mensagens_.Mostra(this, QString());
    // opened at the next pass: the drag's own loop ends first, and a question box can show
    QMetaObject::invokeMethod(
        this, [this, caminho] { arquivos_.AbreCenaPerguntando(caminho); }, Qt::QueuedConnection);
    return true;
}
