// The outside view's framing and the letters of the camera's arrows.
#include "render/outside/vista_orbita.h"

#include <gtest/gtest.h>

#include <QRect>
#include <cmath>

#include "render/canvas/canvas_raster.h"
#include "render/canvas/fonte_qt.h"
#include "render/projecao.h"
#include "render/tela.h"
#include "surface/bezier.h"
#include "tests/render/canvas/canvas_gravador.h"
#include "tests/render/cena_teste.h"

namespace {

using Tipo = CanvasGravador::Tipo;
using Chamada = CanvasGravador::Chamada;
constexpr TTamanho Janela{708, 400};

TCena Cena(double x, double y, double z) {
    TCena cena = CenaComCamera(x, y, z);
    AvaliaMalha(cena.RedeControle, cena.Malha);
    return cena;
}

struct TCaso {
    const char* nome;
    double x, y, z;
    double azimute, elevacao;
    TTamanho visao;
};

const TCaso Casos[] = {
    {"Padrao", 1500, 1500, 1500, 95, 20, {440, 500}},
    {"Perto", 200, 150, 300, 95, 20, {440, 500}},
    {"Longe", 2500, 2500, 2500, 30, 10, {600, 300}},
    {"Abaixo", 1500, -1000, 700, 200, -30, {480, 400}},
    {"DeCima", -1000, 800, -1000, 0, 80, {300, 600}},
};

class Enquadramento : public ::testing::TestWithParam<TCaso> {};

// Everything a framing must show lands inside the view, below the room kept for the legend,
// and spans most of its width or height, in either placement; the orbit keeps its angles.
TEST_P(Enquadramento, TudoDentroEOcupaAVista) {
    const TCaso& c = GetParam();
    for (bool perspectiva : {false, true}) {
        TCena cena = Cena(c.x, c.y, c.z);
        cena.PerspectivaTotal = perspectiva;
        const TCameraMundo camera = CameraMundo(cena.PosCamera, cena.PontoVisao);
        TOrbita o;
        o.Azimute = c.azimute;
        o.Elevacao = c.elevacao;
        const int topo = 60;
        const TOrbita e = Enquadra(o, cena, camera, Janela, c.visao, topo);
        EXPECT_EQ(e.Azimute, c.azimute);
        EXPECT_EQ(e.Elevacao, c.elevacao);
        const TMatriz f = MatrizOrbita(e, c.visao);
        std::int64_t x0 = INT64_MAX, x1 = INT64_MIN, y0 = INT64_MAX, y1 = INT64_MIN;
        for (const TPonto& p : PontosDaCena(cena, camera, Janela, ComprimentoSetas(e))) {
            // the camera stays outside the framed scene: every point has a place
            const std::optional<TPixel> s = PixelColocado(p, f, c.visao, perspectiva);
            ASSERT_TRUE(s.has_value()) << perspectiva;
            EXPECT_GE(s->x, 0) << perspectiva;
            EXPECT_LT(s->x, c.visao.Largura) << perspectiva;
            EXPECT_GE(s->y, topo) << perspectiva;
            EXPECT_LT(s->y, c.visao.Altura) << perspectiva;
            x0 = std::min(x0, s->x);
            x1 = std::max(x1, s->x);
            y0 = std::min(y0, s->y);
            y1 = std::max(y1, s->y);
        }
        const bool largo = double(x1 - x0) >= 0.75 * c.visao.Largura;
        const bool alto = double(y1 - y0) >= 0.75 * (c.visao.Altura - topo);
        EXPECT_TRUE(largo || alto) << x1 - x0 << " × " << y1 - y0 << ' ' << perspectiva;
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, Enquadramento, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

// A point too far out to show with the rest leaves the framing alone.
TEST(Enquadramento, PontoLongeDemaisFicaDeFora) {
    TCena cena = Cena(1500, 1500, 1500);
    const TCameraMundo camera = CameraMundo(cena.PosCamera, cena.PontoVisao);
    const TOrbita antes = Enquadra(TOrbita{}, cena, camera, Janela, {440, 500});
    cena.Malha[3][4].x = 1e300;
    const TOrbita depois = Enquadra(TOrbita{}, cena, camera, Janela, {440, 500});
    EXPECT_NEAR(depois.Distancia, antes.Distancia, 1e-6 * antes.Distancia);
}

class Rotulos : public ::testing::TestWithParam<TCaso> {};

// Each letter's box, as the raster canvas fills it, holds none of its arrow's pixels: the
// arrows are drawn alone on a white image and every pixel under a box must stay white.
TEST_P(Rotulos, LetrasForaDasSetas) {
    const TCaso& c = GetParam();
    const TCena cena = Cena(c.x, c.y, c.z);
    const TCameraMundo camera = CameraMundo(cena.PosCamera, cena.PontoVisao);
    for (double giro : {0.0, 90.0, 180.0, 270.0}) {
        TOrbita o;
        o.Azimute = c.azimute;
        o.Elevacao = c.elevacao;
        o = Enquadra(Gira(o, giro, 0), cena, camera, Janela, c.visao);
        const TMatriz f = MatrizOrbita(o, c.visao);
        CanvasGravador g;
        DesenhaEixosCamera(g, c.visao, f, false, camera, ComprimentoSetas(o), Janela);
        const TCor cores[] = {CorEixoU, CorEixoV, CorEixoN};
        const char* letras[] = {"u", "v", "n"};
        // each letter with the font set before it
        std::vector<std::pair<Chamada, TFonte>> textos;
        TFonte fonte;
        for (const Chamada& ch : g.chamadas) {
            if (ch.tipo == Tipo::Fonte) fonte = ch.fonte;
            if (ch.tipo == Tipo::TextOut) textos.push_back({ch, fonte});
        }
        ASSERT_EQ(textos.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            CanvasRaster seta(c.visao.Largura, c.visao.Altura);
            LimpaVisao(seta, c.visao);
            for (const Chamada& s : g.Segmentos())
                if (s.cor == cores[k]) {
                    seta.DefineCorCaneta(s.cor);
                    seta.MoveTo(s.a, s.b);
                    seta.LineTo(s.c, s.d);
                }
            const Chamada& t = textos[k].first;
            ASSERT_EQ(t.texto, letras[k]);
            const QRect caixa =
                MedeTexto(FonteQt(textos[k].second), QString::fromStdString(t.texto), nullptr)
                    .Caixa.translated(int(t.a), int(t.b));
            const QRect dentro = caixa & seta.Imagem().rect();
            for (int y = dentro.top(); y <= dentro.bottom(); ++y)
                for (int x = dentro.left(); x <= dentro.right(); ++x)
                    ASSERT_EQ(seta.Imagem().pixel(x, y), qRgb(255, 255, 255))
                        << letras[k] << " at " << x << ',' << y << " turned " << giro;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, Rotulos, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

// The arrows' length follows the framing: the same share of the view near or far.
TEST(Setas, CrescemComADistancia) {
    TOrbita o;
    const TTamanho t{440, 500};
    for (double d : {500.0, 8000.0, 60000.0}) {
        o.Distancia = d;
        EXPECT_NEAR(ComprimentoSetas(o) * EscalaOrbita(o, t), 0.28 * 220, 1e-9) << d;
    }
}

}  // namespace
