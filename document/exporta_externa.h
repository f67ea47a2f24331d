#pragma once
// The outside view without a window: its legend in the interface language, and its picture
// written to a file.

#include <QString>

#include "document/exporta_imagem.h"
#include "render/outside/vista_orbita.h"

// The size of an outside picture drawn without a window.
inline constexpr int LarguraExterna = 480, AlturaExterna = 400;

// The legend's lines in the interface language.
TLegenda LegendaExterna();

// Turns "AZ,EL" (degrees, with a decimal point) into an orbit's angles: any azimuth,
// elevation within ±ElevacaoMaxima. Throws EErro saying what was wrong.
TOrbita InterpretaOrbita(const QString& texto);

// Draws the picture "Camera" draws for cena (the main view at the design size), then the outside
// view of it from an orbit with the angles of orbita, framed, into the file at caminho (.png or
// .svg) at the size of tamanho. Nothing is written when the pipeline or the drawing fails.
void ExportaVistaExterna(TCena& cena, const QString& caminho, const TOrbita& orbita,
                         TTamanho tamanho = {LarguraExterna, AlturaExterna});
