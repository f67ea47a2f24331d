#include "ui/edit/arrasto_ponto.h"

#include <QApplication>
#include <QKeyEvent>

#include "document/documento_cena.h"
#include "document/uma_vez_por_passo.h"
#include "render/arrasto.h"
#include "render/tela.h"
#include "ui/view/imagem_visao.h"
#include "ui/view/passos_cena.h"
#include "ui/view/visao_widget.h"
#include "ui/window/guarda.h"

TArrastoPonto::TArrastoPonto(TDocumentoCena& documento, TVisao* visao, TImagemVisao& imagem,
                             TPassosCena& passos, QObject* pai)
    : QObject(pai), documento_(documento), visao_(visao), imagem_(imagem), passos_(passos) {
    // every move of a pass is drawn once, at the pointer's last place
    passo_ = new TUmaVezPorPasso(this, [this] {
        if (ativo_) Passo(alvo_.x(), alvo_.y(), teclas_);
    });
    // after the window's press handler, which selects
    connect(visao_, &TVisao::MouseDown, this, &TArrastoPonto::Pressiona);
    connect(visao_, &TVisao::MouseMove, this, &TArrastoPonto::Move);
    connect(visao_, &TVisao::MouseUp, this, &TArrastoPonto::Solta);
}

// Esc anywhere in the program while a drag lasts: the drag is cancelled.
bool TArrastoPonto::eventFilter(QObject* objeto, QEvent* evento) {
    if ((evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape && ativo_) {
        // the override comes first, when it comes: either ends the drag
        Cancela();
        evento->accept();
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}

void TArrastoPonto::Pressiona(Qt::MouseButton botao, int x, int y) {
    // another button during a drag changes nothing
    if (ativo_) return;
    passo_->Cancela();
    pressionado_ = botao == Qt::LeftButton;
    inicio_ = {x, y};
}

void TArrastoPonto::Move(Qt::MouseButtons botoes, Qt::KeyboardModifiers teclas, int x, int y) {
    if (!pressionado_ || !(botoes & Qt::LeftButton)) return;
    if (!ativo_) {
        if ((QPoint(x, y) - inicio_).manhattanLength() < QApplication::startDragDistance()) return;
        // a press that selected nothing drags nothing
        const TCena& cena = documento_.Cena();
        if (!cena.Selecionado) {
            pressionado_ = false;
            return;
        }
        ativo_ = true;
        i_ = cena.SelI;
        j_ = cena.SelJ;
        original_ = cena.RedeControle(i_, j_);
        qApp->installEventFilter(this);
        emit AtivoMudou(true);
    }
    alvo_ = {x, y};
    teclas_ = teclas;
    passo_->Agenda();
}

void TArrastoPonto::Solta(Qt::MouseButton botao, Qt::KeyboardModifiers teclas, int x, int y) {
    if (botao != Qt::LeftButton) return;
    pressionado_ = false;
    if (!ativo_) return;
    // the release's own place, drawn now
    passo_->Cancela();
    Passo(x, y, teclas);
    Termina();
    documento_.RegistraPasso(TTipoPasso::Mover, i_, j_);
}

void TArrastoPonto::Passo(int x, int y, Qt::KeyboardModifiers teclas) {
    const TPonto bom = documento_.Cena().RedeControle(i_, j_);
    try {
        // the pipeline first, so the point is placed with the matrices it is drawn with
        passos_.CalculaPerspectiva(documento_.Cena().PosCamera, documento_.Cena().PontoVisao);
    } catch (const std::exception&) {
        return;  // no view to place the point in: it stays
    }
    // the image pixel under the pointer, as a press finds it (zoom and device pixels)
    const QPoint canto = visao_->Canto();
    const TPixel alvo = PixelDoPonteiro(x - canto.x(), y - canto.y(), imagem_.Tamanho());
    const std::optional<TPonto> novo = PontoArrastado(
        documento_.Cena(), original_, alvo, imagem_.Tamanho(), teclas.testFlag(Qt::ShiftModifier));
    if (!novo) return;  // the last good place stays
    documento_.DefinePonto(i_, j_, *novo);
    try {
        passos_.DesenhaComoSetar();
    } catch (const std::exception&) {
        // a part of the surface that cannot be drawn there: back to the last good place, which
        // was drawn before and draws again
        documento_.DefinePonto(i_, j_, bom);
        try {
            passos_.DesenhaComoSetar();
        } catch (const std::exception&) {
            // what of it could be drawn stays, as after any failed redraw
        }
    }
    passos_.Conclui();
}

void TArrastoPonto::Cancela() {
    if (!ativo_) return;
    documento_.DefinePonto(i_, j_, original_);
    pressionado_ = false;
    passo_->Cancela();
    Termina();
    Protege([this] { passos_.RedesenhaComoSetar(); });
    passos_.Conclui();
}

void TArrastoPonto::Termina() {
    ativo_ = false;
    qApp->removeEventFilter(this);
    emit AtivoMudou(false);
}
