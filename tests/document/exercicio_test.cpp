// Exercises from a seed, the check of typed answers, and numbers to a number of places.
#include "document/exercicio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/pipeline_texto.h"
#include "document/superficie_texto.h"
#include "geometry/texto_numero.h"
#include "surface/bezier.h"
#include "surface/construcao.h"

namespace {

// Joins the row's label and its values into one string, so a single comparison covers both.
// TextoCasas drops trailing zeros, which is why the table below has "-0,967 0 -0,254 0" and not
// "0,000".
std::string Valores(const TLinhaNumeros& l) {
    std::string t = l.Rotulo;
    for (long double v : l.Valores) t += ' ' + TextoCasas(v, 3);
    return t;
}

}  // namespace

// Written down once from the generator: a change of generator or of its mapping fails here.
struct TCasoSemente {
    TTipoExercicio tipo;
    // The table includes 18446744073709551615, the largest 64-bit value, so the whole range of the
    // type has to be accepted as a seed.
    std::uint64_t semente;
    std::array<int, 3> camera;
    const char* pedido;
    const char* primeira;  // the first answer row at 3 places
};

class SementeTabela : public testing::TestWithParam<TCasoSemente> {};

TEST_P(SementeTabela, CameraEValores) {
    const TCasoSemente& c = GetParam();
    const TExercicio e = GeraExercicio(c.tipo, c.semente);
    EXPECT_EQ(e.Cena.Camera, c.camera);
    EXPECT_EQ(e.Pedido, c.pedido);
    // front() on an empty vector is undefined, so an exercise without answers has to stop the case
    // here.
    ASSERT_FALSE(e.Respostas.empty());
    EXPECT_EQ(Valores(e.Respostas.front()), c.primeira);
}

// The rows can be checked by hand. For camera (400, 1650, -1000) the length is about 1970,4, and
// the camera divided by it gives n = 0,203 0,837 -0,508. For (250, 2000, -950) the first row of
// R·T needs x and z alone: their length is about 982,3, giving -950/982,3 = -0,967 and -250/982,3
// = -0,254.
INSTANTIATE_TEST_SUITE_P(
    Exercicio, SementeTabela,
    testing::Values(
        TCasoSemente{
            TTipoExercicio::Vetores, 1, {400, 1650, -1000}, "n, v, u", "n 0,203 0,837 -0,508"},
        TCasoSemente{
            TTipoExercicio::Matriz, 3, {250, 2000, -950}, "R·T", "R·T[1] -0,967 0 -0,254 0"},
        TCasoSemente{TTipoExercicio::Matriz,
                     18446744073709551615u,
                     {550, 1500, -550},
                     "T",
                     "T[1] 1 0 0 -550"},
        TCasoSemente{TTipoExercicio::Ponto,
                     3,
                     {550, 2250, 500},
                     "P·R·T·p",
                     "P·R·T·p 144,625 60,679 -2389,645 1,008"},
        TCasoSemente{TTipoExercicio::Ponto, 4, {-550, 1350, -100}, "Pixel", "Pixel 314 273"},
        TCasoSemente{
            TTipoExercicio::Superficie, 5, {2300, -800, 2250}, "s3", "s3[1,2] 50 127,296 6"},
        TCasoSemente{
            TTipoExercicio::Superficie, 2, {150, -900, 2100}, "S(s, t)", "S -111 95,153 36"}),
    [](const testing::TestParamInfo<TCasoSemente>& i) {
        // Test names must be unique within the suite and several kinds occur twice, so the index
        // is appended.
        return std::string(NomeTipo(i.param.tipo)) + std::to_string(i.index);
    });

TEST(Exercicio, CamerasRedondasForaDaVertical) {
    for (const TExercicio& e : GeraExercicios(200, 99, {})) {
        for (int k : e.Cena.Camera) {
            // The remainder of a negative multiple is 0 as well (-950 % 50 == 0), so one check
            // serves both signs.
            EXPECT_EQ(k % 50, 0);
            EXPECT_GE(k, -1000);
            EXPECT_LE(k, 2500);
        }
        // With x and z both 0 the camera stands on the vertical axis, and the horizontal length
        // that the first row of R·T is divided by would be 0.
        EXPECT_FALSE(e.Cena.Camera[0] == 0 && e.Cena.Camera[2] == 0);
        // The range of CentesimosS is checked for surface exercises alone; both ends, 0 and 100,
        // are excluded.
        if (e.Tipo == TTipoExercicio::Superficie) {
            EXPECT_GE(e.CentesimosS, 1);
            EXPECT_LE(e.CentesimosS, 99);
        }
    }
}

TEST(Exercicio, MesmaSementeMesmasFolhas) {
    const auto a = GeraExercicios(10, 424242, {});
    const auto b = GeraExercicios(10, 424242, {});
    EXPECT_EQ(FolhaTexto(a, 3, true), FolhaTexto(b, 3, true));
    EXPECT_EQ(FolhaLatex(a, 3, true, 424242), FolhaLatex(b, 3, true, 424242));
    // A neighbouring seed must give another sheet; without this, a generator that ignored its seed
    // would pass the two comparisons above.
    EXPECT_NE(FolhaTexto(a, 3, true), FolhaTexto(GeraExercicios(10, 424243, {}), 3, true));
    // the kinds in turn, as asked
    const auto tipos = GeraExercicios(4, 1, {TTipoExercicio::Ponto, TTipoExercicio::Matriz});
    EXPECT_EQ(tipos[0].Tipo, TTipoExercicio::Ponto);
    EXPECT_EQ(tipos[1].Tipo, TTipoExercicio::Matriz);
    // Two kinds were asked for four exercises, so the third wraps round to the first kind.
    EXPECT_EQ(tipos[2].Tipo, TTipoExercicio::Ponto);
}

TEST(Exercicio, FolhaSemGabaritoNaoTrazRespostas) {
    const auto e = GeraExercicios(4, 5, {});
    const std::string folha = FolhaTexto(e, 3, false), gabarito = FolhaTexto(e, 3, true);
    for (const TExercicio& x : e)
        for (const TLinhaNumeros& r : x.Respostas) {
            // The label is searched between a line break and a tab, as an answer row begins,
            // because the bare label may also occur in the question: "T" is itself a request.
            EXPECT_EQ(folha.find('\n' + r.Rotulo + '\t'), std::string::npos) << r.Rotulo;
            EXPECT_NE(gabarito.find('\n' + r.Rotulo + '\t'), std::string::npos) << r.Rotulo;
        }
    EXPECT_NE(folha.find("--camera\t"), std::string::npos);
    EXPECT_NE(folha.find("\n\nExercício\t2\n"), std::string::npos);
}

TEST(Exercicio, TiposRuinsDizemQual) {
    EXPECT_EQ(InterpretaTipos("matriz,ponto").size(), 2u);
    // Names must match exactly: an empty list, an empty last item, a capital, a space after the
    // comma and an unknown name are each refused.
    for (const char* ruim : {"", "matriz,", "Matriz", "matriz, ponto", "pixel"})
        EXPECT_THROW(InterpretaTipos(ruim), EErro) << ruim;
}

struct TCasoConferencia {
    const char* nome;
    const char* digitado;
    // The unrounded value; the typed text is compared with this, not with its rounded form.
    long double certo;
    int casas;
    // When true the answer must match exactly, with no tolerance.
    bool inteiro;
    bool aceito;
};

class ConferenciaTabela : public testing::TestWithParam<TCasoConferencia> {};

TEST_P(ConferenciaTabela, CertoOuErrado) {
    const TCasoConferencia& c = GetParam();
    EXPECT_EQ(ConfereResposta(c.digitado, c.certo, c.casas, c.inteiro), c.aceito);
}

// The tolerance is half a unit of the last place asked. At 3 places that is 0,0005 around 0,57735:
// 0,5778 is off by 0,00045 and passes, 0,5779 is off by 0,00055 and fails. The bound itself counts
// as right, since 0,13 for 0,125 is off by exactly 0,005. The blank and non-numeric rows have 0 as
// the right value, so reading such text as zero would show up as a wrong acceptance. For whole
// numbers 314,4 fails although it is within half a unit of 314.
INSTANTIATE_TEST_SUITE_P(
    Exercicio, ConferenciaTabela,
    testing::Values(
        TCasoConferencia{"exato", "0,577", 0.57735026918962573L, 3, false, true},
        TCasoConferencia{"casasDemais", "0,57735", 0.57735026918962573L, 3, false, true},
        TCasoConferencia{"dentroDaMeia", "0,5778", 0.57735026918962573L, 3, false, true},
        TCasoConferencia{"foraDaMeia", "0,5779", 0.57735026918962573L, 3, false, false},
        TCasoConferencia{"naMeiaArredondada", "0,13", 0.125L, 2, false, true},
        TCasoConferencia{"sinalErrado", "-0,577", 0.57735026918962573L, 3, false, false},
        TCasoConferencia{"vazio", "", 0, 3, false, false},
        TCasoConferencia{"soEspacos", "   ", 0, 3, false, false},
        TCasoConferencia{"naoNumero", "abc", 0, 3, false, false},
        TCasoConferencia{"pontoDecimal", "0.577", 0.57735026918962573L, 3, false, false},
        TCasoConferencia{"zeroCasas", "2291", 2291.2878474779L, 0, false, true},
        TCasoConferencia{"pixelExato", "314", 314, 0, true, true},
        TCasoConferencia{"pixelAoLado", "315", 314, 0, true, false},
        TCasoConferencia{"pixelFracao", "314,4", 314, 0, true, false}),
    [](const testing::TestParamInfo<TCasoConferencia>& i) { return i.param.nome; });

TEST(Exercicio, GabaritoConfereConsigoMesmo) {
    // every key value, as the key writes it, is right: at every number of places
    for (int casas : {0, 1, 3, 6, 15})
        for (const TExercicio& e : GeraExercicios(8, 2027, {}))
            for (const TLinhaNumeros& r : e.Respostas)
                for (long double v : r.Valores)
                    EXPECT_TRUE(
                        ConfereResposta(TextoResposta(v, casas, e.Inteiros), v, casas, e.Inteiros))
                        << r.Rotulo << " " << casas;
}

struct TCasoCasas {
    double valor;
    int casas;
    const char* texto;
};

class CasasTabela : public testing::TestWithParam<TCasoCasas> {};

TEST_P(CasasTabela, ArredondaSemRuido) {
    EXPECT_EQ(TextoCasas(GetParam().valor, GetParam().casas), GetParam().texto);
}

// Ties go away from zero, not to the even digit: 2,5 gives 3 and 0,125 gives 0,13. Rounding may
// carry into the whole part, as 9,9996 does to become 10.
INSTANTIATE_TEST_SUITE_P(TextoCasas, CasasTabela,
                         testing::Values(TCasoCasas{0.00926100000000001, 15, "0,009261"},
                                         TCasoCasas{0.00926100000000001, 4, "0,0093"},
                                         TCasoCasas{-9.52380952380952e-5, 3, "0"},  // never "-0"
                                         TCasoCasas{-9.52380952380952e-5, 6, "-0,000095"},
                                         TCasoCasas{0.0005, 3, "0,001"}, TCasoCasas{2.5, 0, "3"},
                                         TCasoCasas{-2.5, 0, "-3"}, TCasoCasas{9.9996, 3, "10"},
                                         TCasoCasas{-2291.28784747792, 2, "-2291,29"},
                                         TCasoCasas{1500, 3, "1500"},
                                         TCasoCasas{1e20, 2, "100000000000000000000"},
                                         TCasoCasas{1.5e-5, 15, "0,000015"},
                                         TCasoCasas{0.125, 2, "0,13"}, TCasoCasas{-0.0, 3, "0"}));

TEST(TextoCasas, UmaNotacaoNasMatrizesDoPipeline) {
    // a camera whose P·R·T mixes 1E-5 with fixed numbers in the program's own text
    TCena cena;
    IniciaCena(cena);
    cena.PosCamera[1] = 1000;
    cena.PosCamera[2] = 500;
    cena.PosCamera[3] = 2000;
    for (int casas = 0; casas <= 15; ++casas) {
        TPipelineTexto t(casas);
        CalculaPerspectiva(cena, cena.PosCamera, cena.PontoVisao, t);
        EXPECT_EQ(t.Texto.find('E'), std::string::npos) << casas;
        // no number has more places than asked
        std::size_t virgula = 0;
        // Starting one past the last comma moves the search on; from the comma itself the loop
        // would not end.
        while ((virgula = t.Texto.find(',', virgula + 1)) != std::string::npos) {
            // Every number has to be followed by a tab or a line break. If neither came, fim would
            // be npos and the count below would be huge, failing the test.
            const std::size_t fim = t.Texto.find_first_of("\t\n", virgula);
            EXPECT_LE(fim - virgula - 1, static_cast<std::size_t>(casas)) << casas;
        }
    }
    TPipelineTexto sem;
    CalculaPerspectiva(cena, cena.PosCamera, cena.PontoVisao, sem);
    // Proves that this camera does yield a value written with an exponent; otherwise the search
    // for 'E' above could pass without testing anything.
    EXPECT_NE(sem.Texto.find("-9,52380952380952E-5"), std::string::npos);
}

TEST(Superficie, NiveisNaOrdemDaRedeLinhaColuna) {
    TRede rede;
    InicializaControle(rede);
    rede(2, 1).y = 170;  // only row 2 of column 1 raised
    // An s other than 0,5 tells the two weights apart: s1[1,1] has y = 0,75·50 + 0,25·170 = 80 and
    // s1[2,1] has 0,75·170 + 0,25·50 = 140. Swapped weights would exchange the two results.
    const double s = 0.25;
    const TConstrucao c = Constroi(rede, s, 0.5, true);
    const auto linhas = LinhasSuperficie(c, std::nullopt, 3, true);
    // Returns a pointer into linhas, or null when no row has the label, so presence is asserted
    // before the values are read.
    const auto acha = [&](const std::string& rotulo) -> const TLinhaTexto* {
        for (const TLinhaTexto& l : linhas)
            if (l.Rotulo == rotulo) return &l;
        return nullptr;
    };
    // s1[1,1] lies between P[1,1] and P[2,1], s1[2,1] between P[2,1] and P[3,1]: down column 1
    ASSERT_TRUE(acha("s1[1,1]") && acha("s1[2,1]") && acha("s1[3,4]"));
    EXPECT_EQ(acha("s1[1,1]")->Valores[1], TextoCasas((1 - s) * 50 + s * 170, 3));
    EXPECT_EQ(acha("s1[2,1]")->Valores[1], TextoCasas((1 - s) * 170 + s * 50, 3));
    // Column 2 is flat at 50; had rows and columns been exchanged, the raised point would show
    // here.
    EXPECT_EQ(acha("s1[1,2]")->Valores[1], "50");
    // then along t, one row: t1[1,1] to t1[1,3]
    EXPECT_TRUE(acha("t1[1,3]"));
    EXPECT_FALSE(acha("t1[3,1]"));
    ASSERT_TRUE(acha("ΣB"));
    // The Bernstein weights add up to 1 for any s and t, so the sum is written as a plain "1".
    EXPECT_EQ(acha("ΣB")->Valores, std::vector<std::string>{"1"});
    // the sheet's lines carry no sum
    for (const TLinhaTexto& l : LinhasSuperficie(c, std::nullopt)) EXPECT_NE(l.Rotulo, "ΣB");
}
