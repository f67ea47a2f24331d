// The pipeline kept as shown, and written as tab-separated text and as LaTeX.
#include "document/pipeline_latex.h"

#include <gtest/gtest.h>

#include "document/pipeline_gravado.h"
#include "document/pipeline_texto.h"
#include "geometry/erros.h"

namespace {

// The fourth coordinate is 1, the homogeneous form of a position, which lets a 4x4 matrix
// translate it.
TVetor Ponto(double x, double y, double z) {
    TVetor v;
    v.Dimensao = 4;
    v.Elem = {x, y, z, 1};
    return v;
}

// Puts the camera at (x, y, z), looking at the origin; the observer is handed each result as the
// computation reaches it.
void Calcula(TCena& cena, double x, double y, double z, TObservadorPerspectiva& o) {
    CalculaPerspectiva(cena, Ponto(x, y, z), Ponto(0, 0, 0), o);
}

TCena Cena() {
    TCena c;
    IniciaCena(c);
    return c;
}

struct CasoNumero {
    const char* nome;
    const char* texto;
    const char* latex;
};

// Each case pairs a number already written with a decimal comma and the LaTeX expected for it. The
// comma goes inside braces because TeX's math mode would otherwise put a space after it, as in a
// list.
class NumeroLatexTabela : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroLatexTabela, VirgulaEPotencia) {
    EXPECT_EQ(NumeroLatex(GetParam().texto), GetParam().latex);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroLatexTabela,
    ::testing::Values(CasoNumero{"Inteiro", "-1500", "-1500"}, CasoNumero{"Zero", "0", "0"},
                      CasoNumero{"Decimal", "0,577350269189626", "0{,}577350269189626"},
                      CasoNumero{"Cientifico", "-9,52380952380952E-5",
                                 "-9{,}52380952380952 \\cdot 10^{-5}"},
                      CasoNumero{"CientificoSemVirgula", "1E-5", "1 \\cdot 10^{-5}"},
                      CasoNumero{"ExpoentePositivo", "2,5E20", "2{,}5 \\cdot 10^{20}"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(TextoTabulado, UmaLinhaPorLinhaValoresPorTabulacao) {
    EXPECT_EQ(TextoTabulado({{"1", "0,5"}, {"-2", "3E-7"}}), "1\t0,5\n-2\t3E-7\n");
    EXPECT_EQ(TextoTabulado(LinhaVetor(1500, -0.0, 0.00001)), "1500\t0\t1E-5\n");
}

// The camera is 1500·√3 ≈ 2598.08 from the origin, and the only entry that departs from the
// identity's first three rows is -1/2598.08 ≈ -0.00038490 at row 4, column 3.
TEST(LatexMatriz, PerspectivaDaCameraPadrao) {
    TCena c = Cena();
    TPipelineGravado g;
    Calcula(c, 1500, 1500, 1500, g);
    ASSERT_TRUE(g.P);
    EXPECT_EQ(LatexMatriz(LinhasMatriz(*g.P)),
              "\\begin{bmatrix}\n"
              "1 & 0 & 0 & 0 \\\\\n"
              "0 & 1 & 0 & 0 \\\\\n"
              "0 & 0 & 1 & 0 \\\\\n"
              "0 & 0 & -0{,}00038490017945975 & 0\n"
              "\\end{bmatrix}\n");
    EXPECT_EQ(LatexColuna({"1", "-0,5"}), "\\begin{bmatrix}\n1 \\\\\n-0{,}5\n\\end{bmatrix}\n");
}

// Played back, the record writes exactly what the computation itself wrote.
TEST(PipelineGravado, RepeteOTextoDoPipeline) {
    for (const auto& c : {std::array{1500, 1500, 1500}, std::array{1000, 500, 2000},
                          std::array{700, 1300, 1900}, std::array{2500, -1000, 1}}) {
        // Two scenes, so that neither run can see what the other left in its scene.
        TCena a = Cena(), b = Cena();
        TPipelineTexto direto, repetido;
        TPipelineGravado g;
        Calcula(a, c[0], c[1], c[2], direto);
        Calcula(b, c[0], c[1], c[2], g);
        g.Repete(repetido);
        EXPECT_EQ(repetido.Texto, direto.Texto) << c[0] << "," << c[1] << "," << c[2];
    }
}

// A failed computation leaves what it did not reach as it was, as the panel does.
TEST(PipelineGravado, FalhaGuardaOQueNaoAlcancou) {
    // The camera straight above the origin gives n = (0, 1, 0), and the computation throws after
    // reporting n and before reporting v. The camera and n are therefore new, while v, T and the
    // distance still belong to the first run.
    TCena c = Cena();
    TPipelineGravado g;
    Calcula(c, 1500, 1500, 1500, g);
    // Copied before the second run, which writes into the same record.
    const TMatriz t = *g.T;
    const double v2 = g.V->Vetor[2], d = *g.Distancia;
    EXPECT_THROW(Calcula(c, 0, 1500, 0, g), EErro);
    EXPECT_EQ((*g.Camera)[0], 0.0);
    EXPECT_EQ(g.N->Vetor[2], 1.0);
    EXPECT_EQ(g.V->Vetor[2], v2);
    EXPECT_EQ((*g.T)(1, 4), t(1, 4));
    // Minus the first camera's x; the second camera's x is 0, so this value can only come from the
    // first run.
    EXPECT_EQ((*g.T)(1, 4), -1500.0);
    EXPECT_EQ(*g.Distancia, d);
}

TEST(PipelineLatex, CadaItemEmSuaOrdem) {
    TCena c = Cena();
    TPipelineLatex l;
    TPipelineGravado g;
    Calcula(c, 1000, 500, 2000, g);
    g.Repete(l);
    const std::string& t = l.Texto;
    EXPECT_EQ(t.rfind("% needs \\usepackage{amsmath}\n", 0), 0u);
    const char* ordem[] = {"\\[ \\text{Camera} = ",
                           "\\[ \\text{Ponto de Visão} = ",
                           "\\[ n = ",
                           "\\[ \\lvert n \\rvert = 1 \\]\n",
                           "\\[ v = ",
                           "\\[ u = ",
                           "\\[ T = ",
                           "\\[ R = ",
                           "\\[ R \\cdot T = ",
                           "\\[ D = 2291{,}28784747792 \\]\n",
                           "\\[ P = ",
                           "\\[ P \\cdot R \\cdot T = "};
    std::size_t desde = 0;
    // Each search starts where the previous item was found, so an item that is present but out of
    // order fails as well.
    for (const char* item : ordem) {
        const std::size_t onde = t.find(item, desde);
        ASSERT_NE(onde, std::string::npos) << item;
        desde = onde;
    }
    EXPECT_NE(t.find("\\[ T = " + LatexMatriz(LinhasMatriz(*g.T)) + "\\]\n"), std::string::npos);
    EXPECT_NE(t.find("\\[ \\text{Camera} = " + LatexColuna({"1000", "500", "2000"}) + "\\]\n"),
              std::string::npos);
    // An entry in the last row of P·R·T: -500 / (1000² + 500² + 2000²) = -500 / 5250000, small
    // enough to be written as a power of ten.
    EXPECT_NE(t.find("-9{,}52380952380952 \\cdot 10^{-5}"), std::string::npos);
    // no decimal comma is left bare
    for (std::size_t k = t.find(','); k != std::string::npos; k = t.find(',', k + 1))
        EXPECT_TRUE(k > 0 && t[k - 1] == '{' && t[k + 1] == '}') << t.substr(k - 5, 10);
}

}  // namespace
