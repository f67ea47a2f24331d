/*
 * Draws lines, rectangles, ellipses and text on a CanvasRaster and reads the pixels back from
 * Imagem(), comparing them with sets or images worked out apart from the raster. Com collects the
 * pixels of one colour, and LinhaReferencia supplies the expected set for a line by a plain walk.
 * Tests that compare whole pixel sets per case build a new canvas each time, while the fixture's
 * tests draw over one 708 by 400 canvas, so there the order of calls matters. The huge coordinates
 * run under Segundos, so that a walk over pixels outside the view shows up as time.
 */
#include "render/canvas/canvas_raster.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "render/tela.h"

namespace {

constexpr TCor Branco = RGB(255, 255, 255);
constexpr TCor Vermelho_ = RGB(255, 0, 0);
constexpr TCor Azul_ = RGB(0, 0, 255);
// The 64-bit extremes: a line or box from Min64 to Max64 spans 2^64 - 1, which a signed 64-bit
// difference cannot hold.
constexpr auto Max64 = std::numeric_limits<std::int64_t>::max();
constexpr auto Min64 = std::numeric_limits<std::int64_t>::min();

using Pixels = std::set<std::pair<int, int>>;

// qRgb sets alpha to 255, which is also what QImage::pixel returns for Format_RGB32, so the two
// compare equal as plain integers.
QRgb Rgb(TCor c) {
    return qRgb(Vermelho(c), Verde(c), Azul(c));
}

// Every pixel of the image with the given colour.
Pixels Com(const QImage& img, TCor cor) {
    Pixels r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == Rgb(cor)) r.insert({x, y});
    return r;
}

// The unclipped walk the raster must agree with: step along the major axis, the minor
// offset rounded from the exact line, the end pixel left out.
Pixels LinhaReferencia(int x0, int y0, int x1, int y1, int w, int h) {
    Pixels r;
    const long long dx = x1 - x0, dy = y1 - y0;
    // The step count is the longer of the two extents. With equal end points it is 0, the loop
    // does not run, and the division by dM = 0 is not reached.
    const long long n = std::max(std::llabs(dx), std::llabs(dy));
    // A perfect diagonal counts as x-major; the raster has to break the tie the same way for wide
    // lines to match.
    const bool xMaior = std::llabs(dx) >= std::llabs(dy);
    const long long dM = xMaior ? std::llabs(dx) : std::llabs(dy);
    const long long dm = xMaior ? std::llabs(dy) : std::llabs(dx);
    for (long long i = 0; i < n; ++i) {
        // Adding dM / 2 before the integer division rounds to nearest. For a line of 37 by 11,
        // step 1 gives (11 + 18) / 37 = 0 and step 2 gives (22 + 18) / 37 = 1. The offset is kept
        // positive and the sign applied afterwards, so both directions round alike, with halves
        // going away from the start.
        const long long off = (i * dm + dM / 2) / dM;
        long long x, y;
        if (xMaior) {
            x = x0 + (dx < 0 ? -i : i);
            y = y0 + (dy < 0 ? -off : off);
        } else {
            y = y0 + (dy < 0 ? -i : i);
            x = x0 + (dx < 0 ? -off : off);
        }
        // The view is applied pixel by pixel after the position is known, so clipping cannot
        // influence the rounding here.
        if (x >= 0 && x < w && y >= 0 && y < h) r.insert({int(x), int(y)});
    }
    return r;
}

// Elapsed time from the steady clock, which does not jump when the system time is adjusted.
template <class F>
double Segundos(F f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// GoogleTest builds a new fixture for each test, so every one starts with a white canvas and a
// blue pen.
class CanvasRasterTeste : public ::testing::Test {
  protected:
    CanvasRaster tela{708, 400};
    void SetUp() override { tela.DefineCorCaneta(Azul_); }
    void Linha(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        tela.MoveTo(x0, y0);
        tela.LineTo(x1, y1);
    }
};

}  // namespace

TEST(CanvasRaster, CriadaBrancaNoTamanhoDaVisao) {
    CanvasRaster tela(708, 400);
    const QImage& img = tela.Imagem();
    EXPECT_EQ(img.width(), 708);
    EXPECT_EQ(img.height(), 400);
    EXPECT_EQ(img.format(), QImage::Format_RGB32);
    // As many white pixels as the image has in total means no pixel of another colour.
    EXPECT_EQ(Com(img, Branco).size(), 708u * 400u);
    EXPECT_EQ(tela.CorPincel(), Branco);
}

// The last case is a line of no length, which must paint nothing. The position still moves to the
// end point, so in a chain of LineTo calls the next segment paints the pixel this one left out.
TEST_F(CanvasRasterTeste, LineToDeixaDeForaOPixelFinal) {
    const struct {
        int x0, y0, x1, y1;
        Pixels esperado;
    } casos[] = {
        {10, 10, 14, 10, {{10, 10}, {11, 10}, {12, 10}, {13, 10}}},
        {14, 20, 10, 20, {{14, 20}, {13, 20}, {12, 20}, {11, 20}}},
        {5, 5, 5, 8, {{5, 5}, {5, 6}, {5, 7}}},
        {30, 30, 27, 27, {{30, 30}, {29, 29}, {28, 28}}},
        {40, 40, 41, 40, {{40, 40}}},
        {50, 50, 50, 50, {}},
    };
    for (const auto& c : casos) {
        // A new canvas per case, because the blue pixels are compared as a complete set.
        CanvasRaster t(100, 100);
        t.DefineCorCaneta(Azul_);
        t.MoveTo(c.x0, c.y0);
        t.LineTo(c.x1, c.y1);
        EXPECT_EQ(Com(t.Imagem(), Azul_), c.esperado) << c.x0 << "," << c.y0;
        EXPECT_EQ(t.Posicao().x, c.x1);
        EXPECT_EQ(t.Posicao().y, c.y1);
    }
}

// In all eight octants: one pixel per step of the major axis, the start drawn, the end not,
// and each pixel within half a pixel of the exact line.
TEST(CanvasRaster, LinhasEmTodasAsDirecoes) {
    const int fins[][2] = {{37, 11},   {11, 37},  {-11, 37}, {-37, 11}, {-37, -11},
                           {-11, -37}, {11, -37}, {37, -11}, {20, 20},  {-20, 20}};
    for (const auto& f : fins) {
        CanvasRaster t(100, 100);
        t.DefineCorCaneta(Azul_);
        const int x0 = 50, y0 = 50, x1 = 50 + f[0], y1 = 50 + f[1];
        t.MoveTo(x0, y0);
        t.LineTo(x1, y1);
        const Pixels p = Com(t.Imagem(), Azul_);
        // One pixel per major step: (37, 11) must give 37 pixels and (20, 20) must give 20. A gap
        // or a doubled pixel would change the count.
        EXPECT_EQ(p.size(), static_cast<std::size_t>(std::max(std::abs(f[0]), std::abs(f[1]))));
        EXPECT_TRUE(p.count({x0, y0}));
        EXPECT_FALSE(p.count({x1, y1}));
        for (auto [x, y] : p) {
            // distance along the minor axis from the exact line
            const double dx = f[0], dy = f[1];
            // Dividing by the larger extent keeps the divisor away from zero, and measures the
            // error along the axis where the rounding happens.
            const double erro = std::abs(dx) >= std::abs(dy) ? (y - y0) - dy * (x - x0) / dx
                                                             : (x - x0) - dx * (y - y0) / dy;
            EXPECT_LE(std::abs(erro), 0.5 + 1e-9) << x << "," << y;
        }
    }
}

// Clipping first must not move a single pixel: compare with the unclipped walk.
TEST(CanvasRaster, RecortarNaoMudaOsPixelsVisiveis) {
    // The fixed seed repeats the same lines on each run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 gerador(20240611);
    // The ranges reach well beyond the 120 by 90 image, giving lines that cross it, start or end
    // inside it, or miss it.
    std::uniform_int_distribution<int> cx(-400, 300), cy(-300, 250);
    for (int n = 0; n < 300; ++n) {
        CanvasRaster t(120, 90);
        t.DefineCorCaneta(Azul_);
        const int x0 = cx(gerador), y0 = cy(gerador), x1 = cx(gerador), y1 = cy(gerador);
        t.MoveTo(x0, y0);
        t.LineTo(x1, y1);
        ASSERT_EQ(Com(t.Imagem(), Azul_), LinhaReferencia(x0, y0, x1, y1, 120, 90))
            << x0 << "," << y0 << " -> " << x1 << "," << y1;
    }
}

TEST_F(CanvasRasterTeste, LinhasDistantesCustamPoucoEMostramAParteCerta) {
    const double s = Segundos([&] {
        for (int k = 0; k < 200; ++k) {
            // It rises 4 rows over 4 * 10^15 columns, so the visible part depends on an offset
            // computed after 10^15 skipped steps. Losing precision there would put it on a row
            // other than 201.
            Linha(-1'000'000'000'000'000, 200, 3'000'000'000'000'000, 204);
            Linha(-1'000'000'000'000'000, -1'000'000'000'000'000, 1'000'000'000'000'000,
                  1'000'000'000'000'000);
            // Both extents are 2^64 - 1 here, so the clipping arithmetic has to cope with more
            // than 64 signed bits.
            Linha(Min64, Max64, Max64, Min64);
            Linha(Max64, Min64, Min64, Max64);
            Linha(Min64, 5, Max64, 5);
            // One column across for the full 64-bit height: the minor extent is 1 and the major
            // one is at its largest.
            Linha(Min64, Min64, Min64 + 1, Max64);
        }
    });
    EXPECT_LT(s, 2.0);  // hundreds of walks of 10^15 steps would take years
    const Pixels p = Com(tela.Imagem(), Azul_);
    for (int x = 0; x < 708; ++x) {
        EXPECT_TRUE(p.count({x, 201})) << x;  // 10^15 steps from its start, at y = 201 + x/10^15
        EXPECT_TRUE(p.count({x, 5})) << x;
    }
    for (int k = 0; k < 400; ++k) EXPECT_TRUE(p.count({k, k})) << k;
    // The anti-diagonals from the 64-bit corners pass through (k, -1 - k) and miss the view,
    // and the near-vertical line stays at the far left of the 64-bit range.
    EXPECT_EQ(p.size(), 708u * 2 + 400u - 2);  // the diagonal crosses both rows
}

// The right and bottom edges are exclusive: (2, 3, 7, 7) covers columns 2 to 6 and rows 3 to 6,
// with the pen on the outermost pixels and the brush inside.
TEST_F(CanvasRasterTeste, RetanguloNasRegrasDaCaixa) {
    tela.DefineCorCaneta(Vermelho_);
    tela.DefineCorPincel(Azul_);
    tela.Rectangle(2, 3, 7, 7);
    const QImage& img = tela.Imagem();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool caixa = x >= 2 && x <= 6 && y >= 3 && y <= 6;
            const bool borda = caixa && (x == 2 || x == 6 || y == 3 || y == 6);
            const TCor esperado = !caixa ? Branco : borda ? Vermelho_ : Azul_;
            EXPECT_EQ(img.pixel(x, y), Rgb(esperado)) << x << "," << y;
        }
}

TEST_F(CanvasRasterTeste, RetanguloParcialmenteForaERecortado) {
    tela.DefineCorCaneta(Vermelho_);
    tela.DefineCorPincel(Azul_);
    tela.Rectangle(-5, -5, 3, 3);  // outline columns -5 and 2, rows -5 and 2
    const Pixels borda = Com(tela.Imagem(), Vermelho_);
    const Pixels dentro = Com(tela.Imagem(), Azul_);
    // The outline sides at -5 disappear instead of sliding to the image's edge, which is why (0,
    // 0) is expected in the brush's colour.
    EXPECT_EQ(borda, (Pixels{{2, 0}, {2, 1}, {2, 2}, {0, 2}, {1, 2}}));
    EXPECT_EQ(dentro, (Pixels{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

TEST_F(CanvasRasterTeste, LimpaVisaoDeixaTudoBrancoQualquerQueSejaACaneta) {
    tela.DefineCorPincel(Vermelho_);
    tela.Rectangle(-10, -10, 800, 500);
    // Pen-coloured lines over the brush-coloured fill, so the first clearing has two colours to
    // remove.
    for (int k = 0; k < 400; k += 7) Linha(0, k, 707, 399 - k);
    // An outline left in the pen's colour along the border would fail the count; the last pen also
    // carries the CorRelativa bit.
    const TCor canetas[] = {RGB(0, 0, 0), Azul_, RGB(0, 128, 0) | CorRelativa};
    for (TCor c : canetas) {
        tela.DefineCorCaneta(c);
        LimpaVisao(tela, {708, 400});
        EXPECT_EQ(Com(tela.Imagem(), Branco).size(), 708u * 400u);
        EXPECT_EQ(tela.CorPincel(), Branco);
    }
}

TEST_F(CanvasRasterTeste, ElipseInscritaNaCaixa) {
    const struct {
        int x1, y1, x2, y2;
    } caixas[] = {{10, 10, 14, 14}, {100, 50, 161, 91}, {300, 300, 309, 304}};
    tela.DefineCorCaneta(Vermelho_);
    tela.DefineCorPincel(Azul_);
    for (const auto& c : caixas) {
        tela.Ellipse(c.x1, c.y1, c.x2, c.y2);
    }
    // Outline and fill together, since the extent of an ellipse is that of all it painted.
    const Pixels pintados = [&] {
        Pixels r = Com(tela.Imagem(), Vermelho_);
        const Pixels a = Com(tela.Imagem(), Azul_);
        r.insert(a.begin(), a.end());
        return r;
    }();
    for (const auto& c : caixas) {
        // Starting values outside any real coordinate: if nothing was painted near the box, the
        // comparisons below fail.
        int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
        for (auto [x, y] : pintados)
            if (x >= c.x1 - 3 && x < c.x2 + 3 && y >= c.y1 - 3 && y < c.y2 + 3) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        // The ellipse must touch all four sides of its half-open box: for (10, 10, 14, 14),
        // columns and rows 10 to 13.
        EXPECT_EQ(minX, c.x1);
        EXPECT_EQ(maxX, c.x2 - 1);
        EXPECT_EQ(minY, c.y1);
        EXPECT_EQ(maxY, c.y2 - 1);
        // Corners of the box stay out; the middle is filled with the brush.
        EXPECT_FALSE(pintados.count({c.x1, c.y1}));
        EXPECT_FALSE(pintados.count({c.x2 - 1, c.y2 - 1}));
    }
    const QImage& img = tela.Imagem();
    EXPECT_EQ(img.pixel(11, 11), Rgb(Azul_));
    EXPECT_EQ(img.pixel(12, 12), Rgb(Azul_));
    EXPECT_EQ(img.pixel(10, 11), Rgb(Vermelho_));
    EXPECT_EQ(img.pixel(130, 70), Rgb(Azul_));
    EXPECT_EQ(img.pixel(100, 70), Rgb(Vermelho_));
}

TEST_F(CanvasRasterTeste, ElipseEnormeRecortaAntesDePercorrer) {
    tela.DefineCorCaneta(Vermelho_);
    tela.DefineCorPincel(Azul_);
    const double s = Segundos([&] {
        // The view lies deep inside this ellipse and the next one, so they show as plain brush
        // colour with their outlines out of sight.
        tela.Ellipse(-1'000'000'000'000'000, -1'000'000'000'000'000, 1'000'000'000'000'000,
                     1'000'000'000'000'000);
        tela.Ellipse(Min64, Min64, Max64, Max64);
        tela.Ellipse(Max64 - 4, Max64 - 4, Max64, Max64);
        // Drawn last, or the huge fills would cover it. Its box spans columns 706 to 709 and rows
        // 398 to 401, of which the view holds the top left 2 by 2 pixels.
        tela.Ellipse(706, 398, 710, 402);  // a marker on the corner, partly clipped
    });
    EXPECT_LT(s, 5.0);
    const Pixels v = Com(tela.Imagem(), Vermelho_);
    EXPECT_FALSE(v.empty());
    // Any outline pixel elsewhere would come from a huge ellipse whose edge was wrongly pulled
    // into the view.
    for (auto [x, y] : v) EXPECT_TRUE(x >= 706 && y >= 398) << x << "," << y;
    EXPECT_EQ(tela.Imagem().pixel(354, 200), Rgb(Azul_));
}

TEST_F(CanvasRasterTeste, TextoEmCaixaOpacaMoveAPosicao) {
    tela.DefineCorPincel(Vermelho_);
    // One pixel larger than the view on each side, so the outline falls outside and the whole
    // image takes the brush's colour.
    tela.Rectangle(-1, -1, 709, 401);
    // The brush set when the text is written colours the cell behind the letters, which must stand
    // out from the red.
    tela.DefineCorPincel(Branco);
    tela.DefineFonte({"MS Sans Serif", 11, true, RGB(0, 0, 128)});
    tela.TextOut(100, 50, "X");
    const TPixel depois = tela.Posicao();
    EXPECT_EQ(depois.y, 50);
    const int largura = static_cast<int>(depois.x - 100);
    // A loose range, because the exact advance depends on the font the machine finds.
    EXPECT_GT(largura, 3);
    EXPECT_LT(largura, 20);
    const QImage& img = tela.Imagem();
    // Outside the cell, give or take a glyph's overhang, nothing changes.
    int navy = 0, branco = 0;
    for (int y = 40; y < 80; ++y)
        for (int x = 90; x < 130; ++x) {
            const bool perto = x >= 98 && x < 102 + largura && y >= 48 && y < 66;
            if (!perto) {
                EXPECT_EQ(img.pixel(x, y), Rgb(Vermelho_)) << x << "," << y;
                continue;
            }
            navy += img.pixel(x, y) == qRgb(0, 0, 128);
            branco += img.pixel(x, y) == qRgb(255, 255, 255);
        }
    EXPECT_GT(navy, 5);
    EXPECT_GT(branco, 20);
    // The given point is the cell's top left corner, and the cell is painted there even where no
    // letter reaches.
    EXPECT_EQ(img.pixel(100, 50), qRgb(255, 255, 255));
}

TEST_F(CanvasRasterTeste, TextoDistanteSoMoveAPosicao) {
    tela.DefineFonte({"MS Sans Serif", 11, true, RGB(0, 0, 128)});
    tela.TextOut(-1'000'000'000'000, 5'000'000'000'000, "Y");
    tela.TextOut(Max64, Max64, "Z");
    // The text's width cannot be added to Max64 without overflowing, so the position has to stay
    // at the limit.
    EXPECT_EQ(tela.Posicao().x, Max64);
    EXPECT_EQ(Com(tela.Imagem(), Branco).size(), 708u * 400u);
}

TEST_F(CanvasRasterTeste, CoresSemOBitDePaleta) {
    tela.DefineCorCaneta(RGB(1, 2, 3) | CorRelativa);
    Linha(0, 0, 3, 0);
    EXPECT_EQ(tela.Imagem().pixel(0, 0), qRgb(1, 2, 3));
    // The CorRelativa bit is dropped when painting but kept in the pen's value, so code that saves
    // and restores the pen gets back what it set.
    EXPECT_EQ(tela.CorCaneta(), RGB(1, 2, 3) | CorRelativa);
}

TEST_F(CanvasRasterTeste, RepaintChamaAVisao) {
    int vezes = 0;
    tela.Repaint();  // no view attached yet: nothing happens
    // The lambda holds a reference to the local counter, so Repaint must not be called on this
    // canvas after the test body ends.
    tela.DefineRepintura([&] { ++vezes; });
    tela.Repaint();
    tela.Repaint();
    EXPECT_EQ(vezes, 2);
}

// A wide line: each column of an x-major line (each row of a y-major one) holds exactly w
// pixels in a run over the 1-pixel line's pixel, from -(w-1)/2 to w/2; the end is left out.
TEST(CanvasRaster, LinhaLargaTemALarguraEmCadaPasso) {
    // From (60, 60) these stay between 23 and 97, so even at width 4 nothing is cut by the
    // 120-pixel image and full counts can be expected.
    const int fins[][2] = {{37, 11}, {-11, 37}, {-37, -11}, {11, -37}, {20, 20}, {30, 0}};
    for (int w : {2, 3, 4}) {
        for (const auto& f : fins) {
            CanvasRaster t(120, 120);
            t.DefineLarguraLinha(w);
            t.DefineCorCaneta(Azul_);
            const int x0 = 60, y0 = 60, x1 = 60 + f[0], y1 = 60 + f[1];
            t.MoveTo(x0, y0);
            t.LineTo(x1, y1);
            const Pixels p = Com(t.Imagem(), Azul_);
            const Pixels fina = LinhaReferencia(x0, y0, x1, y1, 120, 120);
            const bool xMaior = std::abs(f[0]) >= std::abs(f[1]);
            // With the run check below, the exact count also rules out extra pixels beyond the
            // expected ones.
            EXPECT_EQ(p.size(), fina.size() * static_cast<std::size_t>(w)) << w;
            for (auto [x, y] : fina)
                for (int d = -(w - 1) / 2; d <= w / 2; ++d)
                    EXPECT_TRUE(p.count(xMaior ? std::pair{x, y + d} : std::pair{x + d, y}))
                        << w << ": " << x << "," << y << " " << d;
            for (int d = -(w - 1) / 2; d <= w / 2; ++d)
                EXPECT_FALSE(p.count(xMaior ? std::pair{x1, y1 + d} : std::pair{x1 + d, y1}));
        }
    }
}

// Cut at the image's edge a wide line keeps the pixels it has inside.
TEST(CanvasRaster, LinhaLargaRecortadaNaBorda) {
    CanvasRaster grande(300, 300), pequena(100, 100);
    for (CanvasRaster* t : {&grande, &pequena}) {
        t->DefineLarguraLinha(3);
        t->DefineCorCaneta(Azul_);
        t->MoveTo(-40, 99);
        t->LineTo(250, 0);
        // A line of 10^10 steps, beyond 32 bits, that moves over by one column about halfway, near
        // row 0.
        t->MoveTo(50, -5'000'000'000);
        t->LineTo(51, 5'000'000'000);
    }
    // The larger canvas provides the expectation: its pixels inside the smaller one's area, which
    // needs no second model of wide lines.
    Pixels dentro;
    for (auto [x, y] : Com(grande.Imagem(), Azul_))
        if (x < 100 && y < 100) dentro.insert({x, y});
    EXPECT_EQ(Com(pequena.Imagem(), Azul_), dentro);
    // Two empty sets would also compare equal.
    EXPECT_FALSE(dentro.empty());
}

// The device pixel ratio is the view's business: the drawing in image pixels is the same.
TEST(CanvasRaster, RazaoDaTelaNaoMudaODesenho) {
    CanvasRaster simples(300, 200), dupla(300, 200, 2);
    EXPECT_EQ(dupla.Imagem().devicePixelRatio(), 2);
    for (CanvasRaster* t : {&simples, &dupla}) {
        t->DefineCorCaneta(Azul_);
        t->MoveTo(10, 10);
        t->LineTo(290, 150);
        t->DefineCorPincel(Vermelho_);
        t->Ellipse(100, 100, 112, 112);
        t->DefineCorPincel(Branco);
        t->DefineFonte({"MS Sans Serif", 22, true, RGB(0, 0, 128)});
        t->TextOut(40, 60, "XYZ");
        t->TextOut(295, 195, "Wj");  // cut at the corner
    }
    // QImage's comparison covers size, format and pixels but not the ratio, so the two can be
    // equal although their ratios differ.
    EXPECT_TRUE(dupla.Imagem() == simples.Imagem());
    EXPECT_EQ(simples.Posicao().x, dupla.Posicao().x);
    const QImage d = dupla.Imagem().copy();
    int tinta = 0;
    for (int y = 55; y < 90; ++y)
        for (int x = 35; x < 110; ++x) tinta += d.pixel(x, y) == qRgb(0, 0, 128);
    // Text missing from both images would pass the comparison, so this asks for letters in the
    // exact navy; the pen's blue is a different colour and does not count.
    EXPECT_GT(tinta, 40);
}

// A picture mixes fonts (axes, labels, legend): the letters kept for one font never stand in
// for another's, whichever order the fonts come in, so one canvas writes what a new canvas
// per text would.
TEST(CanvasRaster, FontesAlternadasEscrevemComoTelasNovas) {
    // Each of the other fonts differs from the first in a single field, so a lookup that ignores
    // that field would reuse the wrong letters.
    const std::vector<TFonte> fontes = {{"MS Sans Serif", 11, true, RGB(0, 0, 128)},
                                        {"MS Sans Serif", 11, false, RGB(0, 0, 128)},
                                        {"MS Sans Serif", 16, true, RGB(0, 0, 128)},
                                        {"Face Que Nao Existe", 11, true, RGB(0, 0, 128)},
                                        {"MS Sans Serif", 11, true, RGB(200, 0, 0)}};
    // Font 0 comes back three times after others, and 1 and 2 come back once, so both first use
    // and reuse are exercised.
    const std::vector<int> ordem = {0, 1, 0, 2, 3, 0, 4, 1, 2, 0};
    CanvasRaster uma(400, 300);
    // The canvas's own format, since images of different formats would not compare equal.
    QImage esperada(400, 300, uma.Imagem().format());
    esperada.fill(Qt::white);
    for (std::size_t k = 0; k < ordem.size(); ++k) {
        const TFonte& f = fontes[static_cast<std::size_t>(ordem[k])];
        // Three columns 120 apart, each text 26 rows below the last: k = 4 lands at (130, 114) and
        // k = 9 at (10, 244). Texts in one column are 78 rows apart, so they do not overlap.
        const int x = 10 + static_cast<int>(k % 3) * 120, y = 10 + static_cast<int>(k) * 26;
        uma.DefineFonte(f);
        uma.TextOut(x, y, "Wj 12");
        CanvasRaster nova(400, 300);
        nova.DefineFonte(f);
        nova.TextOut(x, y, "Wj 12");
        const TPixel p = nova.Posicao();
        EXPECT_EQ(uma.Posicao().x, p.x) << k;
        // the new canvas's text, copied where it landed, over the picture so far
        const QRect caixa(x - 4, y - 4, static_cast<int>(p.x) - x + 8, 34);
        for (int yy = caixa.top(); yy <= caixa.bottom(); ++yy)
            for (int xx = caixa.left(); xx <= caixa.right(); ++xx)
                if (nova.Imagem().pixel(xx, yy) != qRgb(255, 255, 255))
                    esperada.setPixel(xx, yy, nova.Imagem().pixel(xx, yy));
    }
    // Comparing the whole picture also catches marks the shared canvas leaves outside the copied
    // boxes.
    EXPECT_TRUE(uma.Imagem() == esperada);
}
