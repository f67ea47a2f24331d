#pragma once
// Pictures written to files: PNG (the raster's pixels) or SVG (the same drawing as vectors),
// chosen by the extension, written atomically.

#include <QImage>
#include <QString>
#include <functional>

#include "document/arquivo_cena.h"
#include "geometry/transformacao_visao.h"
#include "render/canvas/canvas.h"

enum class TFormatoImagem { Png, Svg };

// The view's size at the window's design: the size of a picture drawn without a window.
inline constexpr int LarguraImagem = 708, AlturaImagem = 400;

// By the extension, .png or .svg in any case; throws EErro for anything else.
TFormatoImagem FormatoImagem(const QString& caminho);

void GravaPng(const QString& caminho, const QImage& imagem);

// The scene of a file, as the window holds it after opening that file.
void AplicaDados(const TDadosCena& dados, TCena& cena);

// Writes what desenha draws on a fresh canvas of the given size into the file at caminho: the
// raster's pixels for .png, the same calls as vectors for .svg. Throws EErro naming the file
// when the size is not one a view can have (each side 1 to LadoMaximoImagem); an EErro from
// desenha comes out as "<file>: the picture cannot be drawn: <reason>".
void GravaDesenho(const QString& caminho, TTamanho tamanho,
                  const std::function<void(Canvas& tela)>& desenha);

// Draws the picture "Camera" draws for cena into the file at caminho, in an image of the size
// and scale of tamanho (the design size, unzoomed, unless given). Nothing is written when
// the size is not one a view can have (each side 1 to LadoMaximoImagem), or when the pipeline
// or the drawing fails.
void ExportaCamera(TCena& cena, const QString& caminho, TObservadorPerspectiva& observador,
                   TTamanho tamanho = {LarguraImagem, AlturaImagem});
