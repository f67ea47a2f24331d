/*
 * Draws a picture in memory, as pixels or as vectors, and hands the finished bytes to GravaArquivo
 * in one call, so a failed check, drawing or encoding ends before that call. GravaDesenho is the
 * shared path: it picks the format, checks the size, runs the caller's drawing on a fresh canvas
 * and saves the result, through GravaPng for pixels. ExportaCamera only supplies the drawing.
 * AplicaDados stands apart and copies a file's data into a scene.
 */
#include "document/exporta_imagem.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

#include "geometry/erros.h"
#include "render/canvas/canvas_raster.h"
#include "render/canvas/canvas_svg.h"
#include "render/scene/desenho_cena.h"
#include "render/tela.h"

TFormatoImagem FormatoImagem(const QString& caminho) {
    // Only the text after the last dot counts: "a.svg.PNG" is a PNG, and a name without a dot
    // gives an empty suffix and reaches the throw.
    const QString sufixo = QFileInfo(caminho).suffix().toLower();
    if (sufixo == QLatin1String("png")) return TFormatoImagem::Png;
    if (sufixo == QLatin1String("svg")) return TFormatoImagem::Svg;
    throw EErro(QStringLiteral("%1: a picture is written as .png or .svg")
                    .arg(NomeArquivo(caminho))
                    .toStdString());
}

void GravaPng(const QString& caminho, const QImage& imagem) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, "png");
    if (!escritor.write(imagem))
        throw EErro(QStringLiteral("%1: the picture cannot be encoded as PNG (%2)")
                        .arg(NomeArquivo(caminho), escritor.errorString())
                        .toStdString());
    GravaArquivo(caminho, bytes);
}

void AplicaDados(const TDadosCena& d, TCena& cena) {
    // PosCamera counts from 1 and Camera from 0; the fourth component is left as it was.
    cena.PosCamera[1] = d.Camera[0];
    cena.PosCamera[2] = d.Camera[1];
    cena.PosCamera[3] = d.Camera[2];
    cena.RedeControle = d.Rede;
    cena.CorFrente = d.CorFrente;
    cena.CorFundo = d.CorFundo;
    // A selection made in the previous net must not carry over to the new one.
    cena.Selecionado = false;
    cena.SelI = 0;
    cena.SelJ = 0;
}

void GravaDesenho(const QString& caminho, TTamanho tamanho,
                  const std::function<void(Canvas& tela)>& desenha) {
    const TFormatoImagem formato = FormatoImagem(caminho);
    const auto lado = [](int v) { return v >= 1 && v <= LadoMaximoImagem; };
    if (!lado(tamanho.Largura) || !lado(tamanho.Altura))
        throw EErro(QStringLiteral("%1: a picture of %2 × %3 pixels cannot be drawn: each side "
                                   "must be from 1 to %4")
                        .arg(NomeArquivo(caminho))
                        .arg(tamanho.Largura)
                        .arg(tamanho.Altura)
                        .arg(LadoMaximoImagem)
                        .toStdString());
    // Only an EErro from the drawing is reworded. Encoding and saving run outside this wrapper, so
    // their messages do not get a second file name in front.
    const auto protegido = [&](Canvas& tela) {
        try {
            desenha(tela);
        } catch (const EErro& e) {
            throw EErro(QStringLiteral("%1: the picture cannot be drawn: %2")
                            .arg(NomeArquivo(caminho), QString::fromUtf8(e.what()))
                            .toStdString());
        }
    };
    if (formato == TFormatoImagem::Png) {
        CanvasRaster tela(tamanho.Largura, tamanho.Altura);
        tela.DefineLarguraLinha(LarguraLinha(tamanho));
        protegido(tela);
        GravaPng(caminho, tela.Imagem());
    } else {
        CanvasSvg tela(tamanho.Largura, tamanho.Altura);
        tela.DefineLarguraLinha(LarguraLinha(tamanho));
        protegido(tela);
        GravaArquivo(caminho, tela.Documento());
    }
}

void ExportaCamera(TCena& cena, const QString& caminho, TObservadorPerspectiva& observador,
                   TTamanho tamanho) {
    GravaDesenho(caminho, tamanho,
                 [&](Canvas& tela) { DesenhaCamera(cena, tela, tamanho, observador); });
}
