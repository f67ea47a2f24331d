/*
 * Gives the window's controls and the inspector's fields a name and a description for assistive
 * technology. Most of these texts are fixed and set by NomeiaControles. The view's description
 * changes: DescreveVisao and DescreveSelecao each store one sentence as a property of the view
 * widget, and Compoe joins whatever is stored with a closing hint. Either sentence can therefore
 * be replaced without the caller knowing the other.
 */
#include "ui/acessibilidade.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include "geometry/texto_numero.h"
#include "ui/caixas.h"
#include "ui/grade_texto.h"
#include "ui/inspetor.h"
#include "ui/principal.h"
#include "ui/visao_widget.h"

namespace {

// The texts are UTF-8 literals with accents and signs such as ×, hence fromUtf8. An empty
// descricao replaces an earlier description with an empty one.
void Nomeia(QWidget* w, const char* nome, const char* descricao) {
    w->setAccessibleName(QString::fromUtf8(nome));
    w->setAccessibleDescription(QString::fromUtf8(descricao));
}

QString Numero(double v) {
    return QString::fromStdString(TextoNumero(v));
}

// Coordinates are read at indices 1 to 3, the numbering used for TVetor throughout. Passing the
// three strings to a single arg call fills the places in one pass.
QString Ponto(const TVetor& p) {
    return QStringLiteral("(%1; %2; %3)").arg(Numero(p[1]), Numero(p[2]), Numero(p[3]));
}

// Each vector is spread over three edits, so a local table holds one base name and one description
// per vector, while the matrices are named directly.
void NomeiaInspetor(TInspetor& in) {
    Nomeia(in.Paginas, "Propriedades da Camera", "O pipeline de visualização, em quatro folhas");
    const struct {
        QLineEdit *x, *y, *z;
        const char* nome;
        const char* descricao;
    } vetores[] = {
        {in.CamX, in.CamY, in.CamZ, "Câmera", "Posição da câmera no último cálculo"},
        {in.PontoX, in.PontoY, in.PontoZ, "Ponto de visão", "Ponto para onde a câmera olha"},
        {in.nX, in.nY, in.nZ, "Vetor n", "Vetor n unitário, normal ao plano de visão"},
        {in.vX, in.vY, in.vZ, "Vetor v", "Vetor v unitário, para cima na vista"},
        {in.uX, in.uY, in.uZ, "Vetor u", "Vetor u unitário, para a direita na vista"},
    };
    // The axis letter is appended to the base name: "Vetor n" gives "Vetor n X", "Vetor n Y" and
    // "Vetor n Z". The three edits share the description, so only the name tells the axes apart.
    for (const auto& v : vetores) {
        const QString nome = QString::fromUtf8(v.nome);
        const QString descricao = QString::fromUtf8(v.descricao);
        v.x->setAccessibleName(nome + QStringLiteral(" X"));
        v.y->setAccessibleName(nome + QStringLiteral(" Y"));
        v.z->setAccessibleName(nome + QStringLiteral(" Z"));
        for (QLineEdit* e : {v.x, v.y, v.z}) e->setAccessibleDescription(descricao);
    }
    Nomeia(in.MatrizTGrid, "Matriz T", "Translação da câmera para a origem, 4 × 4");
    Nomeia(in.MatrizRGrid, "Matriz R", "Rotação para os eixos u, v e n, 4 × 4");
    Nomeia(in.MatrizGrid, "Matriz (wc,vcs)",
           "Produto R · T, das coordenadas do mundo às de visão, 4 × 4");
    Nomeia(in.PMatrizGrid, "Matriz (perspectiva)", "Matriz de perspectiva P, 4 × 4");
    Nomeia(in.FMatrizGrid, "Matriz (Final)", "Matriz final P · R · T usada no desenho, 4 × 4");
}

}  // namespace

namespace {

// Keys of the dynamic properties that keep the two sentences between calls. The state belongs to
// the view widget and ends with it.
constexpr const char* PropriedadeCamera = "mavoDescricaoCamera";
constexpr const char* PropriedadeSelecao = "mavoDescricaoSelecao";

// The order is camera, selection, hint. The space after the selection is added only when there is
// one; otherwise two spaces would stand between the camera sentence and the hint.
void Compoe(QWidget* visao) {
    QString selecao = visao->property(PropriedadeSelecao).toString();
    if (!selecao.isEmpty()) selecao += QLatin1Char(' ');
    visao->setAccessibleDescription(visao->property(PropriedadeCamera).toString() +
                                    QLatin1Char(' ') + selecao +
                                    QString::fromUtf8("As setas escolhem o ponto de controle."));
}

}  // namespace

// Replaces only the camera sentence; a stored selection sentence stays and is joined in again by
// Compoe.
void DescreveVisao(QWidget* visao, const TVetor& camera, const TVetor& ponto) {
    visao->setProperty(
        PropriedadeCamera,
        QString::fromUtf8("Câmera em %1, olhando para %2.").arg(Ponto(camera), Ponto(ponto)));
    Compoe(visao);
}

void DescreveSelecao(QWidget* visao, const TCena& cena) {
    QString selecao;
    // SelI and SelJ are used only while Selecionado is set. Without a selection the text stays
    // empty, which removes the earlier sentence.
    if (cena.Selecionado) {
        const TPonto& p = cena.RedeControle(cena.SelI, cena.SelJ);
        // Each arg call fills the lowest places left, so the indices go in before the coordinates:
        // SelI 2 and SelJ 3 start the sentence with "Ponto [2,3] selecionado".
        selecao = QStringLiteral("Ponto [%1,%2] selecionado: (%3; %4; %5).")
                      .arg(cena.SelI)
                      .arg(cena.SelJ)
                      .arg(Numero(p.x), Numero(p.y), Numero(p.z));
    }
    // An unchanged sentence leaves the description alone. A property never set reads as empty, so
    // a first call without a selection also ends here and the description stays as DescreveVisao
    // composed it.
    if (visao->property(PropriedadeSelecao).toString() == selecao) return;
    visao->setProperty(PropriedadeSelecao, selecao);
    Compoe(visao);
}

// The controls, the status panels and the inspector must already exist, since their pointers are
// used without a check.
void NomeiaControles(TPrincipal& j) {
    Nomeia(j.TrackBarX, "Câmera X",
           "Posição da câmera no eixo X, de -1000 a 2500; vale ao pressionar Camera");
    Nomeia(j.TrackBarY, "Câmera Y",
           "Posição da câmera no eixo Y, de -1000 a 2500; vale ao pressionar Camera");
    Nomeia(j.TrackBarZ, "Câmera Z",
           "Posição da câmera no eixo Z, de -1000 a 2500; vale ao pressionar Camera");
    Nomeia(j.SpeedButton1, "Camera",
           "Olha da posição das barras para a origem e redesenha a vista");
    j.Visao->setAccessibleName(QStringLiteral("Vista 3D"));
    // The view gets its name alone above, because its description depends on the scene's camera
    // and is composed here.
    DescreveVisao(j.Visao, j.Cena.PosCamera, j.Cena.PontoVisao);
    Nomeia(j.PtControleX, "Ponto X", "Coordenada X do ponto de controle; Enter aplica");
    Nomeia(j.PtControleY, "Ponto Y", "Coordenada Y do ponto de controle; Enter aplica");
    Nomeia(j.PtControleZ, "Ponto Z", "Coordenada Z do ponto de controle; Enter aplica");
    Nomeia(j.SpBtSel, "Setar", "Aplica as coordenadas digitadas ao ponto selecionado");
    Nomeia(j.SelCoord, "Ponto selecionado", "Linha e coluna do ponto de controle, [i,j]");
    Nomeia(j.PaintBox1, "Paleta de cores",
           "Setas escolhem a cor; Enter ou Espaço: cor da frente; Shift+Enter: cor de fundo");
    Nomeia(j.PaintBox2, "Tons de cinza",
           "Setas escolhem o cinza, acima dele o preto; Enter ou Espaço: cor da frente; "
           "Shift+Enter: cor de fundo");
    Nomeia(j.Preto, "Preto", "Cor preta");
    Nomeia(j.CorAux, "Cor escolhida", "");
    Nomeia(j.FrenteShp, "Cor da frente", "");
    Nomeia(j.FundoShp, "Cor de fundo", "");
    Nomeia(j.FrenteBt, "Cor da frente", "Cor da malha");
    Nomeia(j.FundoBt, "Cor de fundo", "Cor do piso");
    // This has to follow the Nomeia calls for these four shapes, which would overwrite a
    // description set earlier.
    for (TForma* f : {j.CorAux, j.FrenteShp, j.FundoShp, j.Preto})
        f->DefinePreenchimento(f->Preenchimento());  // its description tells its colour
    const char* eixos[] = {"Câmera X", "Câmera Y", "Câmera Z"};
    // Panels 0 to 2 follow the axes X, Y and Z, the same order in which TrackBarChange writes
    // them; panel 3 is named separately.
    for (int i = 0; i < 3; ++i) Nomeia(j.StatusPanels[i], eixos[i], "Posição da barra da câmera");
    Nomeia(j.StatusPanels[3], "Estado", "");
    NomeiaInspetor(*j.Inspetor);
}
