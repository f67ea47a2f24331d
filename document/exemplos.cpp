#include "document/exemplos.h"

#include <QtGlobal>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Point (r, c) lies over (250 - 100c, 250 - 100r) as in the start-up net, at the height given.
TDadosCena Rede(std::array<int, 3> camera, const std::function<TPonto(int r, int c)>& ponto) {
    TDadosCena d = CenaPadrao();
    d.Camera = camera;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) d.Rede(r, c) = ponto(r, c);
    return d;
}

double X(int c) {
    return 250.0 - 100 * c;
}
double Z(int r) {
    return 250.0 - 100 * r;
}

std::vector<TExemplo> Monta() {
    std::vector<TExemplo> e;
    e.push_back({QT_TRANSLATE_NOOP("Exemplos", "Rede inicial"), CenaPadrao()});
    // y = x·z / 150: up along one diagonal, down along the other; centred below the floor's
    // level so that its whole height fits the view
    e.push_back({QT_TRANSLATE_NOOP("Exemplos", "Sela"), Rede({2500, 1700, 2200}, [](int r, int c) {
                     return TPonto{X(c), -50 + X(c) * Z(r) / 150, Z(r)};
                 })});
    // the four inner points raised
    e.push_back(
        {QT_TRANSLATE_NOOP("Exemplos", "Calombo"), Rede({1500, 700, 1800}, [](int r, int c) {
             const bool dentro = r > 1 && r < 4 && c > 1 && c < 4;
             return TPonto{X(c), dentro ? 170.0 : 0.0, Z(r)};
         })});
    // up and down across the columns, about the same middle height as the saddle
    e.push_back({QT_TRANSLATE_NOOP("Exemplos", "Onda"), Rede({500, 600, 1600}, [](int r, int c) {
                     const double altura[4] = {0, 200, -100, 100};
                     return TPonto{X(c), -50 + altura[c - 1], Z(r)};
                 })});
    // each row a straight line turned about the z axis, from -45° to 45°
    e.push_back({QT_TRANSLATE_NOOP("Exemplos", "Torção"), Rede({2200, 700, 1200}, [](int r, int c) {
                     const double a = (r - 2.5) * std::numbers::pi / 6;
                     return TPonto{X(c) * std::cos(a), 50 + X(c) * std::sin(a), Z(r)};
                 })});
    return e;
}

}  // namespace

const std::vector<TExemplo>& Exemplos() {
    static const std::vector<TExemplo> exemplos = Monta();
    return exemplos;
}
