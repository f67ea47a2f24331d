// The inspector's sheets, control by control, at their designed places.
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/widgets/alinhamento.h"
#include "ui/widgets/controles.h"
#include "ui/widgets/legendas.h"

namespace {

// The true is the bold flag, so the captions and letters made through here are all bold.
TEstiloTexto Estilo(int pixels, TCor cor) {
    return {QStringLiteral("MS Sans Serif"), pixels, true, cor};
}

// The text is set once and not entered in legendas_, so Retraduz leaves these labels alone: axis
// and vector letters read the same in each language.
QLabel* Letra(QWidget* f, const char* nome, const QString& texto, QRect r, int pixels, TCor cor) {
    const TEstiloTexto e = Estilo(pixels, cor);
    return CriaRotulo(f, nome, texto, r, &e);
}

QLineEdit* Campo(QWidget* f, const char* nome, QRect r, bool habilitado) {
    QLineEdit* e = CriaEdit(f, nome, r);
    e->setEnabled(habilitado);
    return e;
}

}  // namespace

// The tab starts with no text; Retraduz fills it from abas_. The pointer aba is kept, not a copy,
// so it must be a literal or live as long as the inspector.
QWidget* TInspetor::Folha(const char* nome, const char* aba) {
    auto* folha = new QWidget;
    folha->setObjectName(QLatin1String(nome));
    Paginas->addTab(folha, QString());
    abas_.emplace_back(folha, aba);
    return folha;
}

// Like a tab, the caption gets its text from Retraduz. The pointer texto is kept in legendas_
// under the same condition as in Folha.
QLabel* TInspetor::Titulo(QWidget* f, const char* nome, const char* texto, QRect r, int pixels) {
    const TEstiloTexto e = Estilo(pixels, CorMarinho);
    QLabel* l = CriaLegenda(f, nome, r, &e, true);
    legendas_.emplace_back(l, texto);
    return l;
}

void TInspetor::Retraduz() {
    // The tab is looked up by its sheet, not by its position in abas_, so pages added to Paginas
    // by others do not shift the captions.
    for (const auto& [folha, aba] : abas_) Paginas->setTabText(Paginas->indexOf(folha), tr(aba));
    for (const auto& [legenda, texto] : legendas_) DefineLegenda(legenda, tr(texto));
}

TInspetor::TInspetor(QWidget* panel) {
    Paginas = new QTabWidget(panel);
    Paginas->setObjectName(QStringLiteral("Paginas"));
    Paginas->setTabPosition(QTabWidget::East);
    Paginas->setUsesScrollButtons(false);
    Paginas->setGeometry(3, 1, 129, 524);
    auto* alinha = new TLayoutAlinhado(panel);
    alinha->Adiciona(Paginas, TAlinha::Direita);

    // QT_TR_NOOP returns the text unchanged and only marks it for the translation tools; the tr
    // calls in Retraduz look it up. The order of these four calls is the order of the tabs.
    MontaWC(Folha("WC", QT_TR_NOOP("WC ")));
    MontaVCS(Folha("VCS", QT_TR_NOOP("VCS")));
    MontaMatriz(Folha("Matriz", QT_TR_NOOP("Matriz")));
    MontaPerspect(Folha("Perspect", QT_TR_NOOP("Perspectiva")));
    Paginas->setCurrentIndex(0);
    // Must come after the four sheets are built, since until then no tab or caption has been
    // registered to receive its text.
    Retraduz();
}

// The view point's boxes repeat the camera's 140 px lower: 50, 79 and 109 become 190, 219 and 249.
// They end at 45 + 50 = 95, inside the 100 px sheet.
void TInspetor::MontaWC(QWidget* f) {
    Titulo(f, "LCam", QT_TR_NOOP("Posição da Camera:"), {0, 0, 94, 40}, 16);
    Letra(f, "LCamX", "X", {20, 49, 16, 24}, 19, CorMarrom);
    CamX = Campo(f, "CamX", {45, 50, 50, 21}, true);
    Letra(f, "LCamY", "Y", {20, 78, 14, 24}, 19, CorMarrom);
    CamY = Campo(f, "CamY", {45, 79, 50, 21}, true);
    Letra(f, "LCamZ", "Z", {20, 108, 14, 24}, 19, CorMarrom);
    CamZ = Campo(f, "CamZ", {45, 109, 50, 21}, true);
    CriaChanfro(f, "Bevel8", {2, 140, 96, 1});
    Titulo(f, "Label1", QT_TR_NOOP("Ponto de Visão :"), {0, 145, 78, 40}, 16);
    Letra(f, "LPonX", "X", {20, 189, 16, 24}, 19, CorMarrom);
    PontoX = Campo(f, "PontoX", {45, 190, 50, 21}, true);
    Letra(f, "LPonY", "Y", {20, 218, 14, 24}, 19, CorMarrom);
    PontoY = Campo(f, "PontoY", {45, 219, 50, 21}, true);
    Letra(f, "LPonZ", "Z", {20, 248, 14, 24}, 19, CorMarrom);
    PontoZ = Campo(f, "PontoZ", {45, 249, 50, 21}, true);
    CriaChanfro(f, "Bevel9", {2, 282, 96, 1});
    // Each call places the second box after the first, so the chain has to be built in this order
    // for Tab to run from the camera's X to the view point's Z.
    QWidget::setTabOrder(CamX, CamY);
    QWidget::setTabOrder(CamY, CamZ);
    QWidget::setTabOrder(CamZ, PontoX);
    QWidget::setTabOrder(PontoX, PontoY);
    QWidget::setTabOrder(PontoY, PontoZ);
}

// TValoresCompletos finds the axis letters, vector letters, separators and LPlano here by object
// name, as direct children of the sheet, and uses them without a null check. A renamed or
// reparented control has to be changed there too.
void TInspetor::MontaVCS(QWidget* f) {
    Titulo(f, "LVCS", QT_TR_NOOP("Vetores :"), {0, 0, 74, 20}, 16);
    Letra(f, "Label9", "n", {5, 57, 13, 24}, 19, CorVermelha);
    Letra(f, "Label6", "X", {26, 32, 13, 20}, 16, CorMarrom);
    nX = Campo(f, "nX", {46, 33, 50, 21}, false);
    Letra(f, "Label7", "Y", {26, 61, 13, 20}, 16, CorMarrom);
    nY = Campo(f, "nY", {46, 62, 50, 21}, false);
    Letra(f, "Label8", "Z", {26, 91, 12, 20}, 16, CorMarrom);
    nZ = Campo(f, "nZ", {46, 92, 50, 21}, false);
    // Placed with no size: EscreveRotulo fits the label to its text when the first length is
    // shown, and the same goes for vNormal and uNormal.
    nNormal = CriaRotulo(f, "nNormal", QString(), {5, 105, 0, 0});
    CriaChanfro(f, "Bevel1", {2, 123, 96, 1});
    Letra(f, "v", "v", {5, 162, 11, 24}, 19, CorVermelha);
    Letra(f, "Label12", "X", {26, 137, 13, 20}, 16, CorMarrom);
    vX = Campo(f, "vX", {46, 138, 50, 21}, false);
    Letra(f, "Label11", "Y", {26, 166, 13, 20}, 16, CorMarrom);
    vY = Campo(f, "vY", {46, 167, 50, 21}, false);
    Letra(f, "Label10", "Z", {26, 196, 12, 20}, 16, CorMarrom);
    vZ = Campo(f, "vZ", {45, 197, 50, 21}, false);
    vNormal = CriaRotulo(f, "vNormal", QString(), {5, 215, 0, 0});
    CriaChanfro(f, "Bevel2", {2, 230, 96, 1});
    Letra(f, "u", "u", {5, 267, 13, 24}, 19, CorVermelha);
    Letra(f, "Label17", "X", {26, 242, 13, 20}, 16, CorMarrom);
    uX = Campo(f, "uX", {46, 243, 50, 21}, false);
    Letra(f, "Label18", "Y", {26, 271, 13, 20}, 16, CorMarrom);
    uY = Campo(f, "uY", {46, 272, 50, 21}, false);
    Letra(f, "Label19", "Z", {26, 301, 12, 20}, 16, CorMarrom);
    uZ = Campo(f, "uZ", {46, 302, 50, 21}, false);
    uNormal = CriaRotulo(f, "uNormal", QString(), {5, 320, 0, 0});
    CriaChanfro(f, "Bevel3", {2, 335, 96, 1});
    Titulo(f, "LPlano", QT_TR_NOOP("Distância do Plano (Z):"), {5, 350, 88, 32}, 15);
    // The text stands only until MostraDistancia replaces it with the number. That call limits the
    // label to 100 − 6 = 94 px, taken from the x given here.
    LDistancia = Letra(f, "LDistancia", QStringLiteral("D (z):"), {6, 387, 45, 20}, 16, CorMarrom);
}

// Each grid is 85 px high, so the first ends at 30 + 85 = 115, above the separator at 123, and the
// second at 153 + 85 = 238, above the one at 249.
void TInspetor::MontaMatriz(QWidget* f) {
    Titulo(f, "LMatrizT", QT_TR_NOOP("Matriz T :"), {2, 5, 75, 20}, 16);
    MatrizTGrid = new TGradeTexto(f, "MatrizTGrid", {0, 30});
    CriaChanfro(f, "Bevel4", {0, 123, 96, 1});
    Titulo(f, "LMatrizR", QT_TR_NOOP("Matriz R:"), {2, 132, 73, 20}, 16);
    MatrizRGrid = new TGradeTexto(f, "MatrizRGrid", {0, 153});
    CriaChanfro(f, "Bevel10", {0, 249, 96, 1});
    Titulo(f, "Label3", QT_TR_NOOP("Matriz (wc,vcs):"), {5, 263, 70, 40}, 16);
    MatrizGrid = new TGradeTexto(f, "MatrizGrid", {0, 313});
}

// A grid at x = 3 ends at 3 + 97 = 100, exactly the sheet's width, so it has no room to move
// right. AjustaGrades looks up Bevel5 and Bevel6 by name.
void TInspetor::MontaPerspect(QWidget* f) {
    Titulo(f, "LMatrizPersp", QT_TR_NOOP("Matriz (perspectiva):"), {2, 2, 97, 32}, 13);
    PMatrizGrid = new TGradeTexto(f, "PMatrizGrid", {3, 40});
    CriaChanfro(f, "Bevel5", {2, 129, 96, 1});
    Titulo(f, "LMatrizFinal", QT_TR_NOOP("Matriz(Final):"), {3, 130, 90, 16}, 13);
    FMatrizGrid = new TGradeTexto(f, "FMatrizGrid", {3, 148});
    CriaChanfro(f, "Bevel6", {1, 239, 96, 2});
}
