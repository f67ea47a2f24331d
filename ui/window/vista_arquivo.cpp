/*
 * Converts between the live view state and a TVistaCena whose fields are optional. Atual gathers
 * the state from the document, the picture and the outside dock, and Aplica pushes it back through
 * those same objects, plus the menu items and the surface sheet. The class holds only references,
 * so the objects passed to the constructor must outlive it.
 */
#include "ui/window/vista_arquivo.h"

#include <QAction>

#include "document/documento_cena.h"
#include "ui/edit/auxilios.h"
#include "ui/inspetor/folha_superficie.h"
#include "ui/outside/doca_externa.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/ampliacao.h"
#include "ui/view/imagem_visao.h"

TVistaArquivo::TVistaArquivo(TDocumentoCena& documento, TImagemVisao& imagem,
                             TMenuAmpliacao& ampliacao, TAuxilios& auxilios, TDocaExterna& doca,
                             TFolhaSuperficie& folha, QObject* pai)
    : QObject(pai),
      documento_(documento),
      imagem_(imagem),
      ampliacao_(ampliacao),
      auxilios_(auxilios),
      doca_(doca),
      folha_(folha) {}

// Fills every field that Aplica reads, so a view taken here and applied later leaves nothing to
// the state in between.
TVistaCena TVistaArquivo::Atual() const {
    const TCena& cena = documento_.Cena();
    TVistaCena v;
    v.Ampliacao = imagem_.Ampliacao();
    const TPixel d = imagem_.Deslocamento();
    v.Deslocamento = {d.x, d.y};
    v.PerspectivaTotal = cena.PerspectivaTotal;
    v.RedeControle = cena.RedeVisivel;
    v.RotulosPontos = cena.RotulosVisiveis;
    v.Construcao = cena.ConstrucaoVisivel;
    v.Parametros = {cena.ParametroS, cena.ParametroT};
    v.SPrimeiro = cena.SPrimeiro;
    const TOrbita& orbita = doca_.VistaExterna->Visao->Orbita();
    v.Orbita = {orbita.Azimute, orbita.Elevacao};
    v.VistaExterna = doca_.VistaExterna1->isChecked();
    return v;
}

void TVistaArquivo::Aplica(const TVistaCena& v) {
    const TCena& cena = documento_.Cena();
    // Zoom goes before pan, so the stored offset is the one that stands.
    if (v.Ampliacao) ampliacao_.AmpliacaoClick(*v.Ampliacao);
    if (v.Deslocamento) imagem_.DefineDeslocamento({(*v.Deslocamento)[0], (*v.Deslocamento)[1]});
    // the items show what the document draws
    const auto opcao = [](const std::optional<bool>& valor, QAction* item, auto define) {
        // An empty optional leaves both the item and the document alone; a stored false still
        // switches the aid off.
        if (!valor) return;
        // setChecked does not emit triggered, so the document is set explicitly on the next line.
        item->setChecked(*valor);
        define(*valor);
    };
    opcao(v.PerspectivaTotal, auxilios_.PerspectivaTotal1,
          [this](bool b) { documento_.DefinePerspectivaTotal(b); });
    opcao(v.RedeControle, auxilios_.RedeControle1,
          [this](bool b) { documento_.DefineRedeVisivel(b); });
    opcao(v.RotulosPontos, auxilios_.RotulosPontos1,
          [this](bool b) { documento_.DefineRotulosVisiveis(b); });
    opcao(v.Construcao, auxilios_.Construcao1,
          [this](bool b) { documento_.DefineConstrucaoVisivel(b); });
    if (v.Parametros || v.SPrimeiro) {
        // A missing half is taken from the current scene: with only SPrimeiro stored, s and t keep
        // their present values.
        const double s = v.Parametros ? (*v.Parametros)[0] : cena.ParametroS;
        const double t = v.Parametros ? (*v.Parametros)[1] : cena.ParametroT;
        documento_.DefineParametros(s, t, v.SPrimeiro.value_or(cena.SPrimeiro));
        folha_.ParametrosPostos();
    }
    // trigger() flips a checkable item, so it runs only when the states differ; otherwise an
    // already open view would be closed.
    if (v.VistaExterna && *v.VistaExterna != doca_.VistaExterna1->isChecked())
        doca_.VistaExterna1->trigger();
    if (v.Orbita) {
        TVisaoExterna* externa = doca_.VistaExterna->Visao;
        // Starts from the current orbit so that anything in it besides the two angles is kept.
        TOrbita orbita = externa->Orbita();
        orbita.Azimute = (*v.Orbita)[0];
        orbita.Elevacao = (*v.Orbita)[1];
        externa->DefineOrbita(orbita);
        externa->Enquadra();
    }
}
