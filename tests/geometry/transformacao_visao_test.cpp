/*
 * Runs CalculaPerspectiva for a camera looking at the origin and checks both of its results: the
 * numbers left in the scene and the texts sent to the observer. Within a test, scene and recorder
 * outlive each call: the scene is overwritten step by step while the recorder keeps appending. The
 * failure tests build on this, computing a good camera first, copying the scene and then checking
 * which fields a failing camera replaced.
 */
#include "geometry/transformacao_visao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/erros.h"
#include "tests/geometry/observador_gravador.h"

namespace {

TVetor Ponto(double x, double y, double z) {
    TVetor v;
    v.Dimensao = 4;
    v.Elem = {x, y, z, 1};
    return v;
}

// GoogleTest builds a new fixture for each test, so no scene or recording passes from one test to
// another.
struct Pipeline : ::testing::Test {
    TCena cena;
    ObservadorGravador obs;
    void SetUp() override { IniciaCena(cena); }
    void Calcula(double x, double y, double z) {
        CalculaPerspectiva(cena, Ponto(x, y, z), Ponto(0, 0, 0), obs);
    }
};

TEST_F(Pipeline, CameraPadraoMostraOsTextosDoInspetor) {
    Calcula(1500, 1500, 1500);
    // The texts can be checked by hand. The distance is 1500·√3 = 2598.08 and n is 1/√3 in each
    // axis. Taking from the up vector (0, 1, 0) its part along n leaves (-1/3, 2/3, -1/3), which
    // scaled to length 1 is v; u is v × n. The last row of the final matrix is -n / distance,
    // -0,000222 in each cell.
    const std::pair<const char*, const char*> esperados[] = {
        {"CamX", "1500"},
        {"CamY", "1500"},
        {"CamZ", "1500"},
        {"PontoX", "0"},
        {"PontoY", "0"},
        {"PontoZ", "0"},
        {"nX", "0,577350269189626"},
        {"nY", "0,577350269189626"},
        {"nZ", "0,577350269189626"},
        {"vX", "-0,408248290463863"},
        {"vY", "0,816496580927726"},
        {"vZ", "-0,408248290463863"},
        {"uX", "0,707106781186548"},
        {"uY", "0"},
        {"uZ", "-0,707106781186548"},
        {"nNormal", "1"},
        {"vNormal", "1"},
        {"uNormal", "1"},
        {"LDistancia", "2598,07621135332"},
        {"MatrizTGrid",
         "1 | 0 | 0 | -1500 / 0 | 1 | 0 | -1500 / 0 | 0 | 1 | -1500 / 0 | 0 | 0 | 1"},
        {"MatrizRGrid",
         "0,707106781186548 | 0 | -0,707106781186548 | 0 / "
         "-0,408248290463863 | 0,816496580927726 | -0,408248290463863 | 0 / "
         "0,577350269189626 | 0,577350269189626 | 0,577350269189626 | 0 / 0 | 0 | 0 | 1"},
        {"MatrizGrid",
         "0,707106781186548 | 0 | -0,707106781186548 | 0 / "
         "-0,408248290463863 | 0,816496580927726 | -0,408248290463863 | 0 / "
         "0,577350269189626 | 0,577350269189626 | 0,577350269189626 | -2598,07621135332 / "
         "0 | 0 | 0 | 1"},
        {"PMatrizGrid",
         "1 | 0 | 0 | 0 / 0 | 1 | 0 | 0 / 0 | 0 | 1 | 0 / 0 | 0 | -0,00038490017945975 | 0"},
        {"FMatrizGrid",
         "0,707106781186548 | 0 | -0,707106781186548 | 0 / "
         "-0,408248290463863 | 0,816496580927726 | -0,408248290463863 | 0 / "
         "0,577350269189626 | 0,577350269189626 | 0,577350269189626 | -2598,07621135332 / "
         "-0,000222222222222222 | -0,000222222222222222 | -0,000222222222222222 | 1"},
    };
    for (const auto& [controle, texto] : esperados)
        EXPECT_EQ(obs.Texto(controle), texto) << controle;
}

// The texts stop at 15 digits, so these comparisons catch differences of a last bit that the
// inspector strings would hide.
TEST_F(Pipeline, CameraPadraoValoresExatos) {
    Calcula(1500, 1500, 1500);
    // -u·C and -v·C are rounding residues below the tolerance and snap to 0.
    EXPECT_EQ(cena.MatrizWcVcs(1, 4), 0.0);
    EXPECT_EQ(cena.MatrizWcVcs(2, 4), 0.0);
    // The last entry of the final matrix is the double just below 1, shown as 1.
    EXPECT_EQ(cena.MatrizFinal(4, 4), std::nextafter(1.0, 0.0));
    EXPECT_EQ(cena.Distancia, 2598.0762113533159);
    EXPECT_EQ(cena.MatrizPersp(4, 4), 0.0);
    EXPECT_EQ(cena.MatrizPersp(4, 3), -1 / cena.Distancia);
    EXPECT_EQ(cena.MatrizT(1, 4), -1500.0);
    EXPECT_EQ(cena.VetorCimaHomogeneo.Elem, (std::array<double, 4>{0, 1, 0, 1}));
}

TEST_F(Pipeline, OrdemDosPassosMostrados) {
    Calcula(1500, 1500, 1500);
    std::vector<std::string> ordem;
    for (const auto& e : obs.escritos) ordem.push_back(e.first);
    // The failure tests count on this order: six entries for camera and viewing point, then four
    // for each vector. The matrices are shown only after all three vectors.
    const std::vector<std::string> esperada = {
        "CamX",        "CamY",        "CamZ",       "PontoX",     "PontoY",      "PontoZ",
        "nX",          "nY",          "nZ",         "nNormal",    "vX",          "vY",
        "vZ",          "vNormal",     "uX",         "uY",         "uZ",          "uNormal",
        "MatrizTGrid", "MatrizRGrid", "MatrizGrid", "LDistancia", "PMatrizGrid", "FMatrizGrid"};
    EXPECT_EQ(ordem, esperada);
}

TEST_F(Pipeline, OutrasCameras) {
    struct Caso {
        double x, y, z;
        const char* controle;
        const char* texto;
    };
    // For (1000, 500, 2000) the length is √5250000 = 2291.29, so nX = 1000 / 2291.29 = 0.4364. The
    // u axis is horizontal, (2000, 0, -1000) / 2236.07, which gives 0.8944 and -0.4472.
    const Caso casos[] = {
        {1000, 500, 2000, "nX", "0,436435780471985"},
        {1000, 500, 2000, "nY", "0,218217890235992"},
        {1000, 500, 2000, "nZ", "0,87287156094397"},
        {1000, 500, 2000, "uX", "0,894427190999916"},
        {1000, 500, 2000, "uY", "0"},
        {1000, 500, 2000, "uZ", "-0,447213595499958"},
        {1500, 0, 0, "nX", "1"},
        {1500, 0, 0, "vY", "1"},
        {1500, 0, 0, "uZ", "-1"},
        {1500, 0, 0, "LDistancia", "1500"},
    };
    for (const Caso& c : casos) {
        // Without this, a control the new run failed to write would still answer with the text of
        // an earlier camera.
        obs.escritos.clear();
        Calcula(c.x, c.y, c.z);
        EXPECT_EQ(obs.Texto(c.controle), c.texto)
            << c.x << "," << c.y << "," << c.z << " " << c.controle;
    }
}

TEST_F(Pipeline, CelulaFinalEmNotacaoCientifica) {
    Calcula(1000, 500, 2000);
    // The cell is -nY / distance = -500 / 5250000, about -9.52e-5, small enough for TextoNumero to
    // use an exponent.
    EXPECT_EQ(TextoNumero(cena.MatrizFinal(4, 2)), "-9,52380952380952E-5");
}

TEST_F(Pipeline, CameraNoEixoX) {
    Calcula(1500, 0, 0);
    EXPECT_EQ(cena.VetorUUnitario.Elem, (std::array<double, 4>{0, 0, -1, 1}));
    // Cuts out the last row: the final slash plus two characters skips the slash and its space.
    // The first cell is -1 / 1500.
    EXPECT_EQ(obs.Texto("FMatrizGrid").substr(obs.Texto("FMatrizGrid").rfind('/') + 2),
              "-0,000666666666666667 | 0 | 0 | 1");
}

TEST_F(Pipeline, ResiduoDeUyMostradoEmCientificaESnapadoEmR) {
    Calcula(700, 1300, 1900);
    // In exact arithmetic this component is 0. What remains is rounding residue, so reordering the
    // calculation can change it; the vector keeps and shows it, while the copy in row 1 of MatrizR
    // is snapped to 0.
    const double uy = cena.VetorUUnitario[2];
    EXPECT_NE(uy, 0.0);
    EXPECT_NEAR(std::fabs(uy), 8.2e-18, 0.1e-18);
    EXPECT_NE(obs.Texto("uY").find("E-18"), std::string::npos) << obs.Texto("uY");
    EXPECT_EQ(cena.MatrizR(1, 2), 0.0);
}

TEST_F(Pipeline, PontoDoMundoPelaMatrizFinal) {
    Calcula(1500, 1500, 1500);
    TVetor r;
    MultMatrizVetor(Ponto(100, 0, 0), cena.MatrizFinal, r);
    // The expected values are 100 times the first column of the final matrix: 100·0.707107 and
    // 100·-0.408248.
    EXPECT_NEAR(r[1], 70.7106781, 1e-7);
    EXPECT_NEAR(r[2], -40.8248290, 1e-7);
    MultMatrizVetor(Ponto(0, 0, 0), cena.MatrizFinal, r);
    EXPECT_NEAR(r[3], -2598.0762113, 1e-7);
    // The final matrix holds the double just below 1 at (4, 4), so an exact 1 shows that
    // MultMatrizVetor sets w itself.
    EXPECT_EQ(r[4], 1.0);
}

// A failure stops at the failing division: earlier steps stay, later ones keep the last values.
TEST_F(Pipeline, CameraNoPontoDeVisaoFalhaNoPrimeiroPasso) {
    // A good run first fills the scene with nonzero values, so that a stale field can be told from
    // a newly written one.
    Calcula(1500, 1500, 1500);
    const TCena antes = cena;
    obs.escritos.clear();
    try {
        Calcula(0, 0, 0);
        FAIL() << "sem erro";
    } catch (const EErro& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
    // Only camera and viewing point were shown: n is the zero vector here, and scaling it to
    // length 1 is 0 / 0.
    ASSERT_EQ(obs.escritos.size(), 6u);
    EXPECT_EQ(obs.Texto("CamX"), "0");
    // It was -1500 after the good run, so the translation is stored before n is normalised, even
    // though it is shown much later.
    EXPECT_EQ(cena.MatrizT(1, 4), 0.0);
    EXPECT_EQ(cena.VetorN.Elem[0], 0.0);
    EXPECT_EQ(cena.VetorNUnitario.Elem, antes.VetorNUnitario.Elem);
    EXPECT_EQ(cena.MatrizR.Elem, antes.MatrizR.Elem);
    EXPECT_EQ(cena.MatrizFinal.Elem, antes.MatrizFinal.Elem);
    EXPECT_EQ(cena.Distancia, antes.Distancia);
}

TEST_F(Pipeline, CameraSobreOPontoDeVisaoFalhaNoVetorV) {
    Calcula(1500, 1500, 1500);
    const TCena antes = cena;
    obs.escritos.clear();
    try {
        // Straight above the viewing point, n equals the up vector (0, 1, 0). Nothing of up is
        // left after removing its part along n, so v cannot be normalised.
        Calcula(0, 1500, 0);
        FAIL() << "sem erro";
    } catch (const EErro& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
    // The six position entries plus nX, nY, nZ and nNormal.
    ASSERT_EQ(obs.escritos.size(), 10u);
    EXPECT_EQ(obs.Texto("nX"), "0");
    EXPECT_EQ(obs.Texto("nY"), "1");
    EXPECT_EQ(obs.Texto("nNormal"), "1");
    // Row 3 of the rotation is n and is already the new one, while rows 1 and 2, checked below as
    // Elem[0] and Elem[1], still belong to the good camera. After a failure the matrix is
    // therefore a mixture.
    EXPECT_EQ(cena.MatrizR(3, 2), 1.0);
    EXPECT_EQ(cena.VetorVLinha.Elem[0], 0.0);
    EXPECT_EQ(cena.VetorVLinha.Elem[1], 0.0);
    EXPECT_EQ(cena.MatrizR.Elem[0], antes.MatrizR.Elem[0]);
    EXPECT_EQ(cena.MatrizR.Elem[1], antes.MatrizR.Elem[1]);
    EXPECT_EQ(cena.VetorVUnitario.Elem, antes.VetorVUnitario.Elem);
    EXPECT_EQ(cena.MatrizWcVcs.Elem, antes.MatrizWcVcs.Elem);
    EXPECT_EQ(cena.MatrizFinal.Elem, antes.MatrizFinal.Elem);
}

TEST_F(Pipeline, CameraAbaixoDoPontoDeVisaoFalhaDoMesmoModo) {
    // From below, n is (0, -1, 0), still parallel to the up vector, so v vanishes again; only the
    // sign of row 3 differs.
    EXPECT_THROW(Calcula(0, -700, 0), EErro);
    EXPECT_EQ(cena.MatrizR(3, 2), -1.0);
}

}  // namespace
