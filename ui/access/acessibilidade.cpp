#include "ui/access/acessibilidade.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include "geometry/texto_numero.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"
#include "ui/window/principal.h"

namespace {

// Names and descriptions are source texts of this file's translation context.
QString Tr(const char* texto) {
    return QCoreApplication::translate("Acessibilidade", texto);
}

void Nomeia(QWidget* w, const char* nome, const char* descricao) {
    w->setAccessibleName(Tr(nome));
    w->setAccessibleDescription(*descricao ? Tr(descricao) : QString());
}

QString Numero(double v) {
    return QString::fromStdString(TextoNumero(v));
}

QString Ponto(const TVetor& p) {
    return QStringLiteral("(%1; %2; %3)").arg(Numero(p[1]), Numero(p[2]), Numero(p[3]));
}

void NomeiaInspetor(TInspetor& in) {
    Nomeia(in.Paginas, QT_TRANSLATE_NOOP("Acessibilidade", "Propriedades da Camera"),
           QT_TRANSLATE_NOOP("Acessibilidade", "O pipeline de visualização, em quatro folhas"));
    const struct {
        QLineEdit *x, *y, *z;
        const char* nome;
        const char* descricao;
    } vetores[] = {
        {in.CamX, in.CamY, in.CamZ, QT_TRANSLATE_NOOP("Acessibilidade", "Câmera"),
         QT_TRANSLATE_NOOP("Acessibilidade", "Posição da câmera no último cálculo")},
        {in.PontoX, in.PontoY, in.PontoZ, QT_TRANSLATE_NOOP("Acessibilidade", "Ponto de visão"),
         QT_TRANSLATE_NOOP("Acessibilidade", "Ponto para onde a câmera olha")},
        {in.nX, in.nY, in.nZ, QT_TRANSLATE_NOOP("Acessibilidade", "Vetor n"),
         QT_TRANSLATE_NOOP("Acessibilidade", "Vetor n unitário, normal ao plano de visão")},
        {in.vX, in.vY, in.vZ, QT_TRANSLATE_NOOP("Acessibilidade", "Vetor v"),
         QT_TRANSLATE_NOOP("Acessibilidade", "Vetor v unitário, para cima na vista")},
        {in.uX, in.uY, in.uZ, QT_TRANSLATE_NOOP("Acessibilidade", "Vetor u"),
         QT_TRANSLATE_NOOP("Acessibilidade", "Vetor u unitário, para a direita na vista")},
    };
    for (const auto& v : vetores) {
        const QString nome = Tr(v.nome);
        const QString descricao = Tr(v.descricao);
        v.x->setAccessibleName(nome + QStringLiteral(" X"));
        v.y->setAccessibleName(nome + QStringLiteral(" Y"));
        v.z->setAccessibleName(nome + QStringLiteral(" Z"));
        for (QLineEdit* e : {v.x, v.y, v.z}) e->setAccessibleDescription(descricao);
    }
    Nomeia(in.MatrizTGrid, QT_TRANSLATE_NOOP("Acessibilidade", "Matriz T"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Translação da câmera para a origem, 4 × 4"));
    Nomeia(in.MatrizRGrid, QT_TRANSLATE_NOOP("Acessibilidade", "Matriz R"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Rotação para os eixos u, v e n, 4 × 4"));
    Nomeia(in.MatrizGrid, QT_TRANSLATE_NOOP("Acessibilidade", "Matriz (wc,vcs)"),
           QT_TRANSLATE_NOOP("Acessibilidade",
                             "Produto R · T, das coordenadas do mundo às de visão, 4 × 4"));
    Nomeia(in.PMatrizGrid, QT_TRANSLATE_NOOP("Acessibilidade", "Matriz (perspectiva)"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Matriz de perspectiva P, 4 × 4"));
    Nomeia(in.FMatrizGrid, QT_TRANSLATE_NOOP("Acessibilidade", "Matriz (Final)"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Matriz final P · R · T usada no desenho, 4 × 4"));
}

}  // namespace

namespace {

// What the view's description is made of, kept as numbers' text so that the sentence can be
// made again in another language: the camera and the point it looks at; the selected point's
// row, column and coordinates (empty when none).
constexpr const char* PropriedadeCamera = "mavoDescricaoCamera";
constexpr const char* PropriedadeSelecao = "mavoDescricaoSelecao";

void Compoe(QWidget* visao) {
    const QStringList camera = visao->property(PropriedadeCamera).toStringList();
    const QStringList selecao = visao->property(PropriedadeSelecao).toStringList();
    QString texto;
    if (camera.size() == 2)
        texto = QCoreApplication::translate("Acessibilidade", "Câmera em %1, olhando para %2.")
                    .arg(camera[0], camera[1]) +
                QLatin1Char(' ');
    if (selecao.size() == 5)
        texto += QCoreApplication::translate("Acessibilidade",
                                             "Ponto [%1,%2] selecionado: (%3; %4; %5).")
                     .arg(selecao[0], selecao[1], selecao[2], selecao[3], selecao[4]) +
                 QLatin1Char(' ');
    visao->setAccessibleDescription(
        texto +
        QCoreApplication::translate("Acessibilidade", "As setas escolhem o ponto de controle."));
}

}  // namespace

void DescreveVisao(QWidget* visao, const TVetor& camera, const TVetor& ponto) {
    visao->setProperty(PropriedadeCamera, QStringList{Ponto(camera), Ponto(ponto)});
    Compoe(visao);
}

void DescreveSelecao(QWidget* visao, const TCena& cena) {
    QStringList selecao;
    if (cena.Selecionado) {
        const TPonto& p = cena.RedeControle(cena.SelI, cena.SelJ);
        selecao = QStringList{QString::number(cena.SelI), QString::number(cena.SelJ), Numero(p.x),
                              Numero(p.y), Numero(p.z)};
    }
    if (visao->property(PropriedadeSelecao).toStringList() == selecao) return;
    visao->setProperty(PropriedadeSelecao, selecao);
    Compoe(visao);
}

void NomeiaControles(TPrincipal& j) {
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
    j.Visao->setAccessibleName(QCoreApplication::translate("Acessibilidade", "Vista 3D"));
    // the camera of the last computation, once there has been one
    if (j.Visao->property(PropriedadeCamera).isValid())
        Compoe(j.Visao);
    else
        DescreveVisao(j.Visao, j.Cena.PosCamera, j.Cena.PontoVisao);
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
    Nomeia(j.PaintBox2, QT_TRANSLATE_NOOP("Acessibilidade", "Tons de cinza"),
           QT_TRANSLATE_NOOP("Acessibilidade",
                             "Setas escolhem o cinza, acima dele o preto; Enter ou Espaço: cor da "
                             "frente; Shift+Enter: cor de fundo"));
    Nomeia(j.Preto, QT_TRANSLATE_NOOP("Acessibilidade", "Preto"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Cor preta"));
    Nomeia(j.CorAux, QT_TRANSLATE_NOOP("Acessibilidade", "Cor escolhida"), "");
    Nomeia(j.FrenteShp, QT_TRANSLATE_NOOP("Acessibilidade", "Cor da frente"), "");
    Nomeia(j.FundoShp, QT_TRANSLATE_NOOP("Acessibilidade", "Cor de fundo"), "");
    Nomeia(j.FrenteBt, QT_TRANSLATE_NOOP("Acessibilidade", "Cor da frente"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Cor da malha"));
    Nomeia(j.FundoBt, QT_TRANSLATE_NOOP("Acessibilidade", "Cor de fundo"),
           QT_TRANSLATE_NOOP("Acessibilidade", "Cor do piso"));
    for (TForma* f : {j.CorAux, j.FrenteShp, j.FundoShp, j.Preto})
        f->DefinePreenchimento(f->Preenchimento());  // its description tells its colour
    const char* eixos[] = {QT_TRANSLATE_NOOP("Acessibilidade", "Câmera X"),
                           QT_TRANSLATE_NOOP("Acessibilidade", "Câmera Y"),
                           QT_TRANSLATE_NOOP("Acessibilidade", "Câmera Z")};
    for (int i = 0; i < 3; ++i)
        Nomeia(j.StatusPanels[i], eixos[i],
               QT_TRANSLATE_NOOP("Acessibilidade", "Posição da barra da câmera"));
    Nomeia(j.StatusPanels[3], QT_TRANSLATE_NOOP("Acessibilidade", "Estado"), "");
    NomeiaInspetor(*j.Inspetor);
}
