// The palette's five ramps and the 32 shades of each hue.
#include "ui/widgets/paleta.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The defaulted equality lets one EXPECT_EQ compare red, green and blue together; the colour's top
// byte is left out and tested on its own.
struct TCanais {
    std::uint32_t r, g, b;
    bool operator==(const TCanais&) const = default;
};

TCanais Canais(TCor c) {
    return {Vermelho(c), Verde(c), Azul(c)};
}

class Paleta : public ::testing::Test {
  protected:
    void SetUp() override { MontaPaleta(p); }
    TPaleta p{};
};

// The cases pin both ends of the ramps 0–31, 32–55, 56–79, 80–95 and 96–127, plus one inner entry:
// red falls from 255 at 32 to 133 at 55, about 5.3 a step, so entry 40 has 255 − 42 = 213.
TEST_F(Paleta, RampasComecamETerminamOndeDevem) {
    const std::tuple<int, TCanais> casos[] = {
        {0, {255, 0, 0}},    {31, {255, 247, 0}},  {32, {255, 255, 0}}, {55, {133, 255, 0}},
        {56, {0, 255, 127}}, {79, {0, 255, 249}},  {80, {0, 255, 255}}, {95, {0, 135, 255}},
        {96, {127, 0, 255}}, {127, {251, 0, 193}}, {40, {213, 255, 0}},
    };
    for (const auto& [i, canais] : casos) {
        EXPECT_EQ(Canais(p[i]), canais) << "entry " << i;
        EXPECT_EQ(p[i] >> 24, 0u) << "entry " << i << " is plain";
    }
}

// Up to column 15 a shade is column/15 of the way from white to the hue: red at 8 has green 255 −
// 136 = 119. Past 16 it is (column − 15)/15 of the way to grey 150, so 17 gives 255 − 14 = 241.
TEST_F(Paleta, TonsConhecidos) {
    const std::tuple<int, int, TCanais> casos[] = {
        {0, 15, {255, 0, 0}},      {0, 16, {255, 0, 0}},      {0, 8, {255, 119, 119}},
        {0, 17, {241, 20, 20}},    {0, 31, {143, 160, 160}},  {40, 29, {154, 157, 140}},
        {100, 1, {248, 238, 254}}, {127, 23, {197, 80, 170}},
    };
    for (const auto& [i, coluna, canais] : casos)
        EXPECT_EQ(Canais(TonalizaCor(p, i, coluna)), canais) << i << ", " << coluna;
}

TEST_F(Paleta, ExtremosEForma) {
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(Canais(TonalizaCor(p, i, 0)), (TCanais{255, 255, 255}));
        EXPECT_EQ(Canais(TonalizaCor(p, i, 30)), (TCanais{150, 150, 150}));
        EXPECT_EQ(TonalizaCor(p, i, 16), p[i]);
        for (int coluna = 0; coluna < 32; ++coluna) {
            const TCor c = TonalizaCor(p, i, coluna);
            EXPECT_EQ(c & 0xFF000000, coluna == 16 ? 0u : CorRelativa) << i << ", " << coluna;
            // Column 31 goes one step past the grey: a channel of 255 ends at 143 and one of 0 at
            // 160, hence the bounds.
            if (coluna == 31) {
                for (std::uint32_t canal : {Vermelho(c), Verde(c), Azul(c)}) {
                    EXPECT_GE(canal, 143u);
                    EXPECT_LE(canal, 160u);
                }
            }
        }
    }
}

// Each channel moves monotonically from the hue toward its target.
TEST_F(Paleta, TonsCaminhamParaOAlvo) {
    for (int i = 0; i < 128; ++i) {
        for (int coluna = 1; coluna < 16; ++coluna) {
            const TCanais a = Canais(TonalizaCor(p, i, coluna - 1));
            const TCanais b = Canais(TonalizaCor(p, i, coluna));
            // Not strict, because a channel that is already 255 in the hue stays put.
            EXPECT_GE(a.r, b.r);
            EXPECT_GE(a.g, b.g);
            EXPECT_GE(a.b, b.b);
        }
    }
}

}  // namespace
