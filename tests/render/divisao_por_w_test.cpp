// Single points divided by w: the markers' projection and drawing, the axes and the mesh.
#include <gtest/gtest.h>

#include <cmath>

#include "render/projecao.h"
#include "render/scene/eixos.h"
#include "render/scene/grade.h"
#include "render/scene/marcadores.h"
#include "surface/bezier.h"
#include "tests/render/canvas/canvas_gravador.h"
#include "tests/render/cena_teste.h"

namespace {

using Tipo = CanvasGravador::Tipo;
constexpr TTamanho Projeto{708, 400};

TCena CenaComCamera(double x, double y, double z, bool perspectiva) {
    TCena cena = ::CenaComCamera(x, y, z);
    cena.PerspectivaTotal = perspectiva;
    return cena;
}

}  // namespace

// With the flag the net goes through all four rows and is divided; without it, as always.
TEST(ProjetaControlePerspectiva, DivididoOuComoSempre) {
    for (bool perspectiva : {false, true}) {
        TCena cena = CenaComCamera(1000, 500, 2000, perspectiva);
        ProjetaControle(cena, cena.RedeControle);
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j) {
                const TPonto& p = cena.RedeControle(i, j);
                const TVetor esperado =
                    perspectiva ? ProjetaPontoDividido(p.x, p.y, p.z, cena.MatrizFinal).value()
                                : ProjetaPonto(p.x, p.y, p.z, cena.MatrizFinal);
                EXPECT_EQ(cena.RedeProjetada(i, j).x, esperado[1]) << i << j;
                EXPECT_EQ(cena.RedeProjetada(i, j).y, esperado[2]) << i << j;
                EXPECT_EQ(cena.RedeProjetada(i, j).z, esperado[3]) << i << j;
            }
    }
}

// A camera among the control points: the points on or behind its plane have no place, get
// no marker, and a selection on one of them draws no black disc.
TEST(ProjetaControlePerspectiva, AtrasDaCameraSemMarcador) {
    // camera on the z axis at 100: its plane is z = 100, the row with z = 150 lies behind it
    TCena cena = CenaComCamera(0, 0, 100, true);
    ProjetaControle(cena, cena.RedeControle);
    int semLugar = 0;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const bool atras = cena.RedeControle(i, j).z >= 100;
            EXPECT_EQ(TemLugar(cena.RedeProjetada(i, j)), !atras) << i << j;
            semLugar += atras;
        }
    ASSERT_EQ(semLugar, 4);
    cena.Selecionado = true;
    cena.SelI = 1;  // row 1 has z = 150
    cena.SelJ = 2;
    CanvasGravador g;
    DesenhaControle(g, Projeto, cena, cena.RedeProjetada);
    const auto elipses = g.Apenas(Tipo::Ellipse);
    ASSERT_EQ(elipses.size(), 12u);
    for (const auto& e : elipses) EXPECT_EQ(e.pincel, RGB(255, 0, 0));
    EXPECT_EQ(g.caneta, cena.CorFrente);
    // nothing without a place reaches the screen mapping, which would have refused NaN
    EXPECT_FALSE(PontoTelaSeCabe(SemLugar().x, SemLugar().y, Projeto).has_value());
}

// The Z axis end lies behind a camera at (0, 0, 50): no Z line, no Z letter; X and Y divided.
TEST(EixosPerspectiva, EixoAtrasDaCameraFicaDeFora) {
    const TCena cena = CenaComCamera(0, 0, 50, true);
    CanvasGravador g;
    Eixos(g, Projeto, cena.MatrizFinal, FonteEixos(), true);
    const auto textos = g.Apenas(Tipo::TextOut);
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0].texto, "X");
    EXPECT_EQ(textos[1].texto, "Y");
    const auto linhas = g.Segmentos();
    ASSERT_EQ(linhas.size(), 2u);
    // u = (1, 0, 0), v = (0, 1, 0), d = 50: (100, 0, 0) is at w = 1, pixel (454, 200)
    EXPECT_EQ(linhas[0].a, 454);
    EXPECT_EQ(linhas[0].b, 200);
    EXPECT_EQ(linhas[0].c, 354);
    EXPECT_EQ(linhas[0].d, 200);
    EXPECT_EQ(textos[0].a, 456);
    EXPECT_EQ(g.caneta, 0u);  // restored
    // without division all three are drawn, the Z end on top of the origin
    CanvasGravador p;
    Eixos(p, Projeto, cena.MatrizFinal, FonteEixos());
    EXPECT_EQ(p.Apenas(Tipo::TextOut).size(), 3u);
}

// Mesh segments with an end on or behind the camera plane are left out, the rest divided.
TEST(DesenhaGridPerspectiva, SegmentosSemLugarFicamDeFora) {
    TCena cena = CenaComCamera(0, 60, 40, true);
    AvaliaMalha(cena.RedeControle, cena.Malha);
    CanvasGravador g;
    DesenhaGrid(g, Projeto, cena.Malha, cena.MatrizFinal, RGB(0, 0, 255), true);
    const auto colocado = [&](const TPonto& p) {
        return PixelColocado(p, cena.MatrizFinal, Projeto, true);
    };
    std::vector<std::pair<TPixel, TPixel>> esperados;
    const auto segmento = [&](const TPonto& a, const TPonto& b) {
        const auto pa = colocado(a), pb = colocado(b);
        if (pa && pb) esperados.push_back({*pa, *pb});
    };
    for (int i = 0; i <= 15; ++i)
        for (int j = 0; j <= 14; ++j) segmento(cena.Malha[i][j], cena.Malha[i][j + 1]);
    for (int i = 0; i <= 14; ++i)
        for (int j = 0; j <= 15; ++j) segmento(cena.Malha[i][j], cena.Malha[i + 1][j]);
    ASSERT_GT(esperados.size(), 0u);
    ASSERT_LT(esperados.size(), 480u);
    const auto linhas = g.Segmentos();
    ASSERT_EQ(linhas.size(), esperados.size());
    EXPECT_EQ(g.Apenas(Tipo::LineTo).size(), esperados.size());
    for (std::size_t k = 0; k < linhas.size(); ++k) {
        const auto& [a, b] = esperados[k];
        EXPECT_EQ(linhas[k].a, a.x) << k;
        EXPECT_EQ(linhas[k].b, a.y) << k;
        EXPECT_EQ(linhas[k].c, b.x) << k;
        EXPECT_EQ(linhas[k].d, b.y) << k;
    }
}
