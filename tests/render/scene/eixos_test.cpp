/*
 * Checks the drawing of the three axes through the calls it makes on a recording canvas, with no
 * image involved. The matrices are the identity or the identity with a few cells changed, so each
 * expected pixel can be worked out by hand: the view's centre plus x, minus y. One test compares
 * the whole sequence through Confere; the others filter the log by kind of call or by segment.
 */
#include "render/scene/eixos.h"

#include <gtest/gtest.h>

#include "geometry/erros.h"
#include "tests/render/canvas/canvas_gravador.h"

namespace {

using Tipo = CanvasGravador::Tipo;
using Chamada = CanvasGravador::Chamada;
constexpr TTamanho Projeto{708, 400};
constexpr TCor Verde_ = RGB(0, 128, 0);

// For MoveTo and TextOut, a and b are the call's position; for LineTo they are the end of the
// line. The zero defaults of c and d are not compared.
struct Esperada {
    Tipo tipo;
    std::int64_t a, b, c = 0, d = 0;
    const char* texto = "";
};

void Confere(const std::vector<Chamada>& feitas, const std::vector<Esperada>& esperadas) {
    ASSERT_EQ(feitas.size(), esperadas.size());
    for (std::size_t k = 0; k < feitas.size(); ++k) {
        const Chamada& f = feitas[k];
        const Esperada& e = esperadas[k];
        EXPECT_EQ(f.tipo, e.tipo) << k;
        if (e.tipo == Tipo::MoveTo || e.tipo == Tipo::TextOut) {
            EXPECT_EQ(f.a, e.a) << k;
            EXPECT_EQ(f.b, e.b) << k;
        }
        // A recorded LineTo keeps its end in c and d, so those are matched against the expected a
        // and b.
        if (e.tipo == Tipo::LineTo) {
            EXPECT_EQ(f.c, e.a) << k;
            EXPECT_EQ(f.d, e.b) << k;
            EXPECT_EQ(f.cor, Verde_) << k;
        }
        if (e.tipo == Tipo::TextOut) {
            EXPECT_EQ(f.texto, e.texto) << k;
        }
    }
}

}  // namespace

TEST(FonteEixos, MSSansSerifNegritoAzulMarinho) {
    const TFonte f = FonteEixos();
    EXPECT_EQ(f.Nome, "MS Sans Serif");
    EXPECT_EQ(f.Altura, 11);
    EXPECT_TRUE(f.Negrito);
    EXPECT_EQ(f.Cor, RGB(0, 0, 128));
}

// Under the identity the Z axis collapses onto the origin: its line and letter still come.
TEST(Eixos, ChamadasNaOrdemECanetaRestaurada) {
    CanvasGravador g;
    g.caneta = RGB(0, 0, 255);
    g.pincel = RGB(255, 255, 255);
    Eixos(g, Projeto, MatrizIdentidade(), FonteEixos());
    ASSERT_GE(g.chamadas.size(), 2u);
    EXPECT_EQ(g.chamadas[0].tipo, Tipo::Caneta);
    EXPECT_EQ(g.chamadas[0].cor, Verde_);
    EXPECT_EQ(g.chamadas[1].tipo, Tipo::Fonte);
    EXPECT_EQ(g.chamadas[1].fonte.Nome, "MS Sans Serif");
    EXPECT_EQ(g.chamadas.back().tipo, Tipo::Caneta);
    EXPECT_EQ(g.chamadas.back().cor, RGB(0, 0, 255));
    // Without the pen and font calls at the start and the pen call at the end, three calls remain
    // per axis: move to the tip, line to the origin, letter 2 pixels right of and below the tip. X
    // ends at 354 + 100 = 454, so its letter stands at (456, 202).
    const std::vector<Chamada> meio(g.chamadas.begin() + 2, g.chamadas.end() - 1);
    Confere(meio, {{Tipo::MoveTo, 454, 200},
                   {Tipo::LineTo, 354, 200},
                   {Tipo::TextOut, 456, 202, 0, 0, "X"},
                   {Tipo::MoveTo, 354, 100},
                   {Tipo::LineTo, 354, 200},
                   {Tipo::TextOut, 356, 102, 0, 0, "Y"},
                   {Tipo::MoveTo, 354, 200},
                   {Tipo::LineTo, 354, 200},
                   {Tipo::TextOut, 356, 202, 0, 0, "Z"}});
    EXPECT_EQ(g.caneta, RGB(0, 0, 255));
    // Only the pen is put back; the axes' font stays set on the canvas.
    EXPECT_EQ(g.fonte.Altura, 11);
    EXPECT_TRUE(g.Apenas(Tipo::Pincel).empty());  // the brush is left alone
    for (const Chamada& t : g.Apenas(Tipo::TextOut)) EXPECT_EQ(t.pincel, RGB(255, 255, 255));
}

TEST(Eixos, RotuloDependeSoDoPixelDaPonta) {
    TMatriz f = MatrizIdentidade();
    f(1, 3) = 0.46;  // Z end (0, 0, 100) projects to (46, 50 + 100)
    f(2, 3) = 0.5;
    f(2, 4) = -100;  // and the origin to (0, -100)
    CanvasGravador g;
    Eixos(g, {707, 401}, f, FonteEixos());
    const auto textos = g.Apenas(Tipo::TextOut);
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_EQ(textos[2].texto, "Z");
    // The tip's y is 0.5 · 100 - 100 = -50, so it lands on (399, 250) and the letter on (401,
    // 252). The odd sizes 707 and 401 halve to 353 and 200, dropping the half.
    EXPECT_EQ(textos[2].a, 353 + 46 + 2);
    EXPECT_EQ(textos[2].b, 200 - (50 - 100) + 2);
    // All three lines end on the origin's pixel.
    for (const auto& s : g.Segmentos()) {
        EXPECT_EQ(s.c, 353);
        EXPECT_EQ(s.d, 300);
    }
}

TEST(Eixos, ErroParaNoEixoQueFalha) {
    TMatriz f = MatrizIdentidade();
    // The Y end's x becomes 100 · 1e18 = 1e20, while the X end and the origin, with y = 0, are
    // unaffected. X is therefore complete before the exception, and no pen call follows it.
    f(1, 2) = 1e18;  // the Y end maps beyond 64 bits
    CanvasGravador g;
    g.caneta = RGB(1, 2, 3);
    EXPECT_THROW(Eixos(g, Projeto, f, FonteEixos()), EErro);
    EXPECT_EQ(g.Segmentos().size(), 1u);
    EXPECT_EQ(g.Apenas(Tipo::TextOut).size(), 1u);
    EXPECT_EQ(g.chamadas.back().tipo, Tipo::TextOut);
}

// Zoomed by k, the letters are R(11k) pixels high and stand R(2k) right of and below the end.
TEST(Eixos, LetrasCrescemComAEscala) {
    // The case k = 1.5 fixes the rounding of ties: 11 · 1.5 = 16.5 gives 16, the even neighbour.
    // Its X letter stands at 500 + 150 + 3 = 653.
    const struct {
        double k;
        int altura;
        std::int64_t d;
    } casos[] = {{1, 11, 2}, {1.5, 16, 3}, {2, 22, 4}, {3, 33, 6}};
    for (const auto& c : casos) {
        CanvasGravador g;
        Eixos(g, {1000, 800, c.k}, MatrizIdentidade(), FonteEixos());
        EXPECT_EQ(g.fonte.Altura, c.altura) << c.k;
        const auto textos = g.Apenas(Tipo::TextOut);
        ASSERT_EQ(textos.size(), 3u);
        // X ends at (100, 0): k·100 right of the centre
        EXPECT_EQ(textos[0].a, 500 + static_cast<std::int64_t>(100 * c.k) + c.d) << c.k;
        EXPECT_EQ(textos[0].b, 400 + c.d) << c.k;
    }
}
