/*
 * Builds the view's context menu and puts a copy of the picture on the clipboard. The constructor
 * makes the copy action on the window, so its shortcut works without the menu; Monta then makes
 * the menu, ends it with that same action and connects the view's request for it. Retraduz sets
 * the texts and needs Monta to have run, as the camera item is null until then.
 */
#include "ui/view/menu_contexto.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "render/canvas/canvas_raster.h"
#include "ui/view/imagem_visao.h"
#include "ui/view/visao_widget.h"

TMenuContextoVisao::TMenuContextoVisao(TVisao* visao, TImagemVisao& imagem, QWidget* janela)
    : QObject(janela), visao_(visao), imagem_(imagem) {
    CopiarImagem1 = new QAction(janela);
    CopiarImagem1->setObjectName(QStringLiteral("CopiarImagem1"));
    CopiarImagem1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    janela->addAction(CopiarImagem1);
    connect(CopiarImagem1, &QAction::triggered, this, [this] { CopiarImagemClick(); });
}

void TMenuContextoVisao::Monta(QAbstractButton* camera, const QList<QAction*>& itens) {
    MenuVisao1 = new QMenu(visao_);
    MenuVisao1->setObjectName(QStringLiteral("MenuVisao1"));
    CameraVisao1 = MenuVisao1->addAction(QString());
    CameraVisao1->setObjectName(QStringLiteral("CameraVisao1"));
    // The item presses the button itself, so both take one path; a disabled button ignores the
    // click.
    connect(CameraVisao1, &QAction::triggered, camera, &QAbstractButton::click);
    for (QAction* a : itens) {
        if (a) {
            MenuVisao1->addAction(a);
            a->setShortcutVisibleInContextMenu(true);
        } else
            MenuVisao1->addSeparator();
    }
    MenuVisao1->addAction(CopiarImagem1);
    CopiarImagem1->setShortcutVisibleInContextMenu(true);
    visao_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(visao_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { Mostra(p); });
}

void TMenuContextoVisao::Mostra(const QPoint& ponto) {
    MenuVisao1->popup(visao_->mapToGlobal(ponto));
}

void TMenuContextoVisao::CopiarImagemClick() {
    // A deep copy, so that the ratio set below leaves the view's own image as it is.
    QImage imagem = imagem_.Tela().Imagem().copy();
    // one clipboard pixel for each of the view's device pixels
    imagem.setDevicePixelRatio(1);
    QApplication::clipboard()->setImage(imagem);
}

void TMenuContextoVisao::Retraduz() {
    CameraVisao1->setText(tr("Camera"));
    CopiarImagem1->setText(tr("Copiar imagem"));
}
