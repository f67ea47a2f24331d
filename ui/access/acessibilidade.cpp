/*
 * Gives the inspector and the 3D view the names and descriptions a screen reader announces, in the
 * interface language. Source texts are marked with QT_TRANSLATE_NOOP where they stand in tables or
 * arguments and looked up at run time by one helper, so naming the controls again after a language
 * change replaces the old texts. The view's description is different, as it depends on numbers:
 * the camera and the selection are stored on the widget as dynamic properties, and one function
 * composes the sentence from whatever is stored. Each update therefore stores its own part first
 * and composes afterwards, leaving the other part as it was.
 */
#include "ui/access/acessibilidade.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include "geometry/texto_numero.h"
#include "ui/access/interfaces_acessiveis.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"

namespace {

// Names and descriptions are source texts of this file's translation context.
QString Tr(const char* texto) {
    // The text arrives here as a variable, which the translation tools can't extract, so callers
    // must mark their literals with QT_TRANSLATE_NOOP and this same context.
    return QCoreApplication::translate("Acessibilidade", texto);
}

}  // namespace

void Nomeia(QWidget* w, const char* nome, const char* descricao) {
    // Both pointers must be non-null: "no description" is an empty string, since its first
    // character is read to decide.
    w->setAccessibleName(Tr(nome));
    w->setAccessibleDescription(*descricao ? Tr(descricao) : QString());
}

namespace {

QString Numero(double v) {
    return QString::fromStdString(TextoNumero(v));
}

// Reads components 1 to 3 of the vector; index 0 is not a coordinate here. The three texts go into
// a single arg call, which substitutes them in one pass.
QString Ponto(const TVetor& p) {
    return QStringLiteral("(%1; %2; %3)").arg(Numero(p[1]), Numero(p[2]), Numero(p[3]));
}

}  // namespace

void NomeiaInspetor(TInspetor& in) {
    // its description counts the sheets there are when it is read
    MarcaFolhas(in.Paginas);
    // The mark has to come before this: setting a name can make Qt create and keep the widget's
    // accessible interface, and the factory looks at the mark only at that moment. The description
    // stays empty because the marked interface makes its own.
    Nomeia(in.Paginas, QT_TRANSLATE_NOOP("Acessibilidade", "Propriedades da Camera"), "");
    // One row for each vector shown in three boxes, so that a name and a description are
    // translated once and shared by its X, Y and Z boxes.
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
        // The axis letter is joined after the translation: the first row gives "Câmera X", "Câmera
        // Y" and "Câmera Z" in Portuguese, all three with the same description.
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

namespace {

// What the view's description is made of, kept as numbers' text so that the sentence can be
// made again in another language: the camera and the point it looks at; the selected point's
// row, column and coordinates (empty when none).
constexpr const char* PropriedadeCamera = "mavoDescricaoCamera";
constexpr const char* PropriedadeSelecao = "mavoDescricaoSelecao";

// Builds the whole description anew from the two stored lists. A property that was never set reads
// as an empty list, so the size tests also cover a view with no camera or selection yet.
void Compoe(QWidget* visao) {
    const QStringList camera = visao->property(PropriedadeCamera).toStringList();
    const QStringList selecao = visao->property(PropriedadeSelecao).toStringList();
    QString texto;
    if (camera.size() == 2)
        texto = QCoreApplication::translate("Acessibilidade", "Câmera em %1, olhando para %2.")
                    .arg(camera[0], camera[1]) +
                QLatin1Char(' ');
    // Five texts or nothing: {"2", "3", "1", "0", "4"} reads "Ponto [2,3] selecionado: (1; 0; 4)."
    // before translation, and the empty list of no selection leaves the sentence out.
    if (selecao.size() == 5)
        texto += QCoreApplication::translate("Acessibilidade",
                                             "Ponto [%1,%2] selecionado: (%3; %4; %5).")
                     .arg(selecao[0], selecao[1], selecao[2], selecao[3], selecao[4]) +
                 QLatin1Char(' ');
    // The hint about the arrow keys comes last and does not depend on the stored lists, so it is
    // announced even with neither camera nor selection.
    visao->setAccessibleDescription(
        texto +
        QCoreApplication::translate("Acessibilidade", "As setas escolhem o ponto de controle."));
}

}  // namespace

void DescreveVisao(QWidget* visao, const TVetor& camera, const TVetor& ponto) {
    // Kept as finished number texts, so a later change of selection or language can repeat the
    // camera without having its vectors at hand.
    visao->setProperty(PropriedadeCamera, QStringList{Ponto(camera), Ponto(ponto)});
    Compoe(visao);
}

// Turns the selection into texts and compares those with the stored ones. The scene's indices are
// read only while it says that a point is selected; otherwise the list stays empty, which removes
// the sentence.
void DescreveSelecao(QWidget* visao, const TCena& cena) {
    QStringList selecao;
    if (cena.Selecionado) {
        const TPonto& p = cena.RedeControle(cena.SelI, cena.SelJ);
        selecao = QStringList{QString::number(cena.SelI), QString::number(cena.SelJ), Numero(p.x),
                              Numero(p.y), Numero(p.z)};
    }
    // Without a change in the texts the description is left alone, so repeated calls don't set it
    // again. A move too small to alter the written numbers counts as no change, and so does a
    // first call with nothing selected.
    if (visao->property(PropriedadeSelecao).toStringList() == selecao) return;
    visao->setProperty(PropriedadeSelecao, selecao);
    Compoe(visao);
}

// Names the view and makes its description again in the current language. The first call stores
// the given camera when none is stored; from then on the stored one is used and the arguments are
// ignored, until DescreveVisao replaces it.
void NomeiaVisao(QWidget* visao, const TVetor& camera, const TVetor& ponto) {
    visao->setAccessibleName(QCoreApplication::translate("Acessibilidade", "Vista 3D"));
    // the camera of the last computation, once there has been one
    if (visao->property(PropriedadeCamera).isValid())
        Compoe(visao);
    else
        DescreveVisao(visao, camera, ponto);
}
