#include "render/arrasto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "geometry/observador_mudo.h"
#include "render/projecao.h"

namespace {

constexpr TTamanho Projeto{708, 400};

TCena Cena(double x, double y, double z, bool perspectiva) {
    TCena c;
    IniciaCena(c);
    TVetor camera = c.PosCamera;
    camera[1] = x;
    camera[2] = y;
    camera[3] = z;
    TObservadorMudo mudo;
    CalculaPerspectiva(c, camera, c.PontoVisao, mudo);
    c.PerspectivaTotal = perspectiva;
    return c;
}

const double Cameras[][3] = {
    {1500, 1500, 1500}, {1500, 100, 1500}, {800, -600, 1200}, {-1000, 300, 2500}};
const TPonto Pontos[] = {{50, 50, -50}, {150, 50, 150}, {-120, 300, 10}};
const TPixel Alvos[] = {{354, 200}, {10, 390}, {700, 3}, {200, 120}};

}  // namespace

// The marker lands on the target pixel, and the point moved in the plane through it parallel
// to the view plane, in both placements.
TEST(PontoArrastado, MarcadorNoPixelEMovimentoOrtogonalAN) {
    for (const bool perspectiva : {false, true})
        for (const auto& c : Cameras) {
            const TCena cena = Cena(c[0], c[1], c[2], perspectiva);
            for (const TPonto& p0 : Pontos)
                for (const TPixel& alvo : Alvos) {
                    const std::optional<TPonto> p = PontoArrastado(cena, p0, alvo, Projeto, false);
                    ASSERT_TRUE(p);
                    const std::optional<TPixel> s =
                        PixelColocado(*p, cena.MatrizFinal, Projeto, perspectiva);
                    ASSERT_TRUE(s);
                    EXPECT_EQ(s->x, alvo.x);
                    EXPECT_EQ(s->y, alvo.y);
                    const TVetor& n = cena.VetorNUnitario;
                    const double d =
                        (p->x - p0.x) * n[1] + (p->y - p0.y) * n[2] + (p->z - p0.z) * n[3];
                    EXPECT_NEAR(d, 0, 1e-9);
                }
        }
}

// Along y only: x and z bit for bit, and no other height puts the marker nearer the target.
TEST(PontoArrastado, SoEmYOMaisPerto) {
    for (const bool perspectiva : {false, true})
        for (const auto& c : Cameras) {
            const TCena cena = Cena(c[0], c[1], c[2], perspectiva);
            const TPonto p0{50, 50, -50};
            const TPixel alvo{330, 60};
            const std::optional<TPonto> p = PontoArrastado(cena, p0, alvo, Projeto, true);
            ASSERT_TRUE(p);
            EXPECT_EQ(std::memcmp(&p->x, &p0.x, sizeof p0.x), 0);
            EXPECT_EQ(std::memcmp(&p->z, &p0.z, sizeof p0.z), 0);
            const auto distancia = [&](double y) {
                const TPixel s =
                    *PixelColocado({p0.x, y, p0.z}, cena.MatrizFinal, Projeto, perspectiva);
                return std::hypot(double(s.x - alvo.x), double(s.y - alvo.y));
            };
            // within a pixel's rounding of the best
            for (const double dy : {-5.0, -1.0, 1.0, 5.0})
                EXPECT_LE(distancia(p->y), distancia(p->y + dy) + 1.5);
        }
}

// In perspective the vertical line through a point ends at its vanishing point: beyond it no
// height has a marker there, and the point has nowhere to go.
TEST(PontoArrastado, AlemDoPontoDeFugaNaoHaLugar) {
    const TCena cena = Cena(1500, 1500, 1500, true);
    const TPonto p0{50, 50, -50};
    EXPECT_FALSE(PontoArrastado(cena, p0, {354, 200 + 100000}, Projeto, true));
    EXPECT_TRUE(PontoArrastado(cena, p0, {354, 200 + 100}, Projeto, true));
}
