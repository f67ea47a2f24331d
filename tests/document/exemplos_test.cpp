#include "document/exemplos.h"

#include <gtest/gtest.h>

#include "document/exporta_imagem.h"
#include "geometry/observador_mudo.h"
#include "render/projecao.h"
#include "render/scene/desenho_cena.h"
#include "tests/render/canvas/canvas_gravador.h"

namespace {

constexpr TTamanho Projeto{708, 400};
// a marker's disc reaches this far beyond its point
constexpr std::int64_t Margem = 3;

bool Dentro(TPixel p) {
    return p.x >= Margem && p.y >= Margem && p.x < Projeto.Largura - Margem &&
           p.y < Projeto.Altura - Margem;
}

}  // namespace

// Each example, drawn by "Camera" from its own camera in the designed view, has every mesh
// point and every marker inside the view.
TEST(Exemplos, SuperficieInteiraNaVista) {
    for (const TExemplo& e : Exemplos()) {
        TCena cena;
        IniciaCena(cena);
        AplicaDados(e.Dados, cena);
        CanvasGravador tela;
        TObservadorMudo mudo;
        DesenhaCamera(cena, tela, Projeto, mudo);
        for (const auto& linha : cena.Malha)
            for (const TPonto& p : linha) {
                const TPixel s = PixelDoPonto(p, cena.MatrizFinal, Projeto);
                EXPECT_TRUE(Dentro(s)) << e.Nome << ": mesh point at " << s.x << ", " << s.y;
            }
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j) {
                const TPonto& p = cena.RedeProjetada(i, j);
                const TPixel s = PontoTela(p.x, p.y, Projeto);
                EXPECT_TRUE(Dentro(s))
                    << e.Nome << ": marker [" << i << "," << j << "] at " << s.x << ", " << s.y;
            }
    }
}
