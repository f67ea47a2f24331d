// The raster canvas draws exactly what the straightforward per-pixel drawing gives: whole
// scenes from a table of cameras and edits, and random primitives, compared pixel by pixel
// with a plain canvas kept here as the oracle. Also: the part reported as changed holds
// every pixel that changed.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QPainter>
#include <functional>
#include <limits>
#include <random>

#include "geometry/erros.h"
#include "geometry/transformacao_visao.h"
#include "render/canvas/canvas_raster.h"
#include "render/scene/eixos.h"
#include "render/scene/grade.h"
#include "render/scene/marcadores.h"
#include "render/scene/piso.h"
#include "render/tela.h"
#include "surface/bezier.h"
#include "tests/render/observador_mudo.h"

namespace {

__extension__ typedef __int128 Largo;
__extension__ typedef unsigned __int128 LargoSemSinal;

QRgb Rgb(TCor c) {
    return qRgb(Vermelho(c), Verde(c), Azul(c));
}

// Every pixel decided on its own, by visiting the image: no clipping arithmetic, no caches.
class CanvasOraculo : public Canvas {
  public:
    CanvasOraculo(int largura, int altura) : imagem(largura, altura, QImage::Format_RGB32) {
        imagem.fill(qRgb(255, 255, 255));
    }

    QImage imagem;

    TCor CorCaneta() const override { return caneta_; }
    void DefineCorCaneta(TCor cor) override { caneta_ = cor; }
    void DefineCorPincel(TCor cor) override { pincel_ = cor; }
    void DefineFonte(const TFonte& fonte) override { fonte_ = fonte; }
    void MoveTo(std::int64_t x, std::int64_t y) override { posicao_ = {x, y}; }
    void Repaint() override {}

    // Pixel i of n = max(|dx|, |dy|) steps lies at major a0 + sa·i and minor
    // b0 + sb·floor((i·dm + dM/2) / dM); each column (or row) of the image is asked
    // which step, if any, lands on it.
    void LineTo(std::int64_t x, std::int64_t y) override {
        const TPixel p = posicao_;
        posicao_ = {x, y};
        const Largo dx = Largo{x} - p.x, dy = Largo{y} - p.y;
        if (dx == 0 && dy == 0) return;
        const auto abs = [](Largo v) { return v < 0 ? -v : v; };
        const bool xMaior = abs(dx) >= abs(dy);
        const Largo a0 = xMaior ? p.x : p.y, b0 = xMaior ? p.y : p.x;
        const Largo sa = (xMaior ? dx : dy) < 0 ? -1 : 1, sb = (xMaior ? dy : dx) < 0 ? -1 : 1;
        const auto dM = static_cast<LargoSemSinal>(abs(xMaior ? dx : dy));
        const auto dm = static_cast<LargoSemSinal>(abs(xMaior ? dy : dx));
        const int limA = xMaior ? imagem.width() : imagem.height();
        const int limB = xMaior ? imagem.height() : imagem.width();
        for (int a = 0; a < limA; ++a) {
            const Largo i = (Largo{a} - a0) * sa;
            if (i < 0 || static_cast<LargoSemSinal>(i) >= dM) continue;
            const LargoSemSinal off = (static_cast<LargoSemSinal>(i) * dm + dM / 2) / dM;
            const Largo b = b0 + sb * static_cast<Largo>(off);
            if (b < 0 || b >= limB) continue;
            if (xMaior)
                imagem.setPixel(a, static_cast<int>(b), Rgb(caneta_));
            else
                imagem.setPixel(static_cast<int>(b), a, Rgb(caneta_));
        }
    }

    void Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override {
        if (x2 < x1) std::swap(x1, x2);
        if (y2 < y1) std::swap(y1, y2);
        for (int r = 0; r < imagem.height(); ++r)
            for (int c = 0; c < imagem.width(); ++c) {
                if (c < x1 || c >= x2 || r < y1 || r >= y2) continue;
                const bool borda = c == x1 || c == Largo{x2} - 1 || r == y1 || r == Largo{y2} - 1;
                imagem.setPixel(c, r, Rgb(borda ? caneta_ : pincel_));
            }
    }

    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override {
        if (x2 < x1) std::swap(x1, x2);
        if (y2 < y1) std::swap(y1, y2);
        if (x1 == x2 || y1 == y2) return;
        const long double cx =
            (static_cast<long double>(x1) + static_cast<long double>(x2) - 1) / 2;
        const long double cy =
            (static_cast<long double>(y1) + static_cast<long double>(y2) - 1) / 2;
        const long double rx = static_cast<long double>(Largo{x2} - x1) / 2;
        const long double ry = static_cast<long double>(Largo{y2} - y1) / 2;
        const auto dentro = [&](Largo c, Largo r) {
            if (c < x1 || c >= x2 || r < y1 || r >= y2) return false;
            const long double u = (static_cast<long double>(c) - cx) / rx;
            const long double v = (static_cast<long double>(r) - cy) / ry;
            return u * u + v * v <= 1;
        };
        for (int r = 0; r < imagem.height(); ++r)
            for (int c = 0; c < imagem.width(); ++c) {
                if (!dentro(c, r)) continue;
                const bool borda = !dentro(c - 1, r) || !dentro(c + 1, r) || !dentro(c, r - 1) ||
                                   !dentro(c, r + 1);
                imagem.setPixel(c, r, Rgb(borda ? caneta_ : pincel_));
            }
    }

    // A new font, metrics and painter for every text, its box filled and the text drawn on it.
    void TextOut(std::int64_t x, std::int64_t y, const std::string& texto) override {
        QString nome = QString::fromStdString(fonte_.Nome);
        if (!QFontDatabase::hasFamily(nome))
            nome = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        QFont f(nome);
        f.setStyleHint(QFont::SansSerif);
        if (fonte_.Altura > 0) f.setPixelSize(fonte_.Altura);
        f.setBold(fonte_.Negrito);
        const QString t = QString::fromStdString(texto);
        const QFontMetrics m(f, &imagem);
        const QRect caixa = QRect(0, 0, m.horizontalAdvance(t), m.height())
                                .united(m.boundingRect(t).translated(0, m.ascent()));
        if (Largo{x} + caixa.left() < imagem.width() && Largo{y} + caixa.top() < imagem.height() &&
            Largo{x} + caixa.right() >= 0 && Largo{y} + caixa.bottom() >= 0) {
            QPainter p(&imagem);
            p.fillRect(caixa.translated(int(x), int(y)), QColor(Rgb(pincel_)));
            p.setFont(f);
            p.setPen(QColor(Rgb(fonte_.Cor)));
            p.drawText(int(x), int(y) + m.ascent(), t);
        }
    }

  private:
    TCor caneta_ = 0, pincel_ = RGB(255, 255, 255);
    TFonte fonte_;
    TPixel posicao_;
};

// The first pixel where two images differ, or an empty text.
std::string Diferenca(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                       "): " + std::to_string(a.pixel(x, y)) + " against " +
                       std::to_string(b.pixel(x, y));
    return {};
}

// ---- Whole scenes ----

struct Edicao {
    double camX = 1500, camY = 1500, camZ = 1500;
    std::function<void(TCena&)> muda;  // after the defaults, before drawing
};

TCena Cena(const Edicao& e) {
    TCena cena;
    IniciaCena(cena);
    InicializaControle(cena.RedeControle);
    cena.PosCamera[1] = e.camX, cena.PosCamera[2] = e.camY, cena.PosCamera[3] = e.camZ;
    cena.CorFrente = RGB(0, 0, 255);
    cena.CorFundo = RGB(192, 192, 192);
    if (e.muda) e.muda(cena);
    ObservadorMudo mudo;
    CalculaPerspectiva(cena, cena.PosCamera, cena.PontoVisao, mudo);
    return cena;
}

// The "Camera" command's drawing, in its painter's order; a failing step stops it, as in
// the program, keeping what was drawn.
void Camera(TCena& cena, Canvas& tela, TTamanho visao) {
    try {
        LimpaVisao(tela, visao);
        Eixos(tela, visao, cena.MatrizFinal, FonteEixos());
        if (cena.PosCamera[2] > 0) DesenharSuperficie(cena, tela, visao);
        SuperBezier(cena, tela, visao);
        ProjetaControle(cena, cena.RedeControle);
        DesenhaControle(tela, visao, cena, cena.RedeProjetada);
        if (!(cena.PosCamera[2] > 0)) DesenharSuperficie(cena, tela, visao);
    } catch (const EErro&) {
    }
}

// Start-up: no clear, a black floor, the markers under the mesh; then the axes again over
// it all, their letters on the markers' red brush.
void Inicio(TCena& cena, Canvas& tela, TTamanho visao) {
    const TCor fundo = cena.CorFundo;
    cena.CorFundo = 0;
    tela.DefineCorPincel(RGB(255, 255, 255));
    Eixos(tela, visao, cena.MatrizFinal, FonteEixos());
    DesenharSuperficie(cena, tela, visao);
    cena.CorFundo = fundo;
    ProjetaControle(cena, cena.RedeControle);
    DesenhaControle(tela, visao, cena, cena.RedeProjetada);
    SuperBezier(cena, tela, visao);
    Eixos(tela, visao, cena.MatrizFinal, FonteEixos());
}

struct Caso {
    const char* nome;
    TTamanho visao;
    Edicao edicao;
    std::function<void(TCena&, Canvas&, TTamanho)> desenha = Camera;
};

void Seleciona(TCena& c, int i, int j) {
    c.Selecionado = true;
    c.SelI = i;
    c.SelJ = j;
}

const Caso Casos[] = {
    {"padrao", {708, 400}, {}},
    {"inicio", {708, 400}, {}, Inicio},
    {"camera movida", {708, 400}, {1000, 500, 2000, {}}},
    {"camera perto", {708, 400}, {150, 120, 90, {}}},
    {"y negativo", {708, 400}, {800, -600, 1200, {}}},
    {"y zero", {708, 400}, {-1000, 0, 2500, {}}},
    {"selecao", {708, 400}, {1500, 1500, 1500, [](TCena& c) { Seleciona(c, 2, 3); }}},
    {"selecao de canto", {708, 400}, {-700, 900, 300, [](TCena& c) { Seleciona(c, 4, 4); }}},
    {"coordenada enorme",
     {708, 400},
     {1500, 1500, 1500,
      [](TCena& c) {
          c.RedeControle(2, 2) = {1e15, 50, -3e14};
          c.RedeControle(3, 1) = {-4e17, 1e16, 2e17};
      }}},
    {"perto do limite de 64 bits",
     {708, 400},
     {1000, 500, 2000,
      [](TCena& c) {
          c.RedeControle(1, 4) = {2e18, -3e18, 1e18};
      }}},
    {"piso atras da camera", {708, 400}, {100, 30, -100, {}}},
    {"cores",
     {708, 400},
     {1200, 700, -300,
      [](TCena& c) {
          c.CorFrente = RGB(12, 200, 77);
          c.CorFundo = RGB(250, 1, 130) | CorRelativa;
      }}},
    {"perspectiva total",
     {708, 400},
     {1000, 500, 2000, [](TCena& c) { c.PerspectivaTotal = true; }}},
    {"perspectiva total, camera perto",
     {708, 400},
     {150, 120, 90, [](TCena& c) { c.PerspectivaTotal = true; }}},
    {"visao impar", {707, 401}, {1500, 1500, 1500, {}}},
    {"visao pequena: letras recortadas", {90, 60}, {300, 200, 250, {}}},
    {"visao pequena do inicio", {71, 33}, {}, Inicio},
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class RedesenhoIdentico : public ::testing::TestWithParam<Caso> {};

TEST_P(RedesenhoIdentico, CadaPixelComoOOraculo) {
    const Caso& caso = GetParam();
    CanvasRaster tela(caso.visao.Largura, caso.visao.Altura);
    CanvasOraculo oraculo(caso.visao.Largura, caso.visao.Altura);
    TCena a = Cena(caso.edicao), b = Cena(caso.edicao);
    // Twice on the same canvas: the second redraw uses what the first one kept.
    for (int vez = 1; vez <= 2; ++vez) {
        caso.desenha(a, tela, caso.visao);
        caso.desenha(b, oraculo, caso.visao);
        ASSERT_EQ(Diferenca(tela.Imagem(), oraculo.imagem), "") << "redraw " << vez;
    }
}

INSTANTIATE_TEST_SUITE_P(Cenas, RedesenhoIdentico, ::testing::ValuesIn(Casos),
                         [](const auto& info) {
                             std::string n;
                             for (const char* p = info.param.nome; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// ---- Random primitives ----

class Primitivas : public ::testing::Test {
  protected:
    std::mt19937_64 sorte{20261216};

    std::int64_t Entre(std::int64_t a, std::int64_t b) {
        return std::uniform_int_distribution<std::int64_t>(a, b)(sorte);
    }
    // Mostly near the image, sometimes far away, sometimes at the 64-bit ends.
    std::int64_t Coordenada(int limite) {
        switch (Entre(0, 9)) {
            case 0:
                return Entre(std::numeric_limits<std::int64_t>::min(),
                             std::numeric_limits<std::int64_t>::max());
            case 1:
                return Entre(-1'000'000'000'000, 1'000'000'000'000);
            case 2:
                return Entre(0, 1) ? std::numeric_limits<std::int64_t>::max() - Entre(0, 3)
                                   : std::numeric_limits<std::int64_t>::min() + Entre(0, 3);
            default:
                return Entre(-20, limite + 20);
        }
    }
    // Now and then a grey, whose rows are filled byte by byte.
    TCor Cor() {
        if (Entre(0, 4) == 0) {
            const auto g = static_cast<unsigned char>(Entre(0, 255));
            return RGB(g, g, g);
        }
        return static_cast<TCor>(Entre(0, 0xFFFFFF));
    }

    // One random call on both canvases.
    void Uma(CanvasRaster& t, CanvasOraculo& o) {
        const int w = t.Imagem().width(), h = t.Imagem().height();
        const auto ambos = [&](auto f) {
            f(static_cast<Canvas&>(t));
            f(static_cast<Canvas&>(o));
        };
        const TCor caneta = Cor(), pincel = Cor();
        ambos([&](Canvas& c) {
            c.DefineCorCaneta(caneta);
            c.DefineCorPincel(pincel);
        });
        switch (Entre(0, 5)) {
            case 0: {
                const auto x0 = Coordenada(w), y0 = Coordenada(h), x1 = Coordenada(w),
                           y1 = Coordenada(h);
                ambos([&](Canvas& c) {
                    c.MoveTo(x0, y0);
                    c.LineTo(x1, y1);
                });
                break;
            }
            case 1: {
                const auto x1 = Coordenada(w), y1 = Coordenada(h), x2 = Coordenada(w),
                           y2 = Coordenada(h);
                ambos([&](Canvas& c) { c.Rectangle(x1, y1, x2, y2); });
                break;
            }
            case 2: {
                // small boxes of a few sizes, anywhere, as the markers are
                const auto x = Entre(-8, w + 4), y = Entre(-8, h + 4);
                const auto lw = Entre(1, 7), lh = Entre(1, 7);
                ambos([&](Canvas& c) { c.Ellipse(x, y, x + lw, y + lh); });
                break;
            }
            case 3: {
                const auto x1 = Entre(-30, w + 30), y1 = Entre(-30, h + 30);
                const auto x2 = Entre(-30, w + 30), y2 = Entre(-30, h + 30);
                ambos([&](Canvas& c) { c.Ellipse(x1, y1, x2, y2); });
                break;
            }
            case 4: {
                // the clear step, mostly white as the program does, sometimes another colour
                const TCor fundo = Entre(0, 2) ? RGB(255, 255, 255) : Cor();
                ambos([&](Canvas& c) {
                    c.DefineCorPincel(fundo);
                    LimpaVisao(c, {w, h});
                });
                break;
            }
            default: {
                static const char* const textos[] = {"X", "Y", "Z", "W", "XYZ", "g"};
                const std::string texto = textos[Entre(0, 5)];
                const auto x = Entre(-20, w + 5), y = Entre(-20, h + 5);
                TFonte f = FonteEixos();
                if (Entre(0, 3) == 0)
                    f = {"DejaVu Sans", static_cast<int>(Entre(8, 20)), false, Cor()};
                ambos([&](Canvas& c) {
                    c.DefineFonte(f);
                    c.TextOut(x, y, texto);
                });
                break;
            }
        }
    }
};

TEST_F(Primitivas, AoAcasoComoOOraculo) {
    for (const TTamanho t : {TTamanho{96, 64}, TTamanho{31, 17}}) {
        CanvasRaster tela(t.Largura, t.Altura);
        CanvasOraculo oraculo(t.Largura, t.Altura);
        for (int k = 0; k < 1500; ++k) {
            Uma(tela, oraculo);
            ASSERT_EQ(Diferenca(tela.Imagem(), oraculo.imagem), "") << "call " << k;
        }
    }
}

// Every pixel that changed lies in the part the canvas reports, and Repaint hands that part
// on and starts afresh.
TEST_F(Primitivas, ParteAlteradaCobreCadaPixelMudado) {
    CanvasRaster tela(96, 64);
    CanvasOraculo oraculo(96, 64);
    QRegion repintada;
    int repinturas = 0;
    tela.DefineRepinturaParcial([&](const QRegion& r) {
        repintada = r;
        ++repinturas;
    });
    for (int k = 0; k < 1500; ++k) {
        const QImage antes = tela.Imagem().copy();
        Uma(tela, oraculo);
        const QRegion alterada = k % 2 ? tela.TomaAlterada() : (tela.Repaint(), repintada);
        EXPECT_TRUE(alterada.isEmpty() || tela.Imagem().rect().contains(alterada.boundingRect()))
            << k;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 96; ++x)
                if (antes.pixel(x, y) != tela.Imagem().pixel(x, y)) {
                    ASSERT_TRUE(alterada.contains(QPoint(x, y)))
                        << "call " << k << " at " << x << "," << y;
                }
    }
    EXPECT_EQ(repinturas, 750);
    tela.Repaint();
    EXPECT_TRUE(repintada.isEmpty());
}

// The clear step refills only what was drawn since the last clear of the same colour, and
// reports just that; a clear of another colour covers the whole image. Nothing drawn,
// nothing reported.
TEST(ParteAlterada, LimpaVisaoSoOQueFoiDesenhado) {
    CanvasRaster tela(708, 400);
    std::vector<QRegion> partes;
    tela.DefineRepinturaParcial([&](const QRegion& r) { partes.push_back(r); });
    LimpaVisao(tela, {708, 400});
    tela.Repaint();
    tela.DefineCorCaneta(RGB(0, 0, 255));
    tela.MoveTo(100, 50);
    tela.LineTo(120, 60);
    tela.Repaint();
    LimpaVisao(tela, {708, 400});
    tela.Repaint();
    tela.DefineCorPincel(RGB(1, 2, 3));
    tela.Rectangle(-1, -1, 709, 401);
    tela.Repaint();
    ASSERT_EQ(partes.size(), 4u);
    EXPECT_TRUE(partes[0].isEmpty());
    EXPECT_EQ(partes[1], QRegion(100, 50, 20, 11));  // last pixel (119, 60)
    EXPECT_EQ(partes[2], partes[1]);
    for (int y = 0; y < 400; ++y) EXPECT_EQ(tela.Imagem().pixel(110, y), qRgb(1, 2, 3)) << y;
    EXPECT_EQ(partes[3], QRegion(0, 0, 708, 400));
    // The plain callback is still called at every Repaint.
    int vezes = 0;
    tela.DefineRepintura([&] { ++vezes; });
    tela.Repaint();
    EXPECT_EQ(vezes, 1);
}

// Two small drawings far apart: the clear refills and reports each band's own box, not the
// box around both.
TEST(ParteAlterada, LimpaVisaoPorFaixas) {
    CanvasRaster tela(708, 400);
    std::vector<QRegion> partes;
    tela.DefineRepinturaParcial([&](const QRegion& r) { partes.push_back(r); });
    tela.DefineCorCaneta(RGB(0, 0, 255));
    tela.MoveTo(10, 20);
    tela.LineTo(40, 25);
    tela.MoveTo(650, 390);
    tela.LineTo(690, 370);
    tela.Repaint();
    LimpaVisao(tela, {708, 400});
    tela.Repaint();
    ASSERT_EQ(partes.size(), 2u);
    EXPECT_EQ(partes[1], partes[0]);
    for (const QPoint p : {QPoint(10, 20), QPoint(39, 25), QPoint(650, 390), QPoint(689, 370)})
        EXPECT_TRUE(partes[1].contains(p)) << p.x() << "," << p.y();
    EXPECT_FALSE(partes[1].contains(QPoint(350, 200)));
    long long area = 0;
    for (const QRect& q : partes[1]) area += static_cast<long long>(q.width()) * q.height();
    EXPECT_LT(area, 1200);  // the two lines' boxes: 31 x 6 and 40 x 21
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 708; ++x)
            ASSERT_EQ(tela.Imagem().pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

// A long slanted line is reported as a few small boxes along it, not its whole bounding box,
// so that a repaint copies little more than the line.
TEST(ParteAlterada, LinhaLongaEmPedacos) {
    CanvasRaster tela(708, 400);
    QRegion r;
    tela.DefineRepinturaParcial([&](const QRegion& p) { r = p; });
    tela.MoveTo(10, 10);
    tela.LineTo(690, 390);
    tela.Repaint();
    EXPECT_TRUE(r.contains(QPoint(10, 10)));
    EXPECT_TRUE(r.contains(QPoint(689, 389)));
    EXPECT_FALSE(r.contains(QPoint(690, 390)));  // the end pixel is left out
    long long area = 0;
    for (const QRect& q : r) area += static_cast<long long>(q.width()) * q.height();
    EXPECT_LT(area, 680LL * 380 / 10);
}

}  // namespace
