// The main view's picture on its projection plane, and the selected point's ray to it.
#include "render/outside/imagem_plano.h"

#include <gtest/gtest.h>

#include <cmath>

#include "render/canvas/canvas_raster.h"
#include "render/outside/vista_orbita.h"
#include "render/projecao.h"
#include "render/scene/marcadores.h"
#include "surface/bezier.h"
#include "tests/render/canvas/canvas_gravador.h"
#include "tests/render/cena_teste.h"

namespace {

using Tipo = CanvasGravador::Tipo;
using Chamada = CanvasGravador::Chamada;
constexpr TTamanho Externa{480, 400};

TVetor Vetor(double x, double y, double z) {
    TVetor v;
    v.Dimensao = 4;
    v.Elem = {x, y, z, 1};
    return v;
}

struct TCaso {
    const char* nome;
    double x, y, z;
    TTamanho janela;
};

// The default camera, one near, one far, one below the floor; at the design size, larger and
// zoomed.
const TCaso Casos[] = {
    {"Padrao", 1500, 1500, 1500, {708, 400}},
    {"Perto", 200, 150, 300, {708, 400}},
    {"Longe", 2500, 2500, -1000, {1062, 600, 1.5}},
    {"Abaixo", 1500, -800, 700, {1416, 800, 2, 2}},
};

TCena Cena(const TCaso& c, bool perspectiva) {
    TCena cena = CenaComCamera(c.x, c.y, c.z);
    AvaliaMalha(cena.RedeControle, cena.Malha);
    cena.PerspectivaTotal = perspectiva;
    return cena;
}

long double Distancia(const TPonto& a, const TPonto& b) {
    const long double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// How far q lies from the line through a and b.
long double ForaDaReta(const TPonto& a, const TPonto& b, const TPonto& q) {
    const long double d[3] = {(long double)b.x - a.x, (long double)b.y - a.y,
                              (long double)b.z - a.z};
    const long double e[3] = {(long double)q.x - a.x, (long double)q.y - a.y,
                              (long double)q.z - a.z};
    const long double c[3] = {d[1] * e[2] - d[2] * e[1], d[2] * e[0] - d[0] * e[2],
                              d[0] * e[1] - d[1] * e[0]};
    return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) /
           std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

class NoPlanoDaCamera : public ::testing::TestWithParam<TCaso> {};

// A pixel of the main view carried onto the plane lands on that very pixel when the main camera
// looks at it again, in either placement: the plane is the main view's own.
TEST_P(NoPlanoDaCamera, VoltaAoMesmoPixel) {
    const TCaso& c = GetParam();
    for (bool perspectiva : {false, true}) {
        const TCena cena = Cena(c, perspectiva);
        const TCameraMundo camera = CameraMundo(cena.PosCamera, cena.PontoVisao);
        const int w = c.janela.Largura, h = c.janela.Altura;
        for (const TPixel s : {TPixel{0, 0}, TPixel{w, h}, TPixel{17, h - 3}, TPixel{w / 2, 1}}) {
            const TPonto p = NoPlano(camera, c.janela, double(s.x), double(s.y));
            const TPixel volta = PixelColocado(p, cena.MatrizFinal, c.janela, perspectiva).value();
            EXPECT_EQ(volta.x, s.x) << perspectiva;
            EXPECT_EQ(volta.y, s.y) << perspectiva;
        }
    }
}

// With true perspective the main view's marker of the selected point, carried to the plane,
// lies on the ray from the camera through the point, where the ray meets the plane; taken as
// w = 1 it lies where the point's parallel projector along n meets the plane instead.
TEST_P(NoPlanoDaCamera, MarcadorNoRaioDoPonto) {
    const TCaso& c = GetParam();
    // a pixel is 1/k world units on the plane: rounding moves the marker by half a pixel a side
    const long double folga = 0.75L / c.janela.Escala;
    for (const auto& [i, j] : {std::pair{2, 3}, std::pair{1, 1}, std::pair{4, 2}}) {
        TCena cena = Cena(c, true);
        cena.Selecionado = true;
        cena.SelI = i;
        cena.SelJ = j;
        const TCameraMundo camera = CameraMundo(cena.PosCamera, cena.PontoVisao);
        const TPonto& p = cena.RedeControle(i, j);
        const std::optional<TPonto> m = MarcadorNoPlano(cena, camera, c.janela);
        ASSERT_TRUE(m.has_value());
        EXPECT_LE(ForaDaReta(camera.Posicao, p, *m), folga) << i << j;
        const std::optional<TPonto> q = RaioNoPlano(camera, p);
        ASSERT_TRUE(q.has_value());
        EXPECT_LE(Distancia(*q, *m), folga) << i << j;

        cena.PerspectivaTotal = false;
        const std::optional<TPonto> paralelo = MarcadorNoPlano(cena, camera, c.janela);
        ASSERT_TRUE(paralelo.has_value());
        const TPonto& n = camera.Eixos->N;
        const TPonto alem{p.x + 1000 * n.x, p.y + 1000 * n.y, p.z + 1000 * n.z};
        EXPECT_LE(ForaDaReta(p, alem, *paralelo), folga) << i << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, NoPlanoDaCamera, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(MarcadorNoPlano, SoComSelecaoEEixos) {
    TCena cena = Cena(Casos[0], false);
    const TCameraMundo camera = CameraMundo(cena.PosCamera, cena.PontoVisao);
    EXPECT_FALSE(MarcadorNoPlano(cena, camera, {708, 400}).has_value());
    cena.Selecionado = true;
    cena.SelI = 5;  // no such point
    cena.SelJ = 1;
    EXPECT_FALSE(MarcadorNoPlano(cena, camera, {708, 400}).has_value());
    cena.SelI = 1;
    EXPECT_TRUE(MarcadorNoPlano(cena, camera, {708, 400}).has_value());
    const TCameraMundo semEixos = CameraMundo(Vetor(0, 1500, 0), cena.PontoVisao);
    EXPECT_FALSE(MarcadorNoPlano(cena, semEixos, {708, 400}).has_value());
    // a point behind the camera's plane has no ray to the window
    EXPECT_FALSE(RaioNoPlano(camera, {3000, 3000, 3000}).has_value());
}

// The recorded picture goes onto the window: a line across the whole image runs corner to
// corner of the window, a line leaving the image stops at its edge, the clearing is left out,
// and discs keep their colour as small dots on their place.
TEST(CanvasNoPlano, LevaOQueOPrincipalDesenhou) {
    const TCena cena = Cena(Casos[0], false);
    const TCameraMundo camera = CameraMundo(cena.PosCamera, cena.PontoVisao);
    const TTamanho janela{708, 400};
    const TMatriz f = MatrizOrbita(TOrbita{}, Externa);
    const auto pixel = [&](double x, double y) {
        return PixelColocado(NoPlano(camera, janela, x, y), f, Externa, false).value();
    };
    CanvasRaster fundo(708, 400);
    CanvasGravado principal(fundo, 708, 400);
    LimpaVisao(principal, janela);
    principal.DefineCorCaneta(RGB(0, 0, 255));
    principal.MoveTo(0, 0);
    principal.LineTo(708, 400);
    principal.MoveTo(354, 200);
    principal.LineTo(354 + 2000, 200);  // leaves the image at x = 708
    principal.DefineCorPincel(RGB(255, 0, 0));
    principal.Ellipse(98, 48, 102, 52);

    CanvasGravador g;
    DesenhaImagemNoPlano(g, Externa, f, false, camera, janela, principal);
    EXPECT_TRUE(g.Apenas(Tipo::Rectangle).empty());
    const auto linhas = g.Segmentos();
    ASSERT_EQ(linhas.size(), 2u);
    const TPixel a = pixel(0, 0), b = pixel(708, 400), meio = pixel(354, 200), borda = pixel(708, 200);
    EXPECT_EQ(linhas[0].a, a.x);
    EXPECT_EQ(linhas[0].b, a.y);
    EXPECT_EQ(linhas[0].c, b.x);
    EXPECT_EQ(linhas[0].d, b.y);
    EXPECT_EQ(linhas[0].cor, RGB(0, 0, 255));
    EXPECT_EQ(linhas[1].a, meio.x);
    EXPECT_EQ(linhas[1].c, borda.x);
    EXPECT_EQ(linhas[1].d, borda.y);
    const auto discos = g.Apenas(Tipo::Ellipse);
    ASSERT_EQ(discos.size(), 1u);
    const TPixel d = pixel(100, 50);
    EXPECT_EQ(discos[0].a, d.x - 1);
    EXPECT_EQ(discos[0].c, d.x + 2);
    EXPECT_EQ(discos[0].b, d.y - 1);
    EXPECT_EQ(discos[0].pincel, RGB(255, 0, 0));
}

// In the whole outside view: the selected point's ray from the camera's pixel, and the marker
// on the plane highlighted where the carried marker lands.
TEST(DesenhaVistaExterna, RaioEDestaqueDoSelecionado) {
    TCena cena = Cena(Casos[0], true);
    cena.Selecionado = true;
    cena.SelI = 2;
    cena.SelJ = 3;
    ProjetaControle(cena, cena.RedeControle);
    const TTamanho janela{708, 400};
    const TCameraMundo camera = CameraMundo(cena.PosCamera, cena.PontoVisao);
    CanvasRaster fundo(708, 400);
    CanvasGravado principal(fundo, 708, 400);
    const TLegenda legenda{"eixos", "visada", "volume", "plano", "raio", "nota"};
    const TOrbita o = Enquadra(TOrbita{}, cena, camera, janela, Externa);
    CanvasGravador g;
    DesenhaVistaExterna(g, Externa, o, cena, camera, janela, {&principal, &legenda});
    const TMatriz f = MatrizOrbita(o, Externa);
    const TPixel c = PixelColocado(camera.Posicao, f, Externa, true).value();
    bool raio = false;
    for (const Chamada& s : g.Segmentos())
        raio |= s.cor == CorRaio && s.a == c.x && s.b == c.y;
    EXPECT_TRUE(raio);
    const TPixel m =
        PixelColocado(MarcadorNoPlano(cena, camera, janela).value(), f, Externa, true).value();
    bool destaque = false;
    for (const Chamada& e : g.Apenas(Tipo::Ellipse))
        destaque |= e.pincel == CorDestaque && (e.a + e.c) / 2 == m.x && (e.b + e.d) / 2 == m.y;
    EXPECT_TRUE(destaque);
    // the legend names the ray, and, in true perspective, has no note
    std::vector<std::string> textos;
    for (const Chamada& t : g.Apenas(Tipo::TextOut)) textos.push_back(t.texto);
    EXPECT_NE(std::find(textos.begin(), textos.end(), "raio"), textos.end());
    EXPECT_EQ(std::find(textos.begin(), textos.end(), "nota"), textos.end());
    cena.PerspectivaTotal = false;
    CanvasGravador sem;
    DesenhaVistaExterna(sem, Externa, o, cena, camera, janela, {&principal, &legenda});
    bool nota = false;
    for (const Chamada& t : sem.Apenas(Tipo::TextOut)) nota |= t.texto == "nota";
    EXPECT_TRUE(nota);
}

}  // namespace

// A panned main view: its pixels carried onto the plane still land on themselves, so the
// picture on the plane and its window move with the pan.
TEST(NoPlano, ComDeslocamentoVoltaAoMesmoPixel) {
    for (const TCaso& c : Casos)
        for (const TPixel d : {TPixel{37, -20}, TPixel{-400, 250}}) {
            TTamanho janela = c.janela;
            janela.Dx = d.x;
            janela.Dy = d.y;
            const TCena cena = Cena(c, false);
            const TCameraMundo camera = CameraMundo(cena.PosCamera, cena.PontoVisao);
            for (const TPixel s : {TPixel{0, 0}, TPixel{janela.Largura, 5}, TPixel{17, 40}}) {
                const TPonto p = NoPlano(camera, janela, double(s.x), double(s.y));
                const TPixel volta = PixelColocado(p, cena.MatrizFinal, janela, false).value();
                EXPECT_EQ(volta.x, s.x) << c.nome;
                EXPECT_EQ(volta.y, s.y) << c.nome;
            }
        }
}
