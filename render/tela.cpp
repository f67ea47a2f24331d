#include "render/tela.h"

#include <cmath>

#include "geometry/erros.h"
#include "render/inteiro.h"

namespace {

bool CabeEm64Bits(double r) {
    return r >= -0x1p63 && r < 0x1p63;
}

// Nearest integer, ties to even; outside the 64-bit range it is an invalid operation.
std::int64_t Arredonda(double x) {
    const double r = std::nearbyint(x);
    if (!CabeEm64Bits(r)) throw EErro(MsgOperacaoInvalida);
    return static_cast<std::int64_t>(r);
}

}  // namespace

TPixel PontoTela(double px, double py, TTamanho visao) {
    const std::int64_t rx = Arredonda(px);
    const std::int64_t ry = Arredonda(py);
    return {SomaSatura(rx, visao.Largura / 2), SubtraiSatura(visao.Altura / 2, ry)};
}

std::optional<TPixel> PontoTelaSeCabe(double px, double py, TTamanho visao) {
    if (!CabeEm64Bits(std::nearbyint(px)) || !CabeEm64Bits(std::nearbyint(py))) return std::nullopt;
    return PontoTela(px, py, visao);
}

TProjetado PontoProjetado(int sx, int sy, TTamanho visao) {
    return {static_cast<double>(std::int64_t{sx} - visao.Largura / 2),
            static_cast<double>(std::int64_t{visao.Altura / 2} - sy)};
}

void LimpaVisao(Canvas& tela, TTamanho visao) {
    tela.DefineCorPincel(RGB(255, 255, 255));
    tela.Rectangle(-1, -1, std::int64_t{visao.Largura} + 1, std::int64_t{visao.Altura} + 1);
}
