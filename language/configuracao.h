#pragma once
// The user's settings, in $XDG_CONFIG_HOME/mavo3d/mavo3d.conf (~/.config unless set): the
// interface language, the last folder of a scene or picture, and what later additions keep.
// The file is read only when it is a regular file (after following links) of at most
// LimiteConfiguracao bytes; anything else (a FIFO, a device, a folder, a huge file) is left
// alone and every value is its default.

#include <QString>
#include <QVariant>
#include <functional>

inline constexpr qint64 LimiteConfiguracao = 64 * 1024;

QString ArquivoConfiguracao();

// The value kept under the key, or an invalid QVariant when there is none.
QVariant LeConfiguracao(const QString& chave);

// Keeps a value; throws EErro naming the file when it cannot be written. A settings file or a
// lock file beside it that is not a regular file is never replaced nor waited on: with a
// notice set (the window's status bar), the write is skipped and the notice says why; without
// one, that throws too.
void GravaConfiguracao(const QString& chave, const QVariant& valor);

// Where a skipped write is told, for as long as dono keeps it; an empty one is none.
using TAvisoConfiguracao = std::function<void(const QString& mensagem)>;
void DefineAvisoConfiguracao(const void* dono, TAvisoConfiguracao aviso);
// Takes it back, if it is still dono's.
void RetiraAvisoConfiguracao(const void* dono);
