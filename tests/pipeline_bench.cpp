// Timings of the work behind one "Camera" press: the pipeline, the mesh, and a full redraw.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "geometry/transformacao_visao.h"
#include "observador_mudo.h"
#include "render/canvas_raster.h"
#include "render/eixos.h"
#include "render/grade.h"
#include "render/marcadores.h"
#include "render/piso.h"
#include "render/tela.h"
#include "surface/bezier.h"

namespace {

// Each benchmark builds its own scene here before its timing loop, so this setup is never part of
// the measured time.
TCena CenaPadrao() {
    TCena cena;
    IniciaCena(cena);
    ObservadorMudo mudo;
    // Fills MatrizFinal, which the redraw benchmark uses without computing it again.
    CalculaPerspectiva(cena, cena.PosCamera, cena.PontoVisao, mudo);
    InicializaControle(cena.RedeControle);
    cena.CorFrente = RGB(0, 0, 255);
    cena.CorFundo = RGB(192, 192, 192);
    return cena;
}

void CalculaPipeline(benchmark::State& estado) {
    TCena cena = CenaPadrao();
    ObservadorMudo mudo;
    for (auto _ : estado) {
        CalculaPerspectiva(cena, cena.PosCamera, cena.PontoVisao, mudo);
        // Without this the compiler could drop a result nobody reads, and the loop would time
        // nothing.
        benchmark::DoNotOptimize(cena.MatrizFinal);
    }
}
BENCHMARK(CalculaPipeline);

void AvaliaMalhaPadrao(benchmark::State& estado) {
    TCena cena = CenaPadrao();
    for (auto _ : estado) {
        AvaliaMalha(cena.RedeControle, cena.Malha);
        benchmark::DoNotOptimize(cena.Malha);
    }
}
BENCHMARK(AvaliaMalhaPadrao);

// Clear, axes, floor, mesh and markers into the 708 × 400 view image.
void RedesenhoCompleto(benchmark::State& estado) {
    TCena cena = CenaPadrao();
    const TTamanho visao{708, 400};
    // Created once outside the loop, so allocating the image is not timed and each pass paints
    // over the last.
    CanvasRaster tela(visao.Largura, visao.Altura);
    for (auto _ : estado) {
        LimpaVisao(tela, visao);
        Eixos(tela, visao, cena.MatrizFinal, FonteEixos());
        DesenharSuperficie(cena, tela, visao);
        SuperBezier(cena, tela, visao);
        // Has to come before DesenhaControle, which is handed the projected net rather than the
        // control points.
        ProjetaControle(cena, cena.RedeControle);
        DesenhaControle(tela, visao, cena, cena.RedeProjetada);
    }
}
BENCHMARK(RedesenhoCompleto)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is constructed, so this must be set first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
