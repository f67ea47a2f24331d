// The start-up picture drawn on the real raster, checked pixel by pixel against the
// closed form of the default camera's view, computed here independently.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "geometry/transformacao_visao.h"
#include "render/canvas/canvas_raster.h"
#include "render/scene/eixos.h"
#include "render/scene/grade.h"
#include "render/scene/marcadores.h"
#include "render/scene/piso.h"
#include "surface/bezier.h"
#include "tests/render/observador_mudo.h"

namespace {

constexpr TTamanho Projeto{708, 400};
const QRgb Branco = qRgb(255, 255, 255), Verde_ = qRgb(0, 128, 0), Azul_ = qRgb(0, 0, 255),
           Vermelho_ = qRgb(255, 0, 0), Preto = qRgb(0, 0, 0);

// Camera (1500, 1500, 1500) looking at the origin: u = (1, 0, -1)/√2, v = (-1, 2, -1)/√6,
// n = (1, 1, 1)/√3, d = 1500√3. Viewing coordinates of p are u·(p - C), v·(p - C), n·(p - C).
struct Vista {
    long double xv, yv, zv;
};

Vista Visto(long double x, long double y, long double z) {
    const long double c = 1500, r2 = std::sqrt(2.0L), r3 = std::sqrt(3.0L), r6 = std::sqrt(6.0L);
    const long double dx = x - c, dy = y - c, dz = z - c;
    return {(dx - dz) / r2, (-dx + 2 * dy - dz) / r6, (dx + dy + dz) / r3};
}

// Nearest pixel, refusing values too close to a tie to be decided independently.
int Pixel(long double v) {
    const long double f = v - std::floor(v);
    EXPECT_GT(std::fabs(f - 0.5L), 1e-3L) << "too close to a tie: " << static_cast<double>(v);
    return static_cast<int>(std::nearbyint(v));
}

// Axes, markers and mesh: parallel placement at (xv, yv).
QPoint Paralelo(long double x, long double y, long double z) {
    const Vista v = Visto(x, y, z);
    return {354 + Pixel(v.xv), 200 - Pixel(v.yv)};
}

// The floor: divided by w = -zv / d.
QPoint Perspectiva(long double x, long double y, long double z) {
    const Vista v = Visto(x, y, z);
    const long double d = 1500 * std::sqrt(3.0L), s = d / -v.zv;
    return {354 + Pixel(v.xv * s), 200 - Pixel(v.yv * s)};
}

class CenaComposta : public ::testing::Test {
  protected:
    TCena cena;
    CanvasRaster tela{708, 400};

    // Window creation, then activation.
    void SetUp() override {
        IniciaCena(cena);
        tela.DefineCorPincel(RGB(255, 255, 255));
        ObservadorMudo mudo;
        CalculaPerspectiva(cena, cena.PosCamera, cena.PontoVisao, mudo);
        Eixos(tela, Projeto, cena.MatrizFinal, FonteEixos());
        cena.CorFrente = RGB(0, 0, 255);
        DesenharSuperficie(cena, tela, Projeto);  // CorFundo still 0: black
        cena.CorFundo = RGB(192, 192, 192);
        InicializaControle(cena.RedeControle);
        ProjetaControle(cena, cena.RedeControle);
        DesenhaControle(tela, Projeto, cena, cena.RedeProjetada);
        SuperBezier(cena, tela, Projeto);
    }

    QRgb Cor(QPoint p) const { return tela.Imagem().pixel(p); }
};

}  // namespace

// Every marker sits on a mesh vertex. Fifteen vertices start a mesh segment, which paints
// them blue over the red disc; the far corner only ends segments, so its disc stays red.
TEST_F(CenaComposta, MarcadoresSobAMalha) {
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            const QPoint p = Paralelo(250 - 100 * c, 50, 250 - 100 * r);
            EXPECT_EQ(Cor(p), (r == 4 && c == 4) ? Vermelho_ : Azul_) << r << "," << c;
            int vermelhos = 0;
            for (int dx = -2; dx <= 1; ++dx)
                for (int dy = -2; dy <= 1; ++dy) vermelhos += Cor(p + QPoint(dx, dy)) == Vermelho_;
            EXPECT_GT(vermelhos, 0) << r << "," << c;
        }
    EXPECT_EQ(cena.RedeProjetada(4, 4).x, 0.0);
}

// The Y axis is a column of green, crossed by the mesh at its vertices, by the floor's
// inner lines near one row, and covered by the discs at both ends.
TEST_F(CenaComposta, EixoYVerdeComOsCruzamentos) {
    const QPoint topo = Paralelo(0, 100, 0), origem = Paralelo(0, 0, 0);
    ASSERT_EQ(topo.x(), 354);
    ASSERT_EQ(origem, QPoint(354, 200));
    std::set<int> vertices;
    for (int c : {30, 10, -10, -30}) vertices.insert(Paralelo(c, 50, c).y());
    const int piso = Perspectiva(-100, 0, -100).y();
    ASSERT_EQ(Paralelo(-50, 50, -50), topo);  // the top is a marker, and a vertex

    int verdes = 0;
    for (int y = topo.y() + 2; y <= origem.y() - 3; ++y) {
        const QRgb cor = Cor({354, y});
        if (vertices.count(y)) {
            EXPECT_EQ(cor, Azul_) << y;
        } else if (std::abs(y - piso) > 1) {
            EXPECT_EQ(cor, Verde_) << y;
            ++verdes;
        }
    }
    EXPECT_GT(verdes, 60);
    bool preto = false;
    for (int y = piso - 1; y <= piso + 1; ++y) preto |= Cor({354, y}) == Preto;
    EXPECT_TRUE(preto);
    EXPECT_EQ(Cor(topo), Azul_);
    EXPECT_EQ(Cor({354, 199}), Vermelho_);  // inside the disc of the marker at the origin's pixel
}

// The X and Z axes run under the mesh lines x = 50 and z = 50 and the floor lines x = 0,
// z = 0: nothing along them stays white, and their ends are mesh vertices.
TEST_F(CenaComposta, EixosXZCobertos) {
    const QPoint origem = Paralelo(0, 0, 0);
    for (const QPoint fim : {Paralelo(100, 0, 0), Paralelo(0, 0, 100)}) {
        EXPECT_EQ(Cor(fim), Azul_);
        const int passos = std::abs(fim.x() - origem.x());
        for (int k = 0; k < passos; ++k) {
            const double t = double(k) / passos;
            const QPoint p(fim.x() + std::lround(t * (origem.x() - fim.x())),
                           fim.y() + std::lround(t * (origem.y() - fim.y())));
            bool pintado = false;
            for (int dy = -1; dy <= 1; ++dy) pintado |= Cor(p + QPoint(0, dy)) != Branco;
            EXPECT_TRUE(pintado) << p.x() << "," << p.y();
        }
    }
}

TEST_F(CenaComposta, PisoPretoEmPerspectivaEFundoBranco) {
    for (const QPoint canto : {Perspectiva(200, 0, 200), Perspectiva(-200, 0, 200),
                               Perspectiva(-200, 0, -200), Perspectiva(200, 0, -200)})
        EXPECT_EQ(Cor(canto), Preto) << canto.x() << "," << canto.y();
    // True division: the near corner lies well below its parallel placement.
    EXPECT_GT(Perspectiva(200, 0, 200).y() - Paralelo(200, 0, 200).y(), 10);
    EXPECT_EQ(Cor({10, 10}), Branco);
    EXPECT_EQ(Cor({700, 390}), Branco);
}

TEST_F(CenaComposta, RotulosEmAzulMarinhoSobCaixaBranca) {
    for (const QPoint fim : {Paralelo(100, 0, 0), Paralelo(0, 100, 0), Paralelo(0, 0, 100)}) {
        int marinho = 0;
        for (int dx = 2; dx < 14; ++dx)
            for (int dy = 2; dy < 16; ++dy) {
                const QRgb c = Cor(fim + QPoint(dx, dy));
                marinho += qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) > 90 && qBlue(c) < 170;
            }
        EXPECT_GT(marinho, 3) << fim.x() << "," << fim.y();
    }
}
