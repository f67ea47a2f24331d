// The window's controls named for screen readers, in the interface language.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>

#include "ui/access/acessibilidade.h"
#include "ui/access/interfaces_acessiveis.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"
#include "ui/window/principal.h"

// Retraduz calls this at each change of language, after the captions are set, so everything here
// is repeated on controls that already have names. The controls, Cena and Inspetor are used
// without a test for null: MontaLayout must have run before.
void NomeiaControles(TPrincipal& j) {
    // The macro only marks a text for the translation tools, under the context "Acessibilidade",
    // and passes on the Portuguese literal unchanged. The limits in the three bar texts are plain
    // words that repeat setRange(-1000, 2500) in BarraCamera and do not follow a change made
    // there.
    Nomeia(j.TrackBarX, QT_TRANSLATE_NOOP("Acessibilidade", "Câmera X"),
           QT_TRANSLATE_NOOP("Acessibilidade",
                             "Posição da câmera no eixo X, de -1000 a 2500; vale ao pressionar "
                             "Camera"));
    Nomeia(j.TrackBarY, QT_TRANSLATE_NOOP("Acessibilidade", "Câmera Y"),
           QT_TRANSLATE_NOOP("Acessibilidade",
                             "Posição da câmera no eixo Y, de -1000 a 2500; vale ao pressionar "
                             "Camera"));
    Nomeia(j.TrackBarZ, QT_TRANSLATE_NOOP("Acessibilidade", "Câmera Z"),
           QT_TRANSLATE_NOOP("Acessibilidade",
                             "Posição da câmera no eixo Z, de -1000 a 2500; vale ao pressionar "
                             "Camera"));
    Nomeia(j.SpeedButton1, QT_TRANSLATE_NOOP("Acessibilidade", "Camera"),
           QT_TRANSLATE_NOOP("Acessibilidade",
                             "Olha da posição das barras para a origem e redesenha a vista"));
    // Unlike the fixed texts around it, this call is given the scene's camera and view point as
    // they stand at this moment.
    NomeiaVisao(j.Visao, j.Cena.PosCamera, j.Cena.PontoVisao);
    Nomeia(j.PtControleX, QT_TRANSLATE_NOOP("Acessibilidade", "Ponto X"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Coordenada X do ponto de controle; Enter aplica"));
    Nomeia(j.PtControleY, QT_TRANSLATE_NOOP("Acessibilidade", "Ponto Y"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Coordenada Y do ponto de controle; Enter aplica"));
    Nomeia(j.PtControleZ, QT_TRANSLATE_NOOP("Acessibilidade", "Ponto Z"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Coordenada Z do ponto de controle; Enter aplica"));
    Nomeia(j.SpBtSel, QT_TRANSLATE_NOOP("Acessibilidade", "Setar"),
           QT_TRANSLATE_NOOP("Acessibilidade",
                             "Aplica as coordenadas digitadas ao ponto selecionado"));
    Nomeia(j.SelCoord, QT_TRANSLATE_NOOP("Acessibilidade", "Ponto selecionado"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Linha e coluna do ponto de controle, [i,j]"));
    Nomeia(j.PaintBox1, QT_TRANSLATE_NOOP("Acessibilidade", "Paleta de cores"),
           QT_TRANSLATE_NOOP("Acessibilidade",
                             "Setas escolhem a cor; Enter ou Espaço: cor da frente; Shift+Enter: "
                             "cor de fundo"));
    // The black named in this text is the shape Preto, which MontaCPanel places at the top edge of
    // the grey column.
    Nomeia(j.PaintBox2, QT_TRANSLATE_NOOP("Acessibilidade", "Tons de cinza"),
           QT_TRANSLATE_NOOP("Acessibilidade",
                             "Setas escolhem o cinza, acima dele o preto; Enter ou Espaço: cor da "
                             "frente; Shift+Enter: cor de fundo"));
    Nomeia(j.Preto, QT_TRANSLATE_NOOP("Acessibilidade", "Preto"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Cor preta"));
    // The empty description is left for the loop below, which goes through this shape and the two
    // FrenteShp and FundoShp.
    Nomeia(j.CorAux, QT_TRANSLATE_NOOP("Acessibilidade", "Cor escolhida"), "");
    Nomeia(j.FrenteShp, QT_TRANSLATE_NOOP("Acessibilidade", "Cor da frente"), "");
    Nomeia(j.FundoShp, QT_TRANSLATE_NOOP("Acessibilidade", "Cor de fundo"), "");
    Nomeia(j.FrenteBt, QT_TRANSLATE_NOOP("Acessibilidade", "Cor da frente"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Cor da malha"));
    Nomeia(j.FundoBt, QT_TRANSLATE_NOOP("Acessibilidade", "Cor de fundo"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Cor do piso"));
    // The colour is set to the value it already has, so nothing changes in the picture; the call
    // is made for the description alone. It stands after the Nomeia calls because those pass a
    // description of their own for the same shapes.
    for (TForma* f : {j.CorAux, j.FrenteShp, j.FundoShp, j.Preto})
        f->DefinePreenchimento(f->Preenchimento());  // its description tells its colour
    // the status panels are read by what they show: no name in its place
    const char* eixos[] = {
        QT_TRANSLATE_NOOP("Acessibilidade", "Câmera X, como as barras a puseram por último"),
        QT_TRANSLATE_NOOP("Acessibilidade", "Câmera Y, como as barras a puseram por último"),
        QT_TRANSLATE_NOOP("Acessibilidade", "Câmera Z, como as barras a puseram por último"),
        QT_TRANSLATE_NOOP("Acessibilidade", "Mensagens do programa")};
    // The index ties eixos to StatusPanels: 0 to 2 are the camera's X, Y and Z and 3 is the
    // message panel, as MontaStatus made them. A panel added or moved there needs the same change
    // in this list. The translation can take a variable here because the macro has marked each
    // text above.
    for (int i = 0; i < 4; ++i) {
        j.StatusPanels[i]->setAccessibleName(QString());
        j.StatusPanels[i]->setAccessibleDescription(
            QCoreApplication::translate("Acessibilidade", eixos[i]));
    }
    for (QWidget* painel : {j.CamPanel, j.CPanel, j.Panel2}) MarcaPainel(painel);
    Nomeia(
        j.CamPanel, QT_TRANSLATE_NOOP("Acessibilidade", "Câmera"),
        QT_TRANSLATE_NOOP("Acessibilidade", "As barras que põem a câmera e o ponto selecionado"));
    Nomeia(j.CPanel, QT_TRANSLATE_NOOP("Acessibilidade", "Cores"),
           QT_TRANSLATE_NOOP("Acessibilidade", "A paleta e as cores da frente e de fundo"));
    Nomeia(j.Panel2, QT_TRANSLATE_NOOP("Acessibilidade", "Inspetor"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Os vetores e as matrizes do último cálculo"));
    // Panel2 was named above only as a whole; what lies inside the inspector is left to this
    // function.
    NomeiaInspetor(*j.Inspetor);
}
