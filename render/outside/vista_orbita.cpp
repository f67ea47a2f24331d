#include "render/outside/vista_orbita.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "geometry/erros.h"
#include "geometry/observador_mudo.h"
#include "render/aids/construcao_desenho.h"
#include "render/aids/rede_controle.h"
#include "render/scene/eixos.h"
#include "render/scene/grade.h"
#include "render/scene/marcadores.h"
#include "render/scene/piso.h"
#include "render/tela.h"

namespace {

constexpr double Radianos(double graus) {
    return graus * std::numbers::pi / 180;
}

// Runs one part of the picture; a part that fails is left out and the others still drawn.
bool Parte(const std::function<void()>& desenha) {
    try {
        desenha();
        return true;
    } catch (const EErro&) {
        return false;
    }
}

}  // namespace

TOrbita Gira(TOrbita o, double azimute, double elevacao) {
    o.Azimute = std::fmod(o.Azimute + azimute, 360.0);
    if (o.Azimute < 0) o.Azimute += 360;
    o.Elevacao = std::clamp(o.Elevacao + elevacao, -ElevacaoMaxima, ElevacaoMaxima);
    return o;
}

TOrbita Aproxima(TOrbita o, double fator) {
    o.Distancia = std::clamp(o.Distancia * fator, DistanciaMinima, DistanciaMaxima);
    return o;
}

TVetor PosicaoOrbita(const TOrbita& o) {
    const double az = Radianos(o.Azimute), el = Radianos(o.Elevacao);
    TVetor p;
    p.Dimensao = 4;
    p.Elem = {o.Distancia * std::cos(el) * std::sin(az), o.Distancia * std::sin(el),
              o.Distancia * std::cos(el) * std::cos(az), 1};
    return p;
}

TMatriz MatrizOrbita(const TOrbita& o, TTamanho visao) {
    TCena propria;
    IniciaCena(propria);
    TVetor origem;
    origem.Dimensao = 4;
    origem.Elem = {0, 0, 0, 1};
    TObservadorMudo mudo;
    CalculaPerspectiva(propria, PosicaoOrbita(o), origem, mudo);
    const double meiaVista = std::max(1, std::min(visao.Largura, visao.Altura)) / 2.0;
    TMatriz escala = MatrizIdentidade();
    escala(1, 1) = escala(2, 2) = meiaVista / (0.25 * o.Distancia);
    TMatriz final;
    MultMatrizes(escala, propria.MatrizFinal, final);
    return final;
}

bool DesenhaVistaExterna(Canvas& tela, TTamanho visao, const TOrbita& orbita, const TCena& cena,
                         const TCameraMundo& camera, TTamanho janela) {
    LimpaVisao(tela, visao);
    const TMatriz final = MatrizOrbita(orbita, visao);
    const bool persp = cena.PerspectivaTotal;
    bool tudo = Parte([&] { Eixos(tela, visao, final, FonteEixos(), persp); });
    const auto piso = [&] {
        return Parte([&] { DesenhaPiso(tela, visao, final, cena.CorFundo); });
    };
    const auto superficie = [&] {
        const bool rede = Parte([&] { DesenhaRedeSeVisivel(tela, visao, cena, final); });
        const bool malha =
            Parte([&] { DesenhaGrid(tela, visao, cena.Malha, final, cena.CorFrente, persp); });
        const bool marcadores = Parte([&] {
            const TRede rede = ProjetaRede(cena.RedeControle, final, persp);
            DesenhaControle(tela, visao, rede, {cena.Selecionado, cena.SelI, cena.SelJ},
                            cena.CorFrente);
            DesenhaRotulosSeVisiveis(tela, visao, cena, rede);
        });
        const bool construcao =
            Parte([&] { DesenhaConstrucaoSeVisivel(tela, visao, cena, final); });
        return rede && malha && marcadores && construcao;
    };
    if (orbita.Elevacao > 0) {
        tudo = piso() && tudo;
        tudo = superficie() && tudo;
    } else {
        tudo = superficie() && tudo;
        tudo = piso() && tudo;
    }
    return Parte([&] { DesenhaCameraMundo(tela, visao, final, persp, camera, janela); }) && tudo;
}
