/*
 * Checks how the sixteen control points become marks on the screen: their projection by the
 * scene's final matrix, the disc drawn for each and the "[i,j]" labels. The drawing cases feed in
 * a ready projected net and mostly read the calls back from a recording canvas, where order and
 * colours count as much as the boxes; one draws on a raster and looks at pixels. The origin falls
 * on the middle of the view, (354, 200) for 708 x 400.
 */
#include "render/scene/marcadores.h"

#include <gtest/gtest.h>

#include "geometry/erros.h"
#include "render/aids/rede_controle.h"
#include "render/canvas/canvas_raster.h"
#include "render/scene/eixos.h"
#include "render/tela.h"
#include "surface/bezier.h"
#include "tests/render/canvas/canvas_gravador.h"

namespace {

using Tipo = CanvasGravador::Tipo;
constexpr TTamanho Projeto{708, 400};
constexpr TCor Vermelho_ = RGB(255, 0, 0), Preto = RGB(0, 0, 0), Azul_ = RGB(0, 0, 255);

// A projected net whose points land on distinct pixels: (30c - 75, 40r - 100).
TRede RedeProjetadaDistinta() {
    TRede r;
    // Neighbours are 30 pixels apart across and 40 down, far more than a disc's 4, so no markers
    // overlap and a swapped row and column shows. At 708 x 400, r(1, 1) = (-45, -60) lands on
    // (309, 260).
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) r(i, j) = {30.0 * j - 75, 40.0 * i - 100, 1000.0 * i};
    return r;
}

// Pen and brush must both hold the colour at the moment of the call, so a disc with an outline of
// another colour fails.
void EsperaElipse(const CanvasGravador::Chamada& c, const TPonto& p, TCor cor) {
    const TPixel s = PontoTela(p.x, p.y, Projeto);
    EXPECT_EQ(c.tipo, Tipo::Ellipse);
    EXPECT_EQ(c.a, s.x - 2);
    EXPECT_EQ(c.b, s.y - 2);
    EXPECT_EQ(c.c, s.x + 2);
    EXPECT_EQ(c.d, s.y + 2);
    EXPECT_EQ(c.cor, cor);
    EXPECT_EQ(c.pincel, cor);
}

}  // namespace

TEST(ProjetaControle, ProjetaTodosComAMatrizFinal) {
    TCena cena;
    cena.MatrizFinal = MatrizIdentidade();
    cena.MatrizFinal(1, 4) = 10;
    cena.MatrizFinal(2, 4) = -20;
    cena.MatrizFinal(3, 4) = 30;
    cena.MatrizFinal(4, 3) = -0.5;  // row 4 never used: w is forced to 1
    InicializaControle(cena.RedeControle);
    cena.RedeControle(2, 3) = {1e-7 - 10, 5, 7};  // snapped to 0 after the translation
    // Copied after the edit of (2, 3): the call below reads its net from inside the scene it
    // writes to, and the copy shows that the input stays as it was.
    const TRede rede = cena.RedeControle;
    ProjetaControle(cena, cena.RedeControle);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const TPonto& p = rede(i, j);
            const TPonto& q = cena.RedeProjetada(i, j);
            if (i == 2 && j == 3) {
                EXPECT_EQ(q.x, 0.0);
                continue;
            }
            EXPECT_EQ(q.x, p.x + 10);
            EXPECT_EQ(q.y, p.y - 20);
            EXPECT_EQ(q.z, p.z + 30);
            EXPECT_EQ(cena.RedeControle(i, j).x, p.x);
        }
}

// All sixteen first, then one assignment: a failure leaves the previous projection whole.
TEST(ProjetaControle, FalhaDeixaAProjecaoAnteriorInteira) {
    TCena cena;
    cena.MatrizFinal = MatrizIdentidade();
    // With this scale x = 1e300 gives 1e310, past the largest double (about 1.8e308). Eight points
    // come before (3, 1) in row order, so storing them one by one would already have changed the
    // old projection.
    cena.MatrizFinal(1, 1) = 1e10;
    const TRede anterior = RedeProjetadaDistinta();
    cena.RedeProjetada = anterior;
    TRede rede;
    InicializaControle(rede);
    rede(3, 1).x = 1e300;
    try {
        ProjetaControle(cena, rede);
        FAIL();
    } catch (const EErro& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(cena.RedeProjetada(i, j).x, anterior(i, j).x);
}

TEST(DesenhaControle, DezesseisVermelhosSemSelecao) {
    TCena cena;
    cena.CorFrente = Azul_;
    const TRede rede = RedeProjetadaDistinta();
    CanvasGravador g;
    DesenhaControle(g, Projeto, cena, rede);
    ASSERT_EQ(g.chamadas.size(), 2u + 16 + 1);
    EXPECT_EQ(g.chamadas[0].tipo, Tipo::Pincel);
    EXPECT_EQ(g.chamadas[0].cor, Vermelho_);
    EXPECT_EQ(g.chamadas[1].tipo, Tipo::Caneta);
    EXPECT_EQ(g.chamadas[1].cor, Vermelho_);
    // Calls 0 and 1 set the colours, so the disc of (2, 3) is call 2 + 4 + 2 = 8.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            EsperaElipse(g.chamadas[2 + 4 * (i - 1) + (j - 1)], rede(i, j), Vermelho_);
    EXPECT_EQ(g.chamadas.back().tipo, Tipo::Caneta);
    // The pen goes back to the scene's CorFrente but the brush stays red for whatever is drawn
    // next on the same canvas.
    EXPECT_EQ(g.caneta, Azul_);
    EXPECT_EQ(g.pincel, Vermelho_);
}

TEST(DesenhaControle, SelecionadoDesenhadoPorUltimoEmPreto) {
    TCena cena;
    cena.CorFrente = Azul_;
    cena.Selecionado = true;
    cena.SelI = 2;
    cena.SelJ = 3;
    const TRede rede = RedeProjetadaDistinta();
    CanvasGravador g;
    DesenhaControle(g, Projeto, cena, rede);
    const auto elipses = g.Apenas(Tipo::Ellipse);
    ASSERT_EQ(elipses.size(), 17u);
    // The selected point gets its red disc too, elipses[6] for (2, 3); the black one then covers
    // it as the seventeenth.
    for (int k = 0; k < 16; ++k) EsperaElipse(elipses[k], rede(k / 4 + 1, k % 4 + 1), Vermelho_);
    EsperaElipse(elipses[16], rede(2, 3), Preto);
    const auto n = g.chamadas.size();
    EXPECT_EQ(g.chamadas[n - 4].tipo, Tipo::Pincel);
    EXPECT_EQ(g.chamadas[n - 3].tipo, Tipo::Caneta);
    EXPECT_EQ(g.chamadas[n - 3].cor, Preto);
    EXPECT_EQ(g.caneta, Azul_);
    EXPECT_EQ(g.pincel, Preto);
}

TEST(DesenhaControle, CaixasDosExemplosEForaDaVisao) {
    TCena cena;
    TRede rede;
    // Halves round to the even neighbour: 0.5 and -0.5 both give 0, so the centre is (354, 200),
    // while 2.5 gives 2 and a centre at x = 356.
    rede(1, 1) = {0.5, -0.5, 0};
    rede(1, 2) = {2.5, 0, 0};
    // A point far outside the view is still sent, with unclipped 64-bit coordinates: y = -1e12
    // becomes 200 + 1e12.
    rede(1, 3) = {5000, -1e12, 0};
    rede(1, 4) = {0, 0, 1e300};  // z is never used
    CanvasGravador g;
    DesenhaControle(g, Projeto, cena, rede);
    const auto e = g.Apenas(Tipo::Ellipse);
    ASSERT_EQ(e.size(), 16u);
    const std::int64_t esperado[][4] = {{352, 198, 356, 202},
                                        {354, 198, 358, 202},
                                        {5352, 1'000'000'000'198, 5356, 1'000'000'000'202},
                                        {352, 198, 356, 202}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(e[k].a, esperado[k][0]) << k;
        EXPECT_EQ(e[k].b, esperado[k][1]) << k;
        EXPECT_EQ(e[k].c, esperado[k][2]) << k;
        EXPECT_EQ(e[k].d, esperado[k][3]) << k;
    }
}

TEST(DesenhaControle, SelecaoMudaDeMarcadorNaImagem) {
    TCena cena;
    cena.Selecionado = true;
    cena.SelI = 1;
    cena.SelJ = 1;
    const TRede rede = RedeProjetadaDistinta();
    CanvasRaster tela(708, 400);
    // Nothing is cleared between the two drawings: (1, 1) is black after the first and the second
    // must cover it with red again.
    DesenhaControle(tela, Projeto, cena, rede);
    cena.SelI = 4;
    cena.SelJ = 2;
    DesenhaControle(tela, Projeto, cena, rede);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const TPixel s = PontoTela(rede(i, j).x, rede(i, j).y, Projeto);
            const QRgb esperado = (i == 4 && j == 2) ? qRgb(0, 0, 0) : qRgb(255, 0, 0);
            // The disc covers its centre pixel and the four pixels of its middle.
            for (int dx = -1; dx <= 0; ++dx)
                for (int dy = -1; dy <= 0; ++dy)
                    EXPECT_EQ(tela.Imagem().pixel(int(s.x + dx), int(s.y + dy)), esperado)
                        << i << "," << j;
        }
}

// Zoomed by k, the disc's box reaches R(2k) from the marker's pixel, and the pixel is the
// scaled mapping's.
TEST(DesenhaControle, DiscoCresceComAEscala) {
    // x = 3 is scaled before it is rounded: k = 1.5 gives 4.5, which goes to the even 4 and the
    // pixel 358, with a box from 355 to 361. The view's middle does not move with the scale.
    const struct {
        double k;
        std::int64_t raio, x;
    } casos[] = {{1, 2, 354 + 3}, {1.5, 3, 354 + 4}, {2, 4, 354 + 6}, {3, 6, 354 + 9}};
    for (const auto& c : casos) {
        TCena cena;
        TRede rede;
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j) rede(i, j) = {3, 0, 0};
        CanvasGravador g;
        DesenhaControle(g, {708, 400, c.k}, cena, rede);
        const auto e = g.Apenas(Tipo::Ellipse);
        ASSERT_EQ(e.size(), 16u);
        EXPECT_EQ(e[0].a, c.x - c.raio) << c.k;
        EXPECT_EQ(e[0].c, c.x + c.raio) << c.k;
        EXPECT_EQ(e[0].b, 200 - c.raio) << c.k;
        EXPECT_EQ(e[0].d, 200 + c.raio) << c.k;
    }
}

// Zoomed by k, the "[i,j]" labels grow as the axis letters do: R(11k) pixels high, R(4k) right
// of and R(15k) above their point.
TEST(DesenhaRotulos, CrescemComAEscala) {
    const struct {
        double k;
        int altura;
        std::int64_t dx, dy;
    } casos[] = {{1, 11, 4, 15}, {2, 22, 8, 30}, {3, 33, 12, 45}};
    const TRede rede = RedeProjetadaDistinta();
    for (const auto& c : casos) {
        const TTamanho visao{1000, 800, c.k};
        CanvasGravador g;
        DesenhaRotulos(g, visao, rede, {});
        EXPECT_EQ(g.fonte.Altura, c.altura) << c.k;
        const auto textos = g.Apenas(Tipo::TextOut);
        ASSERT_EQ(textos.size(), 16u);
        // For k = 2 the point (-45, -60) falls on (410, 520) in this view, so its label starts at
        // (418, 490).
        const TPixel s = PontoTela(rede(1, 1).x, rede(1, 1).y, visao);
        EXPECT_EQ(textos[0].texto, "[1,1]");
        EXPECT_EQ(textos[0].a, s.x + c.dx) << c.k;
        EXPECT_EQ(textos[0].b, s.y - c.dy) << c.k;
    }
}
