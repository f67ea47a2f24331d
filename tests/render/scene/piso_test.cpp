/*
 * Follows the floor from its sixteen outline points through heap-built lists of edges, the
 * division of each node by its w and the lines sent to the canvas; DesenharSuperficie runs that
 * whole path. Since the lists own their edges and nodes, the global operator new and delete are
 * replaced by counting ones, and some tests compare the count before and after, also when drawing
 * fails midway. Expected pixels start from the view's middle, (354, 200).
 */
#include "render/scene/piso.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <set>

#include "geometry/erros.h"
#include "render/canvas/canvas_gravado.h"
#include "tests/render/canvas/canvas_gravador.h"

// Live heap blocks, to see that the edge lists leave nothing behind.
namespace {
// Tests compare two readings, not the total, which also holds blocks of the test framework and of
// globals. Atomic because any thread may allocate.
std::atomic<long> blocosVivos{0};
}

void* operator new(std::size_t n) {
    // malloc(0) may return null, which would be taken for a failure, so an empty request asks for
    // one byte.
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    ++blocosVivos;
    return p;
}
void operator delete(void* p) noexcept {
    // Deleting null is legal and was never counted, so it must not lower the count.
    if (!p) return;
    --blocosVivos;
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    // Compilers may pick this sized form; forwarding keeps one decrement per block and the pairing
    // with malloc.
    operator delete(p);
}

namespace {

using Tipo = CanvasGravador::Tipo;
constexpr TTamanho Projeto{708, 400};

// Draws nothing and allocates nothing; counts the repaints.
class CanvasNulo : public CanvasVazio {
  public:
    int repinturas = 0;
    void Repaint() override { ++repinturas; }
};

// Column k of a point set holds (k, 10k, 100k, k + 0.5).
TMatrizPontos Numerados() {
    TMatrizPontos p;
    // No w here is 0 or 1, so a division by it shows in the result: x in column 2 becomes 2 / 2.5
    // = 0.8.
    for (int k = 1; k <= MaxPontos; ++k) {
        p(1, k) = k;
        p(2, k) = 10 * k;
        p(3, k) = 100 * k;
        p(4, k) = k + 0.5;
    }
    return p;
}

void EsperaNo(const TNoPonto* n, double x, double y, double z, double w) {
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->X, x);
    EXPECT_EQ(n->Y, y);
    EXPECT_EQ(n->Z, z);
    EXPECT_EQ(n->W, w);
    EXPECT_EQ(n->Proximo, nullptr);
}

// The floor's lines as pairs of columns, in drawing order.
constexpr int Linhas[22][2] = {{1, 2},   {2, 3},   {3, 4},   {4, 5},   {5, 6},   {6, 7},
                               {7, 8},   {8, 9},   {9, 10},  {10, 11}, {11, 12}, {12, 13},
                               {13, 14}, {14, 15}, {15, 16}, {16, 1},  {2, 12},  {6, 16},
                               {3, 11},  {7, 15},  {4, 10},  {8, 14}};

}  // namespace

TEST(PontosSuperficie, ContornoEmPassosDe100) {
    // Column k is xz[k - 1]. Four sides of four steps end at (200, 100), so the outline still
    // needs the edge from 16 back to 1.
    const double xz[16][2] = {{200, 200},   {100, 200},   {0, 200},  {-100, 200},
                              {-200, 200},  {-200, 100},  {-200, 0}, {-200, -100},
                              {-200, -200}, {-100, -200}, {0, -200}, {100, -200},
                              {200, -200},  {200, -100},  {200, 0},  {200, 100}};
    const TMatrizPontos p = PontosSuperficie();
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(p(1, k), xz[k - 1][0]) << k;
        EXPECT_EQ(p(2, k), 0) << k;
        EXPECT_EQ(p(3, k), xz[k - 1][1]) << k;
        EXPECT_EQ(p(4, k), 1) << k;
    }
}

TEST(CriaAresta, NosDasDuasColunas) {
    // The matrix is a temporary that is gone after this statement, so the nodes must hold copies
    // of its values.
    const PAresta a = CriaAresta(16, 1, Numerados());
    EsperaNo(a->Inicio.get(), 16, 160, 1600, 16.5);
    EsperaNo(a->Fim.get(), 1, 10, 100, 1.5);
    EXPECT_EQ(a->Proximo, nullptr);
    // Valid columns are 1 to 40: here 0 fails as a start and 41 as an end.
    EXPECT_THROW(CriaAresta(0, 1, Numerados()), std::out_of_range);
    EXPECT_THROW(CriaAresta(1, 41, Numerados()), std::out_of_range);
    const PNoPonto n = CriaNoPonto(1, 2, 3, 4);
    EsperaNo(n.get(), 1, 2, 3, 4);
}

TEST(ArestasEmSequencia, QuinzeArestasComNosProprios) {
    const PAresta lista = ArestasEmSequencia(Numerados(), 1, 16);
    // Neighbouring edges repeat a point's values in separate nodes, so 15 edges give 30 addresses,
    // not 16.
    std::set<const TNoPonto*> nos;
    int k = 1;
    for (const TAresta* a = lista.get(); a; a = a->Proximo.get(), ++k) {
        EsperaNo(a->Inicio.get(), k, 10 * k, 100 * k, k + 0.5);
        EsperaNo(a->Fim.get(), k + 1, 10 * (k + 1), 100 * (k + 1), k + 1.5);
        nos.insert(a->Inicio.get());
        nos.insert(a->Fim.get());
    }
    EXPECT_EQ(k - 1, 15);
    EXPECT_EQ(nos.size(), 30u);

    const PAresta uma = ArestasEmSequencia(Numerados(), 5, 6);
    ASSERT_NE(uma, nullptr);
    EXPECT_EQ(uma->Inicio->X, 5);
    EXPECT_EQ(uma->Fim->X, 6);
    EXPECT_EQ(uma->Proximo, nullptr);

    // A range with no step forward gives an empty list, reversed ends included.
    EXPECT_EQ(ArestasEmSequencia(Numerados(), 6, 6), nullptr);
    EXPECT_EQ(ArestasEmSequencia(Numerados(), 9, 2), nullptr);
}

TEST(Homogeneiza, NormalizaNosEArestas) {
    const struct {
        double x, y, z, w, ex, ey, ez, ew;
    } casos[] = {
        {4, 6, 8, 2, 2, 3, 4, 1},
        {-2, 4, 6, -2, 1, -2, -3, 1},
        {3, 5, 7, 0, 3, 5, 7, 0},        // a zero w escapes the division
        {1e-7, 0, 5, 1, 1e-7, 0, 5, 1},  // no snapping here
    };
    for (const auto& c : casos) {
        const PNoPonto n = CriaNoPonto(c.x, c.y, c.z, c.w);
        HomogeneizaNos(n.get());
        EsperaNo(n.get(), c.ex, c.ey, c.ez, c.ew);

        PAresta a = std::make_unique<TAresta>();
        a->Inicio = CriaNoPonto(c.x, c.y, c.z, c.w);
        // Doubling all four values leaves the quotients unchanged, so both ends expect the same
        // result. With w = 0 nothing is divided and the doubled values stay, hence the factor 2
        // below.
        a->Fim = CriaNoPonto(2 * c.x, 2 * c.y, 2 * c.z, 2 * c.w);
        a->Proximo = CriaAresta(1, 2, Numerados());
        HomogeneizaArestas(a.get());
        EsperaNo(a->Inicio.get(), c.ex, c.ey, c.ez, c.ew);
        EsperaNo(a->Fim.get(), c.ex * (c.w ? 1 : 2), c.ey * (c.w ? 1 : 2), c.ez * (c.w ? 1 : 2),
                 c.ew * (c.w ? 1 : 2));
        EXPECT_EQ(a->Proximo->Fim->W, 1);
        EXPECT_EQ(a->Proximo->Fim->X, 2 / 2.5);
    }
    HomogeneizaNos(nullptr);
    HomogeneizaArestas(nullptr);

    // 1e300 / 1e-300 would be 1e600, beyond a double: the call throws instead of passing infinity
    // on.
    const PNoPonto grande = CriaNoPonto(1e300, 0, 0, 1e-300);
    EXPECT_THROW(HomogeneizaNos(grande.get()), EErro);
}

TEST(DesenhaArestas, ListaVaziaSoRepinta) {
    CanvasGravador g;
    DesenhaArestas(g, Projeto, nullptr);
    ASSERT_EQ(g.chamadas.size(), 1u);
    EXPECT_EQ(g.chamadas[0].tipo, Tipo::Repaint);
}

TEST(DesenharSuperficie, VinteEDuasLinhasEOitoRepinturas) {
    TCena cena;
    cena.MatrizFinal = MatrizIdentidade();
    cena.CorFundo = RGB(192, 192, 192);
    CanvasGravador g;
    // A different pen beforehand shows that the drawing sets its own colour, which it leaves in
    // place afterwards.
    g.caneta = RGB(0, 0, 255);
    DesenharSuperficie(cena, g, Projeto);

    EXPECT_EQ(g.chamadas.front().tipo, Tipo::Caneta);
    EXPECT_EQ(g.caneta, RGB(192, 192, 192));
    const auto segmentos = g.Segmentos();
    ASSERT_EQ(segmentos.size(), 22u);
    const TMatrizPontos p = PontosSuperficie();
    for (int k = 0; k < 22; ++k) {
        const int a = Linhas[k][0], b = Linhas[k][1];
        // identity: w stays 1 and y 0, so every line lies on the middle row
        EXPECT_EQ(segmentos[k].a, 354 + std::llround(p(1, a))) << k;
        EXPECT_EQ(segmentos[k].b, 200) << k;
        EXPECT_EQ(segmentos[k].c, 354 + std::llround(p(1, b))) << k;
        EXPECT_EQ(segmentos[k].d, 200) << k;
        EXPECT_EQ(segmentos[k].cor, RGB(192, 192, 192));
    }
    // Repaints after the outline, the closing edge and each inner line.
    std::vector<int> linhasAntes;
    int linhas = 0;
    for (const auto& c : g.chamadas) {
        if (c.tipo == Tipo::LineTo) ++linhas;
        if (c.tipo == Tipo::Repaint) linhasAntes.push_back(linhas);
    }
    EXPECT_EQ(linhasAntes, (std::vector<int>{15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(g.chamadas.back().tipo, Tipo::Repaint);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(cena.Superficie(3, k), p(3, k));
}

// The floor goes through all four rows with a true division by w per end point.
TEST(DesenharSuperficie, DivisaoPerspectivaPorPonto) {
    TCena cena;
    cena.MatrizFinal = MatrizIdentidade();
    cena.MatrizFinal(2, 2) = 0;
    cena.MatrizFinal(2, 3) = 1;       // y' = z
    cena.MatrizFinal(4, 3) = 0.0025;  // w = 1 + z/400
    CanvasGravador g;
    DesenharSuperficie(cena, g, Projeto);
    const TMatrizPontos p = PontosSuperficie();
    const auto pixel = [&](int k) {
        // Column 1 has x = z = 200 and w = 1.5, so 133.33 gives the pixel (487, 67). Column 9 has
        // both at -200 and w = 0.5, so -400 gives (-46, 600), outside the view.
        const double w = 1 + p(3, k) / 400;
        return TPixel{354 + static_cast<std::int64_t>(std::nearbyint(p(1, k) / w)),
                      200 - static_cast<std::int64_t>(std::nearbyint(p(3, k) / w))};
    };
    const auto s = g.Segmentos();
    ASSERT_EQ(s.size(), 22u);
    for (int k = 0; k < 22; ++k) {
        const TPixel a = pixel(Linhas[k][0]), b = pixel(Linhas[k][1]);
        EXPECT_EQ(s[k].a, a.x) << k;
        EXPECT_EQ(s[k].b, a.y) << k;
        EXPECT_EQ(s[k].c, b.x) << k;
        EXPECT_EQ(s[k].d, b.y) << k;
    }
}

TEST(DesenharSuperficie, ErroParaOndeEstaESemVazamento) {
    TCena cena;
    cena.MatrizFinal = MatrizIdentidade();
    // The first four outline points have x = 200, 100, 0, -100, which become 5e18, 0, -5e18 and
    // -1e19. The last is below the 64-bit minimum, about -9.2e18, so the third edge fails at its
    // end point.
    cena.MatrizFinal(1, 1) = 5e16;  // x = 200 -> 5e18, x = -100 -> -1e19: beyond 64 bits
    cena.MatrizFinal(1, 4) = -5e18;
    CanvasGravador g;
    // Reserved before the count is read, so that growth of the recorder's own vector does not look
    // like a leak.
    g.chamadas.reserve(64);
    const long antes = blocosVivos;
    try {
        DesenharSuperficie(cena, g, Projeto);
        FAIL();
    } catch (const EErro& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
    // Read after the handler, once the exception and any memory it holds are gone.
    EXPECT_EQ(blocosVivos, antes);
    // Two edges and the start of the third were drawn, nothing repainted.
    EXPECT_EQ(g.Segmentos().size(), 2u);
    EXPECT_EQ(g.chamadas.back().tipo, Tipo::MoveTo);
    EXPECT_TRUE(g.Apenas(Tipo::Repaint).empty());
}

TEST(DesenharSuperficie, DesenhosRepetidosNaoDeixamAlocacoes) {
    TCena cena;
    cena.MatrizFinal = MatrizIdentidade();
    cena.MatrizFinal(4, 3) = -0.001;
    cena.CorFundo = RGB(1, 1, 1);
    CanvasNulo tela;
    const long antes = blocosVivos;
    for (int k = 0; k < 500; ++k) DesenharSuperficie(cena, tela, Projeto);
    EXPECT_EQ(blocosVivos, antes);
    EXPECT_EQ(tela.repinturas, 500 * 8);
    EXPECT_EQ(tela.CorCaneta(), RGB(1, 1, 1));
}

// Destroying a chain of unique_ptr by default nests a call per link, and 500,001 edges could
// exhaust the stack, so the list has to be taken apart in a loop. The inner block ends the list's
// life before the count is read.
TEST(TAresta, ListaLongaLiberaSemRecursao) {
    const long antes = blocosVivos;
    {
        PAresta cabeca = CriaAresta(1, 2, Numerados());
        TAresta* ultima = cabeca.get();
        for (int k = 0; k < 500000; ++k) {
            ultima->Proximo = std::make_unique<TAresta>();
            ultima = ultima->Proximo.get();
        }
    }
    EXPECT_EQ(blocosVivos, antes);
}
