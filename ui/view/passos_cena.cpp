/*
 * Computes the perspective and draws the scene into the view's picture, keeping the picture told
 * of the camera tried, the camera computed and the sequence that drew it. Finished steps, document
 * changes and remade images all end in Concluido.
 */
#include "ui/view/passos_cena.h"

#include "document/documento_cena.h"
#include "document/uma_vez_por_passo.h"
#include "render/scene/desenho_cena.h"
#include "ui/view/imagem_visao.h"
#include "ui/window/guarda.h"

TPassosCena::TPassosCena(TDocumentoCena& documento, TImagemVisao& imagem,
                         TObservadorPerspectiva& inspetor, QObject* pai)
    : QObject(pai), documento_(documento), imagem_(imagem), inspetor_(inspetor) {
    conclusao_ = new TUmaVezPorPasso(this, [this] { emit Concluido(); });
    // Document changes only schedule the conclusion, so several in one pass bring a single
    // Concluido.
    for (auto sinal :
         {&TDocumentoCena::RedeMudou, &TDocumentoCena::CoresMudaram, &TDocumentoCena::SelecaoMudou,
          &TDocumentoCena::ParametrosMudaram, &TDocumentoCena::AparenciaMudou})
        connect(&documento_, sinal, conclusao_, [this] { conclusao_->Agenda(); });
    // Refeita also comes after a redraw that failed, so listeners follow the new image either way.
    connect(&imagem_, &TImagemVisao::Refeita, this, &TPassosCena::Conclui);
}

void TPassosCena::CalculaPerspectiva(TVetor camera, TVetor ponto) {
    imagem_.Tentada(camera, ponto);
    ::CalculaPerspectiva(documento_.Calculo(), camera, ponto, inspetor_);
    // Not reached when the computation throws: the picture then knows the tried camera but keeps
    // the last computed one.
    imagem_.Calculada();
    emit Calculado();
}

void TPassosCena::RedesenhaCamera() {
    DesenhaCamera(documento_.Calculo(), imagem_.Desenho(), imagem_.Tamanho(),
                  [this](TVetor camera, TVetor ponto) {
                      CalculaPerspectiva(camera, ponto);
                      // After the computation, because Desenhou copies the camera that Calculada
                      // has just stored.
                      imagem_.Desenhou(TImagemVisao::TSequencia::Camera);
                  });
}

void TPassosCena::RedesenhaComoSetar() {
    const TCena& cena = documento_.Cena();
    CalculaPerspectiva(cena.PosCamera, cena.PontoVisao);
    DesenhaComoSetar();
}

// Recorded before drawing, so the recipe is already this one if the drawing throws.
void TPassosCena::DesenhaComoSetar() {
    // a new image (a resize, a zoom) is drawn again by this sequence
    imagem_.Desenhou(TImagemVisao::TSequencia::Setar);
    ::DesenhaComoSetar(documento_.Calculo(), imagem_.Desenho(), imagem_.Tamanho());
}

void TPassosCena::Executa(const std::function<void()>& passo) {
    Protege(passo);
    Conclui();
}

void TPassosCena::Conclui() {
    // Cancelled before the signal: changes made during the step bring no second Concluido, while
    // one made by a listener can still schedule its own.
    conclusao_->Cancela();
    emit Concluido();
}
