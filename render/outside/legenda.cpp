/*
 * Writes the legend from the top down, one row at a time, with a single running y shared by the
 * small lambdas. Each row draws its stroke or marker first and its label second, because writing
 * the label moves y to the next row. AlturaLegenda counts the same rows separately, so the two
 * must change together.
 */
#include "render/outside/legenda.h"

#include "render/outside/camera_mundo.h"
#include "render/tela.h"

namespace {

void Traco(Canvas& tela, TCor cor, std::int64_t x0, std::int64_t x1, std::int64_t y) {
    tela.DefineCorCaneta(cor);
    tela.MoveTo(x0, y);
    tela.LineTo(x1, y);
}

}  // namespace

int AlturaLegenda(TTamanho visao, bool comRaio, bool comNota) {
    // Seven rows are fixed: axes, sight, volume, plane, camera, floor and mesh. With the ray and
    // the note there are 9, so 6 + 14 · 9 = 132 units go to Escalado, the 6 being the top margin.
    const int linhas = 7 + (comRaio ? 1 : 0) + (comNota ? 1 : 0);
    return static_cast<int>(Escalado(visao, 6 + 14 * linhas));
}

void DesenhaLegenda(Canvas& tela, TTamanho visao, const TLegenda& legenda, bool comRaio,
                    bool comNota, TCor piso, TCor malha) {
    const std::int64_t margem = Escalado(visao, 6), linha = Escalado(visao, 14);
    const std::int64_t traco = Escalado(visao, 18), texto = Escalado(visao, 24);
    const TCor caneta = tela.CorCaneta();
    const int altura = static_cast<int>(Escalado(visao, 11));
    tela.DefineCorPincel(RGB(255, 255, 255));
    tela.DefineFonte({"MS Sans Serif", altura, false, RGB(0, 0, 0)});
    std::int64_t y = margem;
    const auto rotulo = [&](const std::string& t) {
        tela.TextOut(margem + texto, y, t);
        y += linha;
    };
    // Reads y at the moment of the call, hence before rotulo advances it.
    const auto meio = [&] { return y + linha / 2; };
    // the three axes share a line: a third of the stroke each
    const std::int64_t terco = traco / 3;
    Traco(tela, CorEixoU, margem, margem + terco, meio());
    Traco(tela, CorEixoV, margem + terco, margem + 2 * terco, meio());
    // Ends at the full stroke rather than at three thirds, so it takes up what the integer
    // division left over.
    Traco(tela, CorEixoN, margem + 2 * terco, margem + traco, meio());
    rotulo(legenda.Eixos);
    const auto item = [&](TCor cor, const std::string& t) {
        Traco(tela, cor, margem, margem + traco, meio());
        rotulo(t);
    };
    item(CorVisada, legenda.Visada);
    item(CorVolume, legenda.Volume);
    item(CorPlano, legenda.Plano);
    if (comRaio) item(CorRaio, legenda.Raio);
    // the camera's marker as it is drawn: a small square
    const std::int64_t r = Escalado(visao, 3), cx = margem + traco / 2;
    tela.DefineCorPincel(CorCameraMundo);
    tela.DefineCorCaneta(CorCameraMundo);
    // The extra 1 makes up for the exclusive far bounds and keeps the square centred on its row.
    tela.Rectangle(cx - r, meio() - r, cx + r + 1, meio() + r + 1);
    tela.DefineCorPincel(RGB(255, 255, 255));
    rotulo(legenda.Camera);
    item(piso, legenda.Piso);
    item(malha, legenda.Malha);
    if (comNota) {
        // The note has no stroke, so it starts at the margin and carries the ray's colour in its
        // font.
        tela.DefineFonte({"MS Sans Serif", altura, false, CorRaio});
        tela.TextOut(margem, y, legenda.NotaW);
    }
    tela.DefineCorCaneta(caneta);
}
