// The main camera drawn in the world, and the orbiting outside view that draws it.
#include "render/outside/camera_mundo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/observador_mudo.h"
#include "render/outside/vista_orbita.h"
#include "render/projecao.h"
#include "surface/bezier.h"
#include "tests/render/canvas/canvas_gravador.h"

namespace {

using Tipo = CanvasGravador::Tipo;
using Chamada = CanvasGravador::Chamada;
constexpr TTamanho Janela{708, 400};
constexpr TTamanho Externa{440, 300};

TVetor Vetor(double x, double y, double z) {
    TVetor v;
    v.Dimensao = 4;
    v.Elem = {x, y, z, 1};
    return v;
}

struct V3 {
    long double x, y, z;
};

V3 operator+(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 operator*(long double k, V3 a) {
    return {k * a.x, k * a.y, k * a.z};
}

// The camera's axes in closed form, for a view point at the origin: n along the camera,
// u horizontal, (N_z, 0, -N_x) normalised, and v = n × u.
struct Eixos {
    V3 u, v, n;
};

Eixos EixosEsperados(V3 c) {
    const long double d = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
    const V3 n{c.x / d, c.y / d, c.z / d};
    const long double h = std::sqrt(c.x * c.x + c.z * c.z);
    const V3 u{c.z / h, 0, -c.x / h};
    const V3 v{n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x};
    return {u, v, n};
}

// The pixel of world point p through the matrix f, worked out here at extended precision:
// x and y of f·p, divided by its w in perspective. None behind the camera plane.
std::optional<TPixel> Esperado(const TMatriz& f, V3 p, TTamanho t, bool perspectiva) {
    long double r[4];
    for (int i = 1; i <= 4; ++i)
        r[i - 1] = f(i, 1) * p.x + f(i, 2) * p.y + f(i, 3) * p.z + (long double)f(i, 4);
    long double x = r[0], y = r[1];
    if (perspectiva) {
        if (!(r[3] > 0)) return std::nullopt;
        x /= r[3];
        y /= r[3];
    }
    for (long double c : {x, y})
        EXPECT_GT(std::fabs(c - std::floor(c) - 0.5L), 1e-6L) << "too close to a tie";
    return TPixel{std::llround(x) + t.Largura / 2, t.Altura / 2 - std::llround(y)};
}

TPixel Esperado(const TMatriz& f, V3 p, TTamanho t) {
    return Esperado(f, p, t, false).value();
}

bool Igual(const Chamada& s, TPixel a, TPixel b) {
    return s.a == a.x && s.b == a.y && s.c == b.x && s.d == b.y;
}

std::vector<Chamada> SegmentosDaCor(const CanvasGravador& g, TCor cor) {
    std::vector<Chamada> r;
    for (const Chamada& s : g.Segmentos())
        if (s.cor == cor) r.push_back(s);
    return r;
}

const double Cameras[][3] = {
    {1500, 1500, 1500}, {1000, 500, 2000}, {1500, 0, 0}, {700, 1300, 1900}, {-1000, -800, 300}};

}  // namespace

TEST(CameraMundo, EixosSaoAsLinhasDeR) {
    const TCameraMundo c = CameraMundo(Vetor(1500, 1500, 1500), Vetor(0, 0, 0));
    ASSERT_TRUE(c.Eixos.has_value());
    const double r2 = std::sqrt(0.5), r3 = 1 / std::sqrt(3.0), r6 = 1 / std::sqrt(6.0);
    EXPECT_NEAR(c.Eixos->U.x, r2, 1e-15);
    EXPECT_EQ(c.Eixos->U.y, 0.0);
    EXPECT_NEAR(c.Eixos->U.z, -r2, 1e-15);
    EXPECT_NEAR(c.Eixos->V.x, -r6, 1e-15);
    EXPECT_NEAR(c.Eixos->V.y, 2 * r6, 1e-15);
    EXPECT_NEAR(c.Eixos->N.z, r3, 1e-15);
    EXPECT_EQ(c.Posicao.x, 1500.0);
    EXPECT_EQ(c.PontoVisao.y, 0.0);
}

// Where the main pipeline fails the camera keeps its place and has no axes.
TEST(CameraMundo, SemEixosOndeOPipelineFalha) {
    for (const auto& c : {std::array<double, 3>{0, 0, 0}, {0, 1500, 0}, {0, -700, 0}}) {
        const TCameraMundo m = CameraMundo(Vetor(c[0], c[1], c[2]), Vetor(0, 0, 0));
        EXPECT_FALSE(m.Eixos.has_value()) << c[1];
        EXPECT_EQ(m.Posicao.y, c[1]);
    }
}

// The rectangle is the main view's window: seen through the main camera itself, in either
// placement, its corners fall on the corners of the 708 × 400 view.
TEST(CantosJanela, SaoOsCantosDaVistaPrincipal) {
    const TPixel cantos[] = {{0, 0}, {708, 0}, {708, 400}, {0, 400}};
    for (const auto& c : Cameras) {
        TCena cena;
        IniciaCena(cena);
        TObservadorMudo mudo;
        CalculaPerspectiva(cena, Vetor(c[0], c[1], c[2]), Vetor(0, 0, 0), mudo);
        const TCameraMundo m = CameraMundo(Vetor(c[0], c[1], c[2]), Vetor(0, 0, 0));
        const std::array<TPonto, 4> p = CantosJanela(m, Janela);
        for (int k = 0; k < 4; ++k)
            for (bool perspectiva : {false, true}) {
                const std::optional<TPixel> s =
                    PixelColocado(p[k], cena.MatrizFinal, Janela, perspectiva);
                ASSERT_TRUE(s.has_value());
                EXPECT_EQ(s->x, cantos[k].x) << c[0] << ' ' << c[1] << ' ' << c[2] << ' ' << k;
                EXPECT_EQ(s->y, cantos[k].y) << c[0] << ' ' << c[1] << ' ' << c[2] << ' ' << k;
            }
    }
}

// A larger or zoomed main view: its window in the world is its image over k, so its corners
// still fall on the image's corners.
TEST(CantosJanela, SeguemOTamanhoEAEscala) {
    const TTamanho janelas[] = {{1600, 900, 2, 2}, {1062, 600, 1.5}, {2124, 1200, 3, 1}};
    for (const TTamanho& j : janelas) {
        TCena cena;
        IniciaCena(cena);
        TObservadorMudo mudo;
        CalculaPerspectiva(cena, Vetor(1500, 1500, 1500), Vetor(0, 0, 0), mudo);
        const TCameraMundo m = CameraMundo(Vetor(1500, 1500, 1500), Vetor(0, 0, 0));
        const std::array<TPonto, 4> p = CantosJanela(m, j);
        const TPixel cantos[] = {{0, 0}, {j.Largura, 0}, {j.Largura, j.Altura}, {0, j.Altura}};
        for (int k = 0; k < 4; ++k) {
            const TPixel s =
                PontoTela(ProjetaPonto(p[k].x, p[k].y, p[k].z, cena.MatrizFinal)[1],
                          ProjetaPonto(p[k].x, p[k].y, p[k].z, cena.MatrizFinal)[2], j);
            EXPECT_EQ(s.x, cantos[k].x) << j.Largura << ' ' << k;
            EXPECT_EQ(s.y, cantos[k].y) << j.Largura << ' ' << k;
        }
    }
}

class DesenhoDaCamera : public ::testing::TestWithParam<bool> {};

// The mark on the camera's pixel, the arrows from it along u, v and n, the line of sight to
// the origin and the four lines of the view volume to the window's corners.
TEST_P(DesenhoDaCamera, TudoNoLugarProjetado) {
    const bool perspectiva = GetParam();
    const TMatriz f = MatrizOrbita(TOrbita{}, Externa);
    for (const auto& c : Cameras) {
        const V3 cam{c[0], c[1], c[2]};
        const Eixos e = EixosEsperados(cam);
        CanvasGravador g;
        DesenhaCameraMundo(g, Externa, f, perspectiva,
                           CameraMundo(Vetor(c[0], c[1], c[2]), Vetor(0, 0, 0)), Janela);
        const TPixel pc = Esperado(f, cam, Externa, perspectiva).value();

        const auto retangulos = g.Apenas(Tipo::Rectangle);
        ASSERT_EQ(retangulos.size(), 1u);
        const Chamada& r = retangulos[0];
        EXPECT_EQ(r.a, pc.x - 3);
        EXPECT_EQ(r.b, pc.y - 3);
        EXPECT_EQ(r.c, pc.x + 4);
        EXPECT_EQ(r.d, pc.y + 4);
        EXPECT_EQ(r.cor, CorCameraMundo);
        EXPECT_EQ(r.pincel, CorCameraMundo);
        EXPECT_EQ(g.chamadas.back().tipo, Tipo::Rectangle);  // drawn over everything else

        struct Seta {
            V3 direcao;
            TCor cor;
            const char* rotulo;
        };
        for (const Seta& s :
             {Seta{e.u, CorEixoU, "u"}, Seta{e.v, CorEixoV, "v"}, Seta{e.n, CorEixoN, "n"}}) {
            const TPixel ponta =
                Esperado(f, cam + ComprimentoEixosCamera * s.direcao, Externa, perspectiva).value();
            const auto linhas = SegmentosDaCor(g, s.cor);
            ASSERT_EQ(linhas.size(), 3u) << s.rotulo;  // the shaft and two strokes of the head
            EXPECT_TRUE(Igual(linhas[0], pc, ponta)) << s.rotulo;
            EXPECT_EQ(linhas[1].a, ponta.x);
            EXPECT_EQ(linhas[1].b, ponta.y);
            EXPECT_EQ(linhas[2].a, ponta.x);
            // the letter beyond the tip, within a few letters of it
            bool rotulo = false;
            for (const Chamada& t : g.Apenas(Tipo::TextOut))
                rotulo |= t.texto == s.rotulo && std::abs(t.a - ponta.x) < 40 &&
                          std::abs(t.b - ponta.y) < 40;
            EXPECT_TRUE(rotulo) << s.rotulo;
        }

        const auto visada = SegmentosDaCor(g, CorVisada);
        ASSERT_EQ(visada.size(), 1u);
        EXPECT_TRUE(Igual(visada[0], pc, Esperado(f, {0, 0, 0}, Externa, perspectiva).value()));

        TPixel canto[4];
        const long double a = 354, b = 200;
        const V3 cantos[] = {(-a) * e.u + b * e.v, a * e.u + b * e.v, a * e.u + (-b) * e.v,
                             (-a) * e.u + (-b) * e.v};
        for (int k = 0; k < 4; ++k) canto[k] = Esperado(f, cantos[k], Externa, perspectiva).value();
        // the volume's edges, then its window on the projection plane in the plane's colour
        const auto volume = SegmentosDaCor(g, CorVolume);
        const auto plano = SegmentosDaCor(g, CorPlano);
        ASSERT_EQ(volume.size(), 4u);
        ASSERT_EQ(plano.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(Igual(plano[k], canto[k], canto[(k + 1) % 4])) << "edge " << k;
            EXPECT_TRUE(Igual(volume[k], pc, canto[k])) << "line " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Colocacoes, DesenhoDaCamera, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "DivididoPorW" : "WComoUm");
                         });

// On the view point nothing but the position can be drawn; straight above, the line of
// sight can too, but not u, v, n nor the volume.
TEST(DesenhaCameraMundo, SoOQueSePodeCalcular) {
    const TMatriz f = MatrizOrbita(TOrbita{}, Externa);
    {
        CanvasGravador g;
        DesenhaCameraMundo(g, Externa, f, false, CameraMundo(Vetor(0, 0, 0), Vetor(0, 0, 0)),
                           Janela);
        ASSERT_EQ(g.Apenas(Tipo::Rectangle).size(), 1u);
        const TPixel o = Esperado(f, {0, 0, 0}, Externa);
        EXPECT_EQ(g.Apenas(Tipo::Rectangle)[0].a, o.x - 3);
        EXPECT_EQ(g.Apenas(Tipo::Rectangle)[0].b, o.y - 3);
        EXPECT_TRUE(g.Apenas(Tipo::LineTo).empty());
        EXPECT_TRUE(g.Apenas(Tipo::TextOut).empty());
    }
    {
        CanvasGravador g;
        DesenhaCameraMundo(g, Externa, f, false, CameraMundo(Vetor(0, 1500, 0), Vetor(0, 0, 0)),
                           Janela);
        EXPECT_EQ(g.Apenas(Tipo::Rectangle).size(), 1u);
        const auto linhas = g.Segmentos();
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(linhas[0].cor, CorVisada);
        EXPECT_TRUE(
            Igual(linhas[0], Esperado(f, {0, 1500, 0}, Externa), Esperado(f, {0, 0, 0}, Externa)));
        EXPECT_TRUE(g.Apenas(Tipo::TextOut).empty());
    }
}

// In perspective a camera behind the orbiting one has no place: neither it nor anything
// that starts from it is drawn, while the window rectangle in front still is.
TEST(DesenhaCameraMundo, AtrasDaOrbitaNadaDoQueParteDela) {
    TOrbita o;
    o.Azimute = 45;
    o.Elevacao = std::atan(1 / std::sqrt(2.0)) * 180 / 3.14159265358979323846;
    o.Distancia = DistanciaMinima;
    const TMatriz f = MatrizOrbita(o, Externa);
    const TCameraMundo m = CameraMundo(Vetor(1500, 1500, 1500), Vetor(0, 0, 0));
    CanvasGravador g;
    DesenhaCameraMundo(g, Externa, f, true, m, Janela);
    EXPECT_TRUE(g.Apenas(Tipo::Rectangle).empty());
    EXPECT_TRUE(g.Apenas(Tipo::TextOut).empty());
    const auto linhas = g.Segmentos();
    ASSERT_EQ(linhas.size(), 4u);
    for (const Chamada& s : linhas) EXPECT_EQ(s.cor, CorPlano);
    // without division everything is placed
    CanvasGravador p;
    DesenhaCameraMundo(p, Externa, f, false, m, Janela);
    EXPECT_EQ(p.Apenas(Tipo::Rectangle).size(), 1u);
    EXPECT_EQ(p.Apenas(Tipo::TextOut).size(), 3u);
}

TEST(Orbita, ElevacaoLongeDosPolosEDistanciaNosLimites) {
    TOrbita o;
    o.Azimute = 135;
    o = Gira(o, 300, 1000);
    EXPECT_EQ(o.Elevacao, ElevacaoMaxima);
    EXPECT_DOUBLE_EQ(o.Azimute, 75);
    o = Gira(o, -100, -1000);
    EXPECT_EQ(o.Elevacao, -ElevacaoMaxima);
    EXPECT_DOUBLE_EQ(o.Azimute, 335);
    EXPECT_EQ(Aproxima(o, 1e-9).Distancia, DistanciaMinima);
    EXPECT_EQ(Aproxima(o, 1e9).Distancia, DistanciaMaxima);
    // at the highest elevation the pipeline still has an up direction
    for (double el : {ElevacaoMaxima, -ElevacaoMaxima}) {
        TOrbita p;
        p.Elevacao = el;
        EXPECT_NO_THROW(MatrizOrbita(p, Externa));
    }
}

// The origin sits in the middle, a quarter of the distance across reaches half the shorter
// side, and coming nearer makes the picture bigger.
TEST(Orbita, ImagemCabeNaVista) {
    for (const TTamanho t : {Externa, TTamanho{300, 500}}) {
        TOrbita o;
        const TMatriz f = MatrizOrbita(o, t);
        const TPixel centro{t.Largura / 2, t.Altura / 2};
        for (bool persp : {false, true}) {
            const TPixel o0 = PixelColocado({0, 0, 0}, f, t, persp).value();
            EXPECT_EQ(o0.x, centro.x);
            EXPECT_EQ(o0.y, centro.y);
            // the orbit's own u is horizontal: (cos az, 0, -sin az)
            const double az = o.Azimute * 3.14159265358979323846 / 180, q = o.Distancia / 4;
            const TPixel borda =
                PixelColocado({q * std::cos(az), 0, -q * std::sin(az)}, f, t, persp).value();
            EXPECT_NEAR(double(borda.x - centro.x), std::min(t.Largura, t.Altura) / 2.0, 1);
            EXPECT_NEAR(double(borda.y), double(centro.y), 1);
        }
        const double az = o.Azimute * 3.14159265358979323846 / 180;
        const TPonto lado{100 * std::cos(az), 0, -100 * std::sin(az)};
        const TPixel longe = PixelDoPonto(lado, f, t);
        const TPixel perto = PixelDoPonto(lado, MatrizOrbita(Aproxima(o, 0.5), t), t);
        EXPECT_GT(std::abs(longe.x - centro.x), 2);
        EXPECT_GT(std::abs(perto.x - centro.x), std::abs(longe.x - centro.x));
    }
}

namespace {

TCena CenaInicial() {
    TCena cena;
    IniciaCena(cena);
    TObservadorMudo mudo;
    CalculaPerspectiva(cena, cena.PosCamera, cena.PontoVisao, mudo);
    InicializaControle(cena.RedeControle);
    AvaliaMalha(cena.RedeControle, cena.Malha);
    cena.CorFrente = RGB(0, 0, 255);
    cena.CorFundo = RGB(192, 192, 192);
    return cena;
}

int Contagem(const std::vector<Chamada>& c, TCor cor) {
    int n = 0;
    for (const Chamada& s : c) n += s.cor == cor;
    return n;
}

}  // namespace

// The world with the same drawers as the main view: axes with their letters, the floor in
// CorFundo, the mesh in CorFrente, the markers as 3-pixel dots with the selected one black,
// then the camera.
TEST(DesenhaVistaExterna, MundoECamera) {
    TCena cena = CenaInicial();
    cena.Selecionado = true;
    cena.SelI = 3;
    cena.SelJ = 2;
    CanvasGravador g;
    g.caneta = RGB(1, 2, 3);
    EXPECT_TRUE(DesenhaVistaExterna(g, Externa, TOrbita{}, cena,
                                    CameraMundo(cena.PosCamera, cena.PontoVisao), Janela));
    ASSERT_GE(g.chamadas.size(), 2u);
    EXPECT_EQ(g.chamadas[0].tipo, Tipo::Pincel);
    EXPECT_EQ(g.chamadas[1].tipo, Tipo::Rectangle);
    EXPECT_EQ(g.chamadas[1].c, Externa.Largura + 1);
    const auto textos = g.Apenas(Tipo::TextOut);
    ASSERT_GE(textos.size(), 6u);
    EXPECT_EQ(textos[0].texto, "X");
    EXPECT_EQ(textos[1].texto, "Y");
    EXPECT_EQ(textos[2].texto, "Z");
    const auto linhas = g.Segmentos();
    EXPECT_EQ(Contagem(linhas, RGB(0, 128, 0)), 3);
    EXPECT_EQ(Contagem(linhas, cena.CorFundo), 22);
    EXPECT_EQ(Contagem(linhas, cena.CorFrente), 480);
    // 16 red dots, the selected one again in black, then its highlight on the plane (two discs)
    const auto elipses = g.Apenas(Tipo::Ellipse);
    ASSERT_EQ(elipses.size(), 19u);
    const TMatriz f = MatrizOrbita(TOrbita{}, Externa);
    const TPonto& sel = cena.RedeControle(3, 2);
    const TPixel s = Esperado(f, {sel.x, sel.y, sel.z}, Externa);
    EXPECT_EQ(elipses[16].a, s.x - 1);
    EXPECT_EQ(elipses[16].b, s.y - 1);
    EXPECT_EQ(elipses[16].c, s.x + 2);
    EXPECT_EQ(elipses[16].d, s.y + 2);
    EXPECT_EQ(elipses[16].pincel, RGB(0, 0, 0));
    // the orbit starts above the floor: the floor goes under the mesh
    std::size_t primeiroPiso = 0, primeiraMalha = 0;
    for (std::size_t k = linhas.size(); k-- > 0;) {
        if (linhas[k].cor == cena.CorFundo) primeiroPiso = k;
        if (linhas[k].cor == cena.CorFrente) primeiraMalha = k;
    }
    EXPECT_LT(primeiroPiso, primeiraMalha);
    EXPECT_EQ(g.chamadas.back().tipo, Tipo::Rectangle);
}

TEST(DesenhaVistaExterna, PisoPorUltimoVistoDeBaixo) {
    const TCena cena = CenaInicial();
    TOrbita o;
    o.Elevacao = -20;
    CanvasGravador g;
    DesenhaVistaExterna(g, Externa, o, cena, CameraMundo(cena.PosCamera, cena.PontoVisao), Janela);
    const auto linhas = g.Segmentos();
    std::size_t ultimaMalha = 0, primeiroPiso = linhas.size();
    for (std::size_t k = 0; k < linhas.size(); ++k) {
        if (linhas[k].cor == cena.CorFrente) ultimaMalha = k;
        if (linhas[k].cor == cena.CorFundo && primeiroPiso == linhas.size()) primeiroPiso = k;
    }
    EXPECT_GT(primeiroPiso, ultimaMalha);
}

// A camera whose pipeline fails leaves the world whole and its own mark in place.
TEST(DesenhaVistaExterna, CameraQueFalhaAindaMostraOMundo) {
    const TCena cena = CenaInicial();
    CanvasGravador g;
    EXPECT_TRUE(DesenhaVistaExterna(g, Externa, TOrbita{}, cena,
                                    CameraMundo(Vetor(0, 0, 0), Vetor(0, 0, 0)), Janela));
    EXPECT_EQ(g.Apenas(Tipo::TextOut).size(), 3u);  // X, Y, Z and no u, v, n
    EXPECT_EQ(Contagem(g.Segmentos(), cena.CorFrente), 480);
    EXPECT_EQ(g.Apenas(Tipo::Ellipse).size(), 16u);
    const TPixel o = Esperado(MatrizOrbita(TOrbita{}, Externa), {0, 0, 0}, Externa);
    EXPECT_EQ(g.chamadas.back().tipo, Tipo::Rectangle);
    EXPECT_EQ(g.chamadas.back().a, o.x - 3);
    EXPECT_EQ(g.chamadas.back().b, o.y - 3);
}

// A part too far out for a pixel is left out; the rest is still drawn.
TEST(DesenhaVistaExterna, ParteImpossivelFicaDeFora) {
    TCena cena = CenaInicial();
    cena.Malha[3][4].x = 1e300;
    CanvasGravador g;
    EXPECT_FALSE(DesenhaVistaExterna(g, Externa, TOrbita{}, cena,
                                     CameraMundo(cena.PosCamera, cena.PontoVisao), Janela));
    EXPECT_EQ(g.Apenas(Tipo::Ellipse).size(), 16u);
    EXPECT_EQ(Contagem(g.Segmentos(), cena.CorFundo), 22);
    EXPECT_EQ(g.chamadas.back().tipo, Tipo::Rectangle);
}
