#pragma once
// Scene files (.mavo3d): JSON with the camera, the control net and the two colours.
//   { "formato": "mavo3d-cena", "versao": 1, "camera": [x, y, z],
//     "rede": [4 rows of 4 points [x, y, z]], "corFrente": "#rrggbb", "corFundo": "#rrggbb",
//     "vista": { how the view shows it, every field optional (document/vista_cena.h) } }
// Reading checks everything before anything is used; fields it does not know are ignored.
// Every failure throws EErro "<file name>: <what is wrong>".

#include <QString>
#include <array>
#include <string>

#include "document/vista_cena.h"
#include "geometry/cena.h"

inline constexpr const char* FormatoCena = "mavo3d-cena";
inline constexpr int VersaoCena = 1;
inline constexpr long long LimiteCena = 1024 * 1024;             // bytes
inline constexpr int CameraMinima = -1000, CameraMaxima = 2500;  // the track bars' range
// The scene, the net, a row, a point: nothing in a scene nests deeper.
inline constexpr int ProfundidadeCena = 4;

struct TDadosCena {
    std::array<int, 3> Camera{1500, 1500, 1500};
    TRede Rede;  // rede(i, j) is control point [i,j]
    TCor CorFrente = RGB(0, 0, 255);
    TCor CorFundo = RGB(192, 192, 192);
    // How the file's view is shown; not the scene, so no part of the comparison below.
    TVistaCena Vista;
};

// The scene equal bit for bit: -0 differs from 0.
bool operator==(const TDadosCena& a, const TDadosCena& b);

// The start-up scene: camera (1500, 1500, 1500), the default net, blue on silver.
TDadosCena CenaPadrao();

// The text of a file; `nome` names the file in messages.
TDadosCena InterpretaCena(const std::string& texto, const QString& nome);
std::string TextoCena(const TDadosCena& dados);

// Whole files: reading refuses folders, unreadable and oversized files; writing goes to a
// temporary file that replaces the old one only once it is complete.
TDadosCena LeCena(const QString& caminho);
void GravaCena(const QString& caminho, const TDadosCena& dados);

// Writes bytes atomically and durably: on any failure the old file stays whole and nothing else
// is left; once it returns, the new file and its name are on the disk (its folder synced). The
// temporary files an interrupted save of the same file left beside it go.
void GravaArquivo(const QString& caminho, const QByteArray& bytes);

// The call that puts a folder's entries on the disk (fsync); tests replace it, a null one
// restores it.
using TSincronizaPasta = int (*)(int descritor);
void DefineSincronizaPasta(TSincronizaPasta sincroniza);

// A text quoted in a message: at most about 40 characters, then "…".
QString Citacao(const QString& texto);
// A file's name in a message: its name in the folder (the path when it has none), whole up to
// 80 characters, then "…": a name longer than any folder takes is no reason for a long line.
QString NomeArquivo(const QString& caminho);

// "x,y,z": three integers in the track bars' range; throws EErro naming the text.
std::array<int, 3> InterpretaCamera(const QString& texto);
