#include "render/tela.h"

#include <algorithm>
#include <cmath>

#include "geometry/erros.h"
#include "render/canvas/inteiro.h"

namespace {

bool CabeEm64Bits(long double r) {
    return r >= -0x1p63L && r < 0x1p63L;
}

// Nearest integer to k·x, ties to even; outside the 64-bit range it is an invalid operation.
// At k = 1 the product is x itself, rounded as a double.
std::optional<std::int64_t> ArredondaSeCabe(double x, double k) {
    if (k == 1) {
        const double r = std::nearbyint(x);
        if (!CabeEm64Bits(r)) return std::nullopt;
        return static_cast<std::int64_t>(r);
    }
    const long double r = std::nearbyint(static_cast<long double>(k) * x);
    if (!CabeEm64Bits(r)) return std::nullopt;
    return static_cast<std::int64_t>(r);
}

std::int64_t Arredonda(double x, double k) {
    const std::optional<std::int64_t> r = ArredondaSeCabe(x, k);
    if (!r) throw EErro(MsgOperacaoInvalida);
    return *r;
}

TPixel Coloca(std::int64_t rx, std::int64_t ry, TTamanho visao) {
    return {SomaSatura(SomaSatura(rx, visao.Largura / 2), visao.Dx),
            SomaSatura(SubtraiSatura(visao.Altura / 2, ry), visao.Dy)};
}

}  // namespace

TPixel PontoTela(double px, double py, TTamanho visao) {
    const std::int64_t rx = Arredonda(px, visao.Escala);
    const std::int64_t ry = Arredonda(py, visao.Escala);
    return Coloca(rx, ry, visao);
}

std::optional<TPixel> PontoTelaSeCabe(double px, double py, TTamanho visao) {
    const std::optional<std::int64_t> rx = ArredondaSeCabe(px, visao.Escala);
    const std::optional<std::int64_t> ry = ArredondaSeCabe(py, visao.Escala);
    if (!rx || !ry) return std::nullopt;
    return Coloca(*rx, *ry, visao);
}

TProjetado PontoProjetado(int sx, int sy, TTamanho visao) {
    // at k = 1 exactly the pixel's offset from the centre
    return {static_cast<double>(std::int64_t{sx} - visao.Largura / 2 - visao.Dx) / visao.Escala,
            static_cast<double>(std::int64_t{visao.Altura / 2} + visao.Dy - sy) / visao.Escala};
}

void LimpaVisao(Canvas& tela, TTamanho visao) {
    tela.DefineCorPincel(RGB(255, 255, 255));
    tela.Rectangle(-1, -1, std::int64_t{visao.Largura} + 1, std::int64_t{visao.Altura} + 1);
}

std::int64_t Escalado(TTamanho visao, double n) {
    return Arredonda(n, visao.Escala);
}

int LarguraLinha(TTamanho visao) {
    const long double k = std::nearbyint(static_cast<long double>(visao.Escala));
    // a scale is a zoom of a few hundred per cent on a screen of a few device pixels per pixel
    return static_cast<int>(std::clamp<long double>(k, 1, 64));
}

TPixel PixelDoPonteiro(double x, double y, TTamanho visao) {
    const auto imagem = [&](double v) {
        const long double d = std::floor(static_cast<long double>(v) * visao.Razao);
        return static_cast<std::int64_t>(std::clamp<long double>(d, -0x1p62L, 0x1p62L));
    };
    return {imagem(x), imagem(y)};
}

TPixel PixelDoControle(TPixel imagem, TTamanho visao) {
    if (visao.Razao == 1) return imagem;
    const auto controle = [&](std::int64_t v) {
        const long double c = std::floor((static_cast<long double>(v) + 0.5L) / visao.Razao);
        return static_cast<std::int64_t>(std::clamp<long double>(c, -0x1p62L, 0x1p62L));
    };
    return {controle(imagem.x), controle(imagem.y)};
}
