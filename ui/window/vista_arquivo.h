#pragma once
// A lesson file keeps its view: what "Salvar cena" writes of how the scene is shown (zoom and
// pan, true perspective, the drawing aids and the construction's s and t, the outside view's
// orbit and whether it is open), and what opening a file puts back of it. A file without
// these fields changes none of them.

#include <QObject>

#include "document/vista_cena.h"

class TAuxilios;
class TDocaExterna;
class TDocumentoCena;
class TFolhaSuperficie;
class TImagemVisao;
class TMenuAmpliacao;

class TVistaArquivo : public QObject {
  public:
    TVistaArquivo(TDocumentoCena& documento, TImagemVisao& imagem, TMenuAmpliacao& ampliacao,
                  TAuxilios& auxilios, TDocaExterna& doca, TFolhaSuperficie& folha, QObject* pai);

    TVistaCena Atual() const;
    // What the file holds, put in place; the picture is drawn again by the caller.
    void Aplica(const TVistaCena& vista);

  private:
    TDocumentoCena& documento_;
    TImagemVisao& imagem_;
    TMenuAmpliacao& ampliacao_;
    TAuxilios& auxilios_;
    TDocaExterna& doca_;
    TFolhaSuperficie& folha_;
};
