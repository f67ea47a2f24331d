#include "render/outside/vista_orbita.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "geometry/erros.h"
#include "geometry/observador_mudo.h"
#include "render/aids/construcao_desenho.h"
#include "render/aids/rede_controle.h"
#include "render/outside/geometria_externa.h"
#include "render/outside/imagem_plano.h"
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

TVetor Vetor(const TPonto& p) {
    TVetor v;
    v.Dimensao = 4;
    v.Elem = {p.x, p.y, p.z, 1};
    return v;
}

// Share of the view's half sides a framing fills: the rest is room for the letters.
constexpr double Preenche = 0.82;
// Points this far out are left out of a framing: they could not be shown with the rest.
bool Perto(const TPonto& p) {
    constexpr double longeDemais = 1e7;
    return std::fabs(p.x) < longeDemais && std::fabs(p.y) < longeDemais &&
           std::fabs(p.z) < longeDemais;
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
    const TPonto direcao{std::cos(el) * std::sin(az), std::sin(el), std::cos(el) * std::cos(az)};
    return Vetor(Mais(o.Alvo, std::max(o.Distancia, o.Profundidade), direcao));
}

double EscalaOrbita(const TOrbita& o, TTamanho visao) {
    // in the view's own units: the screen mapping multiplies by its scale
    const double meiaVista = std::max(1, std::min(visao.Largura, visao.Altura)) / 2.0;
    return meiaVista / (0.25 * o.Distancia) / visao.Escala;
}

TMatriz MatrizOrbita(const TOrbita& o, TTamanho visao) {
    TCena propria;
    IniciaCena(propria);
    TObservadorMudo mudo;
    CalculaPerspectiva(propria, PosicaoOrbita(o), Vetor(o.Alvo), mudo);
    TMatriz escala = MatrizIdentidade();
    escala(1, 1) = escala(2, 2) = EscalaOrbita(o, visao);
    TMatriz final;
    MultMatrizes(escala, propria.MatrizFinal, final);
    return final;
}

double ComprimentoSetas(const TOrbita& o) {
    // 0.07 of the distance: 0.28 of half the shorter side on the screen
    return 0.07 * o.Distancia;
}

std::vector<TPonto> PontosDaCena(const TCena& cena, const TCameraMundo& camera, TTamanho janela,
                                 double comprimentoSetas) {
    std::vector<TPonto> p{camera.Posicao, camera.PontoVisao};
    if (camera.Eixos) {
        for (const TPonto& d : {camera.Eixos->U, camera.Eixos->V, camera.Eixos->N})
            p.push_back(Mais(camera.Posicao, comprimentoSetas, d));
        for (const TPonto& c : CantosJanela(camera, janela)) p.push_back(c);
    }
    // the world axes and the floor frame
    for (const TPonto& c : {TPonto{100, 0, 0}, TPonto{0, 100, 0}, TPonto{0, 0, 100},
                            TPonto{0, 0, 0}, TPonto{300, 0, 0}, TPonto{0, 0, 300},
                            TPonto{300, 0, 300}})
        p.push_back(c);
    for (const auto& linha : cena.Malha) p.insert(p.end(), linha.begin(), linha.end());
    for (const auto& linha : cena.RedeControle.P) p.insert(p.end(), linha.begin(), linha.end());
    return p;
}

TOrbita Enquadra(TOrbita o, std::span<const TPonto> pontos, TTamanho visao, int reservaTopo,
                 bool perspectiva) {
    // the orbit's own axes, wherever its target
    TOrbita naOrigem = o;
    naOrigem.Alvo = {};
    const TCameraMundo eixos = CameraMundo(PosicaoOrbita(naOrigem), Vetor({}));
    if (!eixos.Eixos) return o;
    const TPonto &u = eixos.Eixos->U, &v = eixos.Eixos->V, &n = eixos.Eixos->N;
    // the middle of the points' box along those axes, and the farthest point from it
    double menor[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, maior[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const TPonto& p : pontos) {
        if (!Perto(p)) continue;
        const double c[3] = {Escalar(u, p), Escalar(v, p), Escalar(n, p)};
        for (int k = 0; k < 3; ++k) {
            menor[k] = std::min(menor[k], c[k]);
            maior[k] = std::max(maior[k], c[k]);
        }
    }
    if (!(menor[0] <= maior[0])) return o;
    TPonto centro{};
    centro = Mais(centro, (menor[0] + maior[0]) / 2, u);
    centro = Mais(centro, (menor[1] + maior[1]) / 2, v);
    centro = Mais(centro, (menor[2] + maior[2]) / 2, n);
    double raio = 1;
    for (const TPonto& p : pontos)
        if (Perto(p)) raio = std::max(raio, std::hypot(p.x - centro.x, p.y - centro.y, p.z - centro.z));
    // far enough from everything, seen from any side, for the parts drawn in perspective
    o.Profundidade = std::min(3 * raio, DistanciaMaxima);
    o.Distancia = o.Profundidade;
    o.Alvo = centro;

    // Where the points land about the target, in world units at its depth: straight along n,
    // or divided by w in perspective, where the target then moves to their middle again and
    // the scale follows, a few times over.
    const int largura = std::max(1, visao.Largura);
    const int altura = std::max(std::max(1, visao.Altura) / 2, visao.Altura - reservaTopo);
    const double meiaVista = std::max(1, std::min(visao.Largura, visao.Altura)) / 2.0;
    for (int passo = 0; passo < (perspectiva ? 4 : 1); ++passo) {
        const double camera = std::max(o.Distancia, o.Profundidade);
        double a0 = HUGE_VAL, a1 = -HUGE_VAL, b0 = HUGE_VAL, b1 = -HUGE_VAL;
        for (const TPonto& p : pontos) {
            if (!Perto(p)) continue;
            const TPonto q = Menos(p, o.Alvo);
            const double frente = camera - Escalar(n, q);
            if (perspectiva && !(frente > 0.1 * camera)) continue;
            const double f = perspectiva ? camera / frente : 1;
            const double a = f * Escalar(u, q), b = f * Escalar(v, q);
            a0 = std::min(a0, a);
            a1 = std::max(a1, a);
            b0 = std::min(b0, b);
            b1 = std::max(b1, b);
        }
        if (!(a0 <= a1)) break;
        const double meiaU = std::max((a1 - a0) / 2, 1.0), meiaV = std::max((b1 - b0) / 2, 1.0);
        const double escala = Preenche * std::min(largura / 2.0 / meiaU, altura / 2.0 / meiaV);
        o.Distancia = std::clamp(4 * meiaVista / escala, DistanciaMinima, DistanciaMaxima);
        o.Alvo = Mais(Mais(o.Alvo, (a0 + a1) / 2, u), (b0 + b1) / 2, v);
    }
    // the picture's middle lowered by half the room kept at the top
    o.Alvo = Mais(o.Alvo, reservaTopo / 2.0 / (EscalaOrbita(o, visao) * visao.Escala), v);
    return o;
}

TOrbita Enquadra(TOrbita o, const TCena& cena, const TCameraMundo& camera, TTamanho janela,
                 TTamanho visao, int reservaTopo) {
    // the arrows' length follows the distance: a few passes settle both, from a first one
    // without arrows, so that the result does not hang on the framing before
    const bool persp = cena.PerspectivaTotal;
    o = Enquadra(o, PontosDaCena(cena, camera, janela, 0), visao, reservaTopo, persp);
    for (int passo = 0; passo < 3; ++passo)
        o = Enquadra(o, PontosDaCena(cena, camera, janela, ComprimentoSetas(o)), visao,
                     reservaTopo, persp);
    return o;
}

bool DesenhaVistaExterna(Canvas& tela, TTamanho visao, const TOrbita& orbita, const TCena& cena,
                         const TCameraMundo& camera, TTamanho janela,
                         const TExtrasExterna& extras) {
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
            // small dots, so that the mesh shows between them
            DesenhaControle(tela, visao, rede, {cena.Selecionado, cena.SelI, cena.SelJ},
                            cena.CorFrente, 1, 1);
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
    tudo = Parte([&] { DesenhaVolumeVisao(tela, visao, final, persp, camera, janela); }) && tudo;
    if (extras.Imagem)
        tudo = Parte([&] {
                   DesenhaImagemNoPlano(tela, visao, final, persp, camera, janela, *extras.Imagem);
               }) &&
               tudo;
    tudo = Parte([&] {
               DesenhaRaioSelecionado(tela, visao, final, persp, cena, camera, janela);
           }) &&
           tudo;
    tudo = Parte([&] {
               DesenhaVisada(tela, visao, final, persp, camera);
               DesenhaEixosCamera(tela, visao, final, persp, camera, ComprimentoSetas(orbita),
                                  janela);
               DesenhaPosicaoCamera(tela, visao, final, persp, camera.Posicao);
               if (extras.Legenda)
                   DesenhaCoordenadasCamera(tela, visao, final, persp, camera,
                                            ComprimentoSetas(orbita), janela);
           }) &&
           tudo;
    if (extras.Legenda)
        DesenhaLegenda(tela, visao, *extras.Legenda, TemRaio(cena, camera), !cena.PerspectivaTotal,
                       cena.CorFundo, cena.CorFrente);
    return tudo;
}
