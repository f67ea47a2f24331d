/*
 * Two kinds of work happen here. Before main, file-scope constants point the settings folder at a
 * temporary directory and may replace the offscreen platform's screen, so both are in place when
 * QApplication starts. The functions after them serve running tests: some project scene points to
 * pixels through the window's current final matrix, others compare an image with the window's
 * backing buffer.
 */
#include "tests/ui/janela_teste.h"

#include <QBackingStore>
#include <QFile>
#include <QTemporaryDir>

#include "geometry/homogeneo.h"
#include "language/configuracao.h"
#include "ui/outside/vista_externa.h"

namespace {

// The window tests never read nor write the user's own settings.
const QTemporaryDir ConfiguracaoDosTestes;
const bool ConfiguracaoDesviada =
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfiguracaoDosTestes.path()));

// The window opens within its screen: the offscreen platform's own screen (800 × 800) is too
// narrow for the designed window, so the tests get a 1600 × 1000 one, a common laptop's.
bool TelaDosTestes() {
    // Only the exact value "offscreen" is replaced; another platform, or one that already carries
    // options, stays as it was.
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return false;
    QFile f(ConfiguracaoDosTestes.filePath(QStringLiteral("tela.json")));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(R"({"screens": [{"name": "Teste", "x": 0, "y": 0, "width": 1600, "height": 1000,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    return qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(f.fileName()));
}
// Must stay below ConfiguracaoDosTestes: constants in one file initialise in order, and the JSON
// is written into that directory.
const bool TelaPronta = TelaDosTestes();

}  // namespace

void EsqueceLugarVistaExterna() {
    for (const char* chave :
         {"vistaExterna/lugar", "vistaExterna/geometria", "vistaExterna/largura"})
        GravaConfiguracao(QString::fromLatin1(chave), QString());
}

TPixel PixelPiso(const TPrincipal& j, double x, double z) {
    TMatrizPontos p;
    p(1, 1) = x;
    p(3, 1) = z;
    p(4, 1) = 1;
    TransformaPontos(j.Cena.MatrizFinal, p, p);
    return PontoTela(p(1, 1) / p(4, 1), p(2, 1) / p(4, 1), j.TamanhoVisao());
}

TPixel PixelMundo(const TPrincipal& j, double x, double y, double z) {
    TVetor v, r;
    v.Dimensao = 4;
    v.Elem = {x, y, z, 1};
    MultMatrizVetor(v, j.Cena.MatrizFinal, r);
    Homogeneiza(r, r);
    return PontoTela(r[1], r[2], j.TamanhoVisao());
}

QString DiferencaNaTela(const QWidget& vista, QPoint canto, const QImage& imagem) {
    QWidget* topo = vista.window();
    QPaintDevice* dispositivo = topo->backingStore()->paintDevice();
    if (!dispositivo || dispositivo->devType() != QInternal::Image) return "no image buffer";
    // The devType check above makes this cast valid.
    const auto& tela = *static_cast<const QImage*>(dispositivo);
    const qreal razao = imagem.devicePixelRatio();
    // mapTo answers in logical pixels, the buffer counts device pixels: at ratio 2, a widget at
    // (10, 20) with canto (0, 0) starts at (20, 40).
    const QPoint origem = vista.mapTo(topo, canto) * razao;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QPoint p = origem + QPoint(x, y);
            if (!tela.rect().contains(p)) return QString("at %1,%2: off the buffer").arg(x).arg(y);
            // The mask drops alpha, so 0xFF102030 equals 0x00102030.
            const QRgb na = tela.pixel(p) & 0xFFFFFF, em = imagem.pixel(x, y) & 0xFFFFFF;
            if (na != em)
                return QString("at %1,%2: screen %3, image %4")
                    .arg(x)
                    .arg(y)
                    .arg(na, 6, 16, QChar('0'))
                    .arg(em, 6, 16, QChar('0'));
        }
    return {};
}

QString DiferencaNaTelaExterna(const TPrincipal& j) {
    const TVisaoExterna* v = j.Doca->VistaExterna->Visao;
    const QImage* imagem = v->Imagem();
    if (!imagem) return "no outside image";
    return DiferencaNaTela(*v, QPoint(0, 0), *imagem);
}
