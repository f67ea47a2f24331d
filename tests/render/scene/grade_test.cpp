/*
 * Runs the mesh drawing against a recording canvas and compares the recorded calls one by one. A
 * mesh with a distinct pixel per point makes a swapped index or a wrong order show up as a wrong
 * coordinate. The later tests cover the matrix mapping, what has been drawn when a point cannot be
 * mapped, and the full step that evaluates the scene's net and then draws it.
 */
#include "render/scene/grade.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/erros.h"
#include "surface/bezier.h"
#include "tests/render/canvas/canvas_gravador.h"

namespace {

using Tipo = CanvasGravador::Tipo;
constexpr TTamanho Projeto{708, 400};
constexpr TCor Azul_ = RGB(0, 0, 255);

// Every mesh point on its own pixel: x = 20i - 150, y = 15j - 100 under the identity.
TMalha MalhaDistinta() {
    TMalha m{};
    for (int i = 0; i <= 15; ++i)
        for (int j = 0; j <= 15; ++j) m[i][j] = {20.0 * i - 150, 15.0 * j - 100, 7};
    return m;
}

// The expected mapping: origin at the view's centre with y upwards, using integer halves. In 708 x
// 400 the point (-150, -100) lands on (204, 300).
TPixel Pixel(const TPonto& p, TTamanho v) {
    return {std::llround(p.x) + v.Largura / 2, v.Altura / 2 - std::llround(p.y)};
}

// The 480 segments as (from, to) mesh indices, in drawing order.
std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> OrdemEsperada() {
    // 16 x 15 = 240 segments along j come first, then 15 x 16 = 240 along i.
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> r;
    for (int i = 0; i <= 15; ++i)
        for (int j = 0; j <= 14; ++j) r.push_back({{i, j}, {i, j + 1}});
    for (int i = 0; i <= 14; ++i)
        for (int j = 0; j <= 15; ++j) r.push_back({{i, j}, {i + 1, j}});
    return r;
}

}  // namespace

TEST(DesenhaGrid, Os480SegmentosNaOrdem) {
    // The odd size pins the integer halving: 707 x 401 has its origin at (353, 200).
    for (TTamanho v : {Projeto, TTamanho{707, 401}}) {
        CanvasGravador g;
        const TMalha m = MalhaDistinta();
        DesenhaGrid(g, v, m, MatrizIdentidade(), Azul_);
        // One pen call, then a MoveTo and LineTo pair for each segment, so segment s sits at 1 +
        // 2s and 2 + 2s. The size is asserted because the loop indexes by it.
        ASSERT_EQ(g.chamadas.size(), 1u + 2 * 480);
        EXPECT_EQ(g.chamadas[0].tipo, Tipo::Caneta);
        EXPECT_EQ(g.chamadas[0].cor, Azul_);
        const auto ordem = OrdemEsperada();
        for (std::size_t s = 0; s < ordem.size(); ++s) {
            const auto& mv = g.chamadas[1 + 2 * s];
            const auto& ln = g.chamadas[2 + 2 * s];
            const auto [de, para] = ordem[s];
            const TPixel a = Pixel(m[de.first][de.second], v);
            const TPixel b = Pixel(m[para.first][para.second], v);
            ASSERT_EQ(mv.tipo, Tipo::MoveTo) << s;
            ASSERT_EQ(ln.tipo, Tipo::LineTo) << s;
            EXPECT_EQ(mv.a, a.x) << s;
            EXPECT_EQ(mv.b, a.y) << s;
            EXPECT_EQ(ln.c, b.x) << s;
            EXPECT_EQ(ln.d, b.y) << s;
            EXPECT_EQ(ln.cor, Azul_);
        }
        EXPECT_EQ(g.caneta, Azul_);
    }
}

TEST(DesenhaGrid, CantoFinalNuncaIniciaUmSegmento) {
    CanvasGravador g;
    const TMalha m = MalhaDistinta();
    DesenhaGrid(g, Projeto, m, MatrizIdentidade(), Azul_);
    const TPixel canto = Pixel(m[15][15], Projeto);
    int fins = 0;
    for (const auto& s : g.Segmentos()) {
        EXPECT_FALSE(s.a == canto.x && s.b == canto.y);
        fins += s.c == canto.x && s.d == canto.y;
    }
    // Corner (15, 15) closes the last segment of each direction, so it is an end point twice.
    EXPECT_EQ(fins, 2);
}

// Points go through rows 1-3 of the matrix with w forced to 1: no perspective division.
TEST(DesenhaGrid, ProjetaComAMatrizSemDivisaoPerspectiva) {
    TMatriz f = MatrizIdentidade();
    f(1, 4) = 10;   // translation
    f(2, 3) = 0.5;  // y picks up half of z
    // Row 4 would give w = -10 for the first point and -2 for the second, so a division by w would
    // change both pixels.
    f(4, 3) = -0.25;
    f(4, 4) = 0;
    TMalha m{};
    m[0][0] = {1, 2, 40};
    m[0][1] = {-30, 4, 8};
    CanvasGravador g;
    DesenhaGrid(g, Projeto, m, f, Azul_);
    const auto s = g.Segmentos();
    ASSERT_EQ(s.size(), 480u);
    // The first point maps to x = 1 + 10 and y = 2 + 40 / 2 = 22, the second to x = -30 + 10 and y
    // = 4 + 8 / 2 = 8.
    EXPECT_EQ(s[0].a, 354 + 11);
    EXPECT_EQ(s[0].b, 200 - 22);
    EXPECT_EQ(s[0].c, 354 - 20);
    EXPECT_EQ(s[0].d, 200 - 8);
}

TEST(DesenhaGrid, ErroNoMapeamentoParaOndeEsta) {
    TMalha m = MalhaDistinta();
    // Too large for a 64-bit pixel. The drawing first meets this point as the end of the segment
    // from (3, 3).
    m[3][4].x = 1e300;
    CanvasGravador g;
    try {
        DesenhaGrid(g, Projeto, m, MatrizIdentidade(), Azul_);
        FAIL();
    } catch (const EErro& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
    // Rows 0 to 2 and the first three segments of row 3; the failing pair issued nothing.
    EXPECT_EQ(g.Segmentos().size(), 3u * 15 + 3);
    // A MoveTo here would mean the pair was started before its end point had been mapped.
    EXPECT_EQ(g.chamadas.back().tipo, Tipo::LineTo);
}

TEST(SuperBezier, AvaliaEDesenhaSemMudarARede) {
    TCena cena;
    InicializaControle(cena.RedeControle);
    cena.RedeControle(2, 2).y = 120;
    // Copied before the call, so the expected mesh and the unchanged-net check do not depend on
    // what the call does to the scene.
    const TRede antes = cena.RedeControle;
    cena.MatrizFinal = MatrizIdentidade();
    cena.CorFrente = RGB(10, 20, 30);
    CanvasGravador g;
    SuperBezier(cena, g, Projeto);

    TMalha esperada{};
    AvaliaMalha(antes, esperada);
    for (int i = 0; i <= 15; ++i)
        for (int j = 0; j <= 15; ++j) {
            EXPECT_EQ(cena.Malha[i][j].x, esperada[i][j].x);
            EXPECT_EQ(cena.Malha[i][j].y, esperada[i][j].y);
            EXPECT_EQ(cena.Malha[i][j].z, esperada[i][j].z);
        }
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(cena.RedeControle(i, j).y, antes(i, j).y);
    EXPECT_EQ(g.Segmentos().size(), 480u);
    EXPECT_EQ(g.caneta, RGB(10, 20, 30));

    // Twice without a change: the same calls again.
    CanvasGravador g2;
    SuperBezier(cena, g2, Projeto);
    const auto a = g.Segmentos(), b = g2.Segmentos();
    for (std::size_t k = 0; k < a.size(); ++k)
        EXPECT_TRUE(a[k].a == b[k].a && a[k].b == b[k].b && a[k].c == b[k].c && a[k].d == b[k].d);
}
