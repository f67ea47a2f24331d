#pragma once
// The command line:
//   mavo3d [arquivo.mavo3d]                                      the window, with that scene
//   mavo3d --exportar saida.png|.svg [--camera X,Y,Z] [--tamanho LxA] [--ampliacao 100|150|200|300]
//          [arquivo]                                             the picture "Camera" draws
//   mavo3d --exportar-externa saida.png|.svg [--camera X,Y,Z] [--orbita AZ,EL] [--tamanho LxA]
//          [arquivo]                                             the outside view, framed
//   mavo3d --pipeline [--formato texto|latex] [--casas D] [--camera X,Y,Z] [arquivo]
//                                                                the inspector's values
//   mavo3d --superficie S/T [--formato texto|latex] [--casas D] [--camera X,Y,Z] [arquivo]
//                                                                how S(s, t) is built
//   mavo3d --exercicios N --semente S [--tipos …] [--casas D] [--gabarito] [--formato …]
//                                                                exercises, or their key
//   mavo3d --help | --version
//   --idioma en|pt goes with any of them: the window's language for this run (and the help's)
// All but the first need no display: they run on the offscreen platform whatever is set.
// Exit status: 0 done, 1 a bad file or a failed computation or write, 2 a bad command line;
// on failure exactly one line goes to standard error.

#include <QString>
#include <QStringList>
#include <optional>

#include "language/idioma.h"

// A name is used as given or not at all: an argument that is not valid UTF-8 gets its line and
// status 2 (returned); -1 when all are.
int ConfereUtf8(int argc, char* argv[]);

// False when the arguments ask for something that needs no window.
bool PedeJanela(int argc, char* argv[]);

// Runs everything that needs no window, and returns the exit status.
int ExecutaSemJanela(int argc, char* argv[]);

// Whether the window has somewhere to show: a platform other than X11's and Wayland's, or a
// display named for one of them.
bool TemTela(int argc, char* argv[]);
// For the window with no display: checks the command line all the same (a bad one gets its
// line and status 2), then says there is no display and returns 1.
int SemTelaParaJanela(int argc, char* argv[]);
// From Guarda to Solta, a platform that fails to start ends the program with one line and
// status 1 instead of aborting: the platform plugin that is not installed and how to do
// without it, else that there is no display.
void GuardaPartidaDaTela(int argc, char* argv[]);
void SoltaPartidaDaTela();

// For the window: the scene file to open (empty for none) and the language asked for (none
// when not given). Returns -1 to go on, or the exit status after printing help, the version
// or the one line of an error.
int AnalisaArgumentosJanela(const QStringList& argumentos, QString& arquivo,
                            std::optional<TIdioma>& idioma);
int AnalisaArgumentosJanela(const QStringList& argumentos, QString& arquivo);
