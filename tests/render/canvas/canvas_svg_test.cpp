// The SVG canvas draws what the raster draws, the recording canvas draws the same picture
// again, and the "Camera" sequence is the one redraw both the window and the export use.

#include "render/canvas/canvas_svg.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <limits>
#include <memory>
#include <set>

#include "geometry/erros.h"
#include "render/canvas/canvas_gravado.h"
#include "render/canvas/canvas_raster.h"
#include "render/scene/desenho_cena.h"
#include "render/scene/eixos.h"
#include "render/scene/grade.h"
#include "render/scene/marcadores.h"
#include "render/scene/piso.h"
#include "render/tela.h"
#include "surface/bezier.h"
#include "tests/render/canvas/canvas_gravador.h"
#include "tests/render/observador_mudo.h"

namespace {

constexpr TTamanho Projeto{708, 400};
constexpr auto Max64 = std::numeric_limits<std::int64_t>::max();

QImage Renderiza(const QByteArray& svg, bool suave) {
    QSvgRenderer r(svg);
    EXPECT_TRUE(r.isValid());
    QImage img(r.defaultSize(), QImage::Format_RGB32);
    img.fill(Qt::black);  // the SVG's own background must cover it
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, suave);
    r.render(&p);
    return img;
}

// A scene as the program leaves it after start-up, on any canvas.
void Cena(Canvas& tela, TCena& cena, int x, int y, int z) {
    IniciaCena(cena);
    cena.CorFrente = RGB(0, 0, 255);
    cena.CorFundo = RGB(192, 192, 192);
    InicializaControle(cena.RedeControle);
    cena.PosCamera.Elem = {double(x), double(y), double(z), 1};
    ObservadorMudo mudo;
    DesenhaCamera(cena, tela, Projeto, mudo);
}

int Diferentes(const QImage& a, const QImage& b, QRect fora = {}) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!fora.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

struct Elementos {
    int caminhos = 0, retangulos = 0, elipses = 0, textos = 0;
    QStringList letras;
};

Elementos Conta(const QByteArray& svg) {
    Elementos e;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString n = xml.name().toString();
        if (n == "path") ++e.caminhos;
        if (n == "rect") ++e.retangulos;
        if (n == "ellipse") ++e.elipses;
        if (n == "text") {
            ++e.textos;
            e.letras << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return e;
}

}  // namespace

// Lines, boxes and discs without text: rendered without smoothing, the vectors set the
// raster's pixels exactly, since every edge lies on a pixel boundary or a pixel centre line.
TEST(CanvasSvg, FormasCaemNosPixelsDoRaster) {
    CanvasRaster raster(Projeto.Largura, Projeto.Altura);
    CanvasSvg svg(Projeto.Largura, Projeto.Altura);
    for (Canvas* t : {static_cast<Canvas*>(&raster), static_cast<Canvas*>(&svg)}) {
        t->DefineCorCaneta(RGB(255, 0, 0));
        t->DefineCorPincel(RGB(0, 255, 0));
        t->Rectangle(10, 10, 60, 40);
        t->Rectangle(100, 100, 101, 130);  // no inside: all outline
        t->DefineCorCaneta(RGB(0, 0, 255));
        t->MoveTo(5, 200);
        t->LineTo(300, 200);  // horizontal, end pixel left out
        t->MoveTo(400, 10);
        t->LineTo(400, 390);  // vertical
        t->MoveTo(-Max64, 300);
        t->LineTo(Max64, 300);  // far beyond both sides
    }
    const QImage a = raster.Imagem(), b = Renderiza(svg.Documento(), false);
    EXPECT_EQ(Diferentes(a, b), 0);
    EXPECT_EQ(b.pixel(299, 200), qRgb(0, 0, 255));
    EXPECT_EQ(b.pixel(300, 200), qRgb(255, 255, 255));
}

// Wide lines across the axes land on the raster's pixels too, and the recording canvas gives
// the width to the canvas it draws on again.
TEST(CanvasSvg, LinhasLargasCaemNosPixelsDoRaster) {
    for (int w : {2, 3}) {
        CanvasRaster raster(Projeto.Largura, Projeto.Altura), mudo(Projeto.Largura, Projeto.Altura);
        CanvasGravado gravado(mudo, Projeto.Largura, Projeto.Altura);
        gravado.DefineLarguraLinha(w);
        raster.DefineLarguraLinha(w);
        for (Canvas* t : {static_cast<Canvas*>(&raster), static_cast<Canvas*>(&gravado)}) {
            t->DefineCorCaneta(RGB(0, 0, 255));
            t->MoveTo(5, 200);
            t->LineTo(300, 200);
            t->MoveTo(400, 390);
            t->LineTo(400, 10);
            t->MoveTo(-Max64, 0);
            t->LineTo(Max64, 0);  // half of it above the image
            t->DefineCorCaneta(RGB(255, 0, 0));
            t->DefineCorPincel(RGB(255, 0, 0));
            t->Ellipse(100, 100, 108, 108);  // outlines stay 1 pixel wide
        }
        CanvasSvg svg(Projeto.Largura, Projeto.Altura);
        gravado.Reproduz(svg);
        const QByteArray doc = svg.Documento();
        EXPECT_TRUE(doc.contains(QStringLiteral("stroke-width=\"%1\"").arg(w).toUtf8())) << w;
        const QImage b = Renderiza(doc, false);
        EXPECT_EQ(Diferentes(raster.Imagem(), b, QRect(99, 99, 10, 10)), 0) << w;
        EXPECT_EQ(Diferentes(raster.Imagem(), mudo.Imagem()), 0) << w;
        EXPECT_EQ(b.pixel(104, 104), qRgb(255, 0, 0));
    }
}

// The pixels with ink: the raster's set pixels, or the renderer's pixels clearly off white.
using Tintas = std::vector<std::vector<bool>>;
Tintas Tinta(const QImage& img, int limiar) {
    Tintas r(img.height(), std::vector<bool>(img.width()));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            r[y][x] = 765 - qRed(c) - qGreen(c) - qBlue(c) > limiar;
        }
    return r;
}

// Inked pixels of a with no inked pixel of b within one pixel.
int Sozinhos(const Tintas& a, const Tintas& b) {
    const int h = static_cast<int>(a.size()), w = static_cast<int>(a[0].size());
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!a[y][x]) continue;
            bool perto = false;
            for (int dy = -1; dy <= 1 && !perto; ++dy)
                for (int dx = -1; dx <= 1 && !perto; ++dx)
                    perto =
                        y + dy >= 0 && y + dy < h && x + dx >= 0 && x + dx < w && b[y + dy][x + dx];
            n += !perto;
        }
    return n;
}

// Slanted lines, discs and letters are shaded by the renderer, not by our rules: the check
// is that each picture's ink lies within a pixel of the other's, and that the vectors carry
// the colours the drawers set. The tolerance is the letters' ink, drawn by another engine.
TEST(CanvasSvg, CenaInteiraComoORaster) {
    for (const auto& [x, y, z] : {std::tuple{1500, 1500, 1500}, std::tuple{800, -300, 1200}}) {
        CanvasRaster raster(Projeto.Largura, Projeto.Altura);
        CanvasSvg svg(Projeto.Largura, Projeto.Altura);
        TCena c1, c2;
        Cena(raster, c1, x, y, z);
        Cena(svg, c2, x, y, z);
        const Tintas a = Tinta(raster.Imagem(), 0);
        const Tintas b = Tinta(Renderiza(svg.Documento(), true), 90);
        EXPECT_LT(Sozinhos(a, b), 40) << x << "," << y << "," << z;
        EXPECT_LT(Sozinhos(b, a), 40) << x << "," << y << "," << z;
        const QByteArray doc = svg.Documento();
        const Elementos e = Conta(doc);
        EXPECT_EQ(e.elipses, 16);
        EXPECT_EQ(e.letras, (QStringList{"X", "Y", "Z"}));
        for (const char* cor : {"stroke=\"#0000ff\"", "stroke=\"#c0c0c0\"", "stroke=\"#008000\"",
                                "fill=\"#ff0000\"", "fill=\"#000080\""})
            EXPECT_TRUE(doc.contains(cor)) << cor;
    }
}

TEST(CanvasSvg, TextoEscapadoEPosicaoAvanca) {
    CanvasSvg svg(100, 50);
    CanvasRaster raster(100, 50);
    raster.DefineFonte(FonteEixos());
    raster.TextOut(5, 5, "a<b&\"c\"");
    const std::int64_t fim = raster.Posicao().x;
    ASSERT_GT(fim, 20);
    raster.LineTo(fim, 45);
    svg.DefineFonte(FonteEixos());
    svg.TextOut(5, 5, "a<b&\"c\"");
    svg.LineTo(fim, 45);
    const Elementos e = Conta(svg.Documento());
    EXPECT_EQ(e.letras, QStringList{"a<b&\"c\""});
    // the line starts where the text ended, in both
    const QImage b = Renderiza(svg.Documento(), true);
    ASSERT_EQ(b.size(), QSize(100, 50));
    EXPECT_EQ(Diferentes(raster.Imagem(), b, QRect(0, 0, 100, 25)), 0);
}

TEST(CanvasSvg, ForaDaImagemNadaEscrito) {
    CanvasSvg svg(Projeto.Largura, Projeto.Altura);
    svg.DefineFonte(FonteEixos());
    svg.Ellipse(-Max64, -Max64, -Max64 + 4, -Max64 + 4);
    svg.TextOut(Max64 - 3, 10, "X");
    svg.MoveTo(-Max64, -Max64);
    svg.LineTo(-Max64 + 10, Max64);
    svg.Rectangle(Max64 - 5, 0, Max64, 10);
    const Elementos e = Conta(svg.Documento());
    EXPECT_EQ(e.caminhos + e.elipses + e.textos, 0);
    EXPECT_EQ(e.retangulos, 1);  // the white background only
}

// Two recordings compare equal only where every kept call, colour, font and text is the
// same: a picture that differs anywhere differs as calls.
TEST(CanvasGravado, MesmasChamadasSoComOMesmoDesenho) {
    const auto desenho = [](Canvas& c, TCor caneta, TCor fonte, std::int64_t x,
                            const std::string& texto) {
        c.Rectangle(-1, -1, Projeto.Largura + 1, Projeto.Altura + 1);
        c.DefineCorCaneta(caneta);
        c.MoveTo(10, 10);
        c.LineTo(x, 40);
        c.DefineFonte({"Arial", 12, false, fonte});
        c.TextOut(5, 5, texto);
    };
    const auto grava = [&](TCor caneta, TCor fonte, std::int64_t x, const std::string& texto,
                           int largura = 1) {
        auto vazio = std::make_unique<CanvasVazio>();
        auto g = std::make_unique<CanvasGravado>(*vazio, Projeto.Largura, Projeto.Altura);
        g->DefineLarguraLinha(largura);
        desenho(*g, caneta, fonte, x, texto);
        return std::make_pair(std::move(vazio), std::move(g));
    };
    const auto base = grava(RGB(255, 0, 0), 0, 50, "x");
    EXPECT_TRUE(base.second->MesmasChamadas(*grava(RGB(255, 0, 0), 0, 50, "x").second));
    struct Caso {
        const char* nome;
        TCor caneta, fonte;
        std::int64_t x;
        const char* texto;
        int largura;
    };
    for (const Caso& c :
         {Caso{"pen", RGB(0, 0, 255), 0, 50, "x", 1},
          Caso{"font colour", RGB(255, 0, 0), RGB(0, 0, 255), 50, "x", 1},
          Caso{"point", RGB(255, 0, 0), 0, 51, "x", 1}, Caso{"text", RGB(255, 0, 0), 0, 50, "y", 1},
          Caso{"line width", RGB(255, 0, 0), 0, 50, "x", 2}})
        EXPECT_FALSE(
            base.second->MesmasChamadas(*grava(c.caneta, c.fonte, c.x, c.texto, c.largura).second))
            << c.nome;
    // drawn on nothing, the pen's colour is still what the picture set
    CanvasVazio vazio;
    vazio.DefineCorCaneta(RGB(1, 2, 3));
    EXPECT_EQ(vazio.CorCaneta(), RGB(1, 2, 3));
}

// What the recording canvas kept draws the same picture again, pixel for pixel, also after
// a clear has dropped everything before it.
TEST(CanvasGravado, ReproduzAMesmaImagem) {
    CanvasRaster raster(Projeto.Largura, Projeto.Altura);
    CanvasGravado gravado(raster, Projeto.Largura, Projeto.Altura);
    TCena cena;
    IniciaCena(cena);
    gravado.DefineCorPincel(RGB(255, 255, 255));
    ObservadorMudo mudo;
    CalculaPerspectiva(cena, cena.PosCamera, cena.PontoVisao, mudo);
    Eixos(gravado, Projeto, cena.MatrizFinal, FonteEixos());
    cena.CorFrente = RGB(0, 0, 255);
    DesenharSuperficie(cena, gravado, Projeto);
    cena.CorFundo = RGB(192, 192, 192);
    InicializaControle(cena.RedeControle);
    ProjetaControle(cena, cena.RedeControle);
    DesenhaControle(gravado, Projeto, cena, cena.RedeProjetada);
    SuperBezier(cena, gravado, Projeto);

    const auto confere = [&] {
        CanvasRaster copia(Projeto.Largura, Projeto.Altura);
        gravado.Reproduz(copia);
        EXPECT_EQ(copia.Imagem(), raster.Imagem());
    };
    confere();  // the start-up picture, never cleared
    const std::size_t inicio = gravado.Chamadas();

    cena.PosCamera.Elem = {-400, 900, 300, 1};
    DesenhaCamera(cena, gravado, Projeto, mudo);
    cena.Selecionado = true;
    cena.SelI = 2;
    cena.SelJ = 3;
    DesenhaControle(gravado, Projeto, cena, cena.RedeProjetada);
    // a text left the position at its end before the clear: a line from there after it
    gravado.TextOut(600, 380, "fim");
    LimpaVisao(gravado, Projeto);
    gravado.LineTo(0, 0);
    confere();
    EXPECT_LT(gravado.Chamadas(), 20u);
    EXPECT_GT(inicio, 1000u);
}

// The redraw of "Camera": the steps in painter's order by the camera's height.
TEST(DesenhaCamera, OrdemDosPassos) {
    for (const double y : {1.0, 0.0, -1.0}) {
        TCena a, b;
        for (TCena* c : {&a, &b}) {
            IniciaCena(*c);
            InicializaControle(c->RedeControle);
            c->CorFrente = RGB(0, 0, 255);
            c->CorFundo = RGB(192, 192, 192);
            c->PosCamera.Elem = {700, y, 900, 1};
            c->PontoVisao.Elem = {5, 6, 7, 1};
        }
        CanvasGravador ga, gb;
        ObservadorMudo mudo;
        DesenhaCamera(a, ga, Projeto, mudo);
        // the same steps one by one
        b.PontoVisao.Elem = {0, 0, 0, 1};
        CalculaPerspectiva(b, b.PosCamera, b.PontoVisao, mudo);
        LimpaVisao(gb, Projeto);
        Eixos(gb, Projeto, b.MatrizFinal, FonteEixos());
        if (y > 0) DesenharSuperficie(b, gb, Projeto);
        SuperBezier(b, gb, Projeto);
        ProjetaControle(b, b.RedeControle);
        DesenhaControle(gb, Projeto, b, b.RedeProjetada);
        if (y <= 0) DesenharSuperficie(b, gb, Projeto);
        ASSERT_EQ(ga.chamadas.size(), gb.chamadas.size()) << y;
        for (std::size_t k = 0; k < ga.chamadas.size(); ++k) {
            EXPECT_EQ(ga.chamadas[k].tipo, gb.chamadas[k].tipo) << k;
            EXPECT_EQ(ga.chamadas[k].a, gb.chamadas[k].a) << k;
            EXPECT_EQ(ga.chamadas[k].cor, gb.chamadas[k].cor) << k;
        }
        EXPECT_EQ(a.PontoVisao.Elem, (std::array<double, 4>{0, 0, 0, 1}));
    }
}

TEST(DesenhaCamera, FalhaNaoDesenhaNada) {
    TCena c;
    IniciaCena(c);
    c.PosCamera.Elem = {0, 0, 0, 1};
    CanvasGravador g;
    ObservadorMudo mudo;
    EXPECT_THROW(DesenhaCamera(c, g, Projeto, mudo), EErro);
    EXPECT_TRUE(g.chamadas.empty());
}
