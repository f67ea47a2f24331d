#pragma once
// The keys the controls handle themselves, in one table: each control's handler looks its
// key up here, and "Atalhos do teclado" lists the same rows, so the two cannot disagree.

#include <QtCore/qnamespace.h>

#include <QString>
#include <span>
#include <vector>

// The control whose handler reads the rows.
enum class TParteTeclas {
    Vista,
    Botoes,
    Paleta,
    Barras,
    Navegacao,
    VistaExterna,
    ArrastoCamera,
    Janela
};

// What a row's keys do, in the words of its control's handler.
// clang-format off
enum class TAcaoTecla {
    Nenhuma,
    // the view's selection
    VizinhoEsquerda, VizinhoDireita, VizinhoAcima, VizinhoAbaixo,
    // a button's click
    Pressiona,
    // the colour panel
    CursorEsquerda, CursorDireita, CursorAcima, CursorAbaixo, CursorPaginaAcima,
    CursorPaginaAbaixo, CursorInicio, CursorFim, EscolheFrente, EscolheFundo,
    // the camera's bars
    BarraMais, BarraMenos,
    // held for a pan of the view
    Desloca,
    // the outside view
    GiraEsquerda, GiraDireita, GiraAcima, GiraAbaixo, Aproxima, Afasta, AngulosIniciais, Enquadra,
    // the camera's drag
    DesfazArrasto,
    // done by Qt or by the mouse handlers, listed only
    SoLista,
};
// clang-format on

struct TTeclaControle {
    TParteTeclas Parte;
    std::vector<int> Teclas;              // any of these; empty for a row done by Qt or the mouse
    Qt::KeyboardModifiers Modificadores;  // exactly these, besides the ignored ones
    Qt::KeyboardModifiers Ignorados;
    TAcaoTecla Acao;
    const char* Descricao;        // translated in the context "TTeclas"
    const char* Gesto = nullptr;  // the keys in words, "%1" standing for Teclas
};

std::span<const TTeclaControle> TabelaTeclas();

// The action of the part's row that takes the key, or Nenhuma.
TAcaoTecla AcaoDaTecla(TParteTeclas parte, int tecla, Qt::KeyboardModifiers modificadores);

// The list's rows: a row's keys as the keyboard names them, and what they do.
struct TLinhaTecla {
    QString Teclas;
    QString Descricao;
};
TLinhaTecla LinhaTecla(const TTeclaControle& t);
std::vector<TLinhaTecla> LinhasTeclas();
