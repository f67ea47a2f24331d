/*
 * Writes the outside view, the scene together with its own camera and projection plane, to an
 * image file, and provides its legend and the reading of the orbit's angles. The main picture is
 * drawn first into a recording canvas; the callback given to GravaDesenho then passes that
 * recording to the outside view as the image on the plane.
 */
#include "document/exporta_externa.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "geometry/erros.h"
#include "geometry/observador_mudo.h"
#include "render/canvas/canvas_gravado.h"
#include "render/canvas/canvas_raster.h"
#include "render/outside/imagem_plano.h"
#include "render/scene/desenho_cena.h"
#include "render/tela.h"

namespace {

// Translates at each call, so the legend follows the language then installed. The context must
// stay the one in the QT_TRANSLATE_NOOP marks below, or the texts are not found.
std::string Texto(const char* portugues) {
    return QCoreApplication::translate("Legenda", portugues).toStdString();
}

double Numero(const QString& parte, const QString& texto) {
    bool ok = false;
    double v = parte.trimmed().toDouble(&ok);
    if (!ok) {
        // too small for a double: read as the reader of numbers everywhere else reads it
        const QByteArray bytes = parte.trimmed().toLatin1();
        char* fim = nullptr;
        errno = 0;
        const double pequeno = std::strtod(bytes.constData(), &fim);
        if (errno == ERANGE && std::fabs(pequeno) < 1 && fim == bytes.constData() + bytes.size() &&
            !bytes.isEmpty()) {
            v = pequeno;
            ok = true;
        }
    }
    if (!ok || !std::isfinite(v))
        throw EErro(QStringLiteral("--orbita '%1': '%2' is not a number of degrees")
                        .arg(Citacao(texto), Citacao(parte))
                        .toStdString());
    return v;
}

}  // namespace

TLegenda LegendaExterna() {
    return {Texto(QT_TRANSLATE_NOOP("Legenda", "u, v, n: eixos da câmera")),
            Texto(QT_TRANSLATE_NOOP("Legenda", "Linha de visada")),
            Texto(QT_TRANSLATE_NOOP("Legenda", "Volume de visão")),
            Texto(QT_TRANSLATE_NOOP("Legenda", "Plano de projeção e a imagem nele")),
            Texto(QT_TRANSLATE_NOOP("Legenda", "Raio do ponto selecionado")),
            Texto(QT_TRANSLATE_NOOP("Legenda",
                                    "w = 1: a imagem no plano não é onde os raios o cortam")),
            Texto(QT_TRANSLATE_NOOP("Legenda", "Câmera, com suas coordenadas")),
            Texto(QT_TRANSLATE_NOOP("Legenda", "Piso")),
            Texto(QT_TRANSLATE_NOOP("Legenda", "Malha da superfície"))};
}

TOrbita InterpretaOrbita(const QString& texto) {
    const QStringList partes = texto.split(QLatin1Char(','));
    // Space around the whole text is refused, but Numero trims each part: "95, 20" passes and "
    // 95,20" does not.
    if (partes.size() != 2 || texto != texto.trimmed())
        throw EErro(QStringLiteral("--orbita '%1': give the azimuth and the elevation in "
                                   "degrees, such as 95,20")
                        .arg(Citacao(texto))
                        .toStdString());
    const QString &az = partes[0], &el = partes[1];
    const double azimute = Numero(az, texto), elevacao = Numero(el, texto);
    if (std::fabs(elevacao) > ElevacaoMaxima)
        throw EErro(QStringLiteral("--orbita: elevation %1 is outside the range -%2 to %2")
                        .arg(elevacao)
                        .arg(ElevacaoMaxima)
                        .toStdString());
    // Set to zero so that Gira's turn gives the angles asked for, not those added to a default
    // orbit.
    TOrbita o;
    o.Azimute = 0;
    o.Elevacao = 0;
    return Gira(o, azimute, elevacao);
}

void ExportaVistaExterna(TCena& cena, const QString& caminho, const TOrbita& orbita,
                         TTamanho tamanho) {
    // The size of the main picture, independent of tamanho, the size of the file written.
    const TTamanho janela{LarguraImagem, AlturaImagem};
    // the main picture, kept as calls, to carry onto the projection plane
    CanvasRaster principal(janela.Largura, janela.Altura);
    CanvasGravado gravado(principal, janela.Largura, janela.Altura);
    TObservadorMudo mudo;
    try {
        // Done before GravaDesenho is called, so a scene that cannot be drawn throws before the
        // writing starts.
        DesenhaCamera(cena, gravado, janela, mudo);
    } catch (const EErro& e) {
        throw EErro(QStringLiteral("%1: the picture cannot be drawn: %2")
                        .arg(NomeArquivo(caminho), QString::fromUtf8(e.what()))
                        .toStdString());
    }
    const TLegenda legenda = LegendaExterna();
    const TCameraMundo camera = CameraMundo(cena.PosCamera, cena.PontoVisao);
    GravaDesenho(caminho, tamanho, [&](Canvas& tela) {
        // The legend's height depends on which entries apply, and Enquadra needs it to frame the
        // scene clear of the legend.
        const int topo = AlturaLegenda(tamanho, TemRaio(cena, camera), !cena.PerspectivaTotal);
        const TOrbita enquadrada = Enquadra(orbita, cena, camera, janela, tamanho, topo);
        DesenhaVistaExterna(tela, tamanho, enquadrada, cena, camera, janela, {&gravado, &legenda});
    });
}
