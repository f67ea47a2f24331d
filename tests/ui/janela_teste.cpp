#include "tests/ui/janela_teste.h"

#include <QFile>
#include <QTemporaryDir>

#include "geometry/homogeneo.h"
#include "language/configuracao.h"

namespace {

// The window tests never read nor write the user's own settings.
const QTemporaryDir ConfiguracaoDosTestes;
const bool ConfiguracaoDesviada =
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfiguracaoDosTestes.path()));

// The window opens within its screen: the offscreen platform's own screen (800 × 800) is too
// narrow for the designed window, so the tests get a 1600 × 1000 one, a common laptop's.
bool TelaDosTestes() {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return false;
    QFile f(ConfiguracaoDosTestes.filePath(QStringLiteral("tela.json")));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(R"({"screens": [{"name": "Teste", "x": 0, "y": 0, "width": 1600, "height": 1000,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    return qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(f.fileName()));
}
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
