#pragma once
// The user's settings, in $XDG_CONFIG_HOME/mavo3d/mavo3d.conf (~/.config unless set): the
// interface language, the last folder of a scene or picture, and what later additions keep.
// The file is read only when it is a regular file (after following links) of at most
// LimiteConfiguracao bytes; anything else (a FIFO, a device, a folder, a huge file) is left
// alone and every value is its default.

#include <QString>
#include <QVariant>

inline constexpr qint64 LimiteConfiguracao = 64 * 1024;

QString ArquivoConfiguracao();

// The value kept under the key, or an invalid QVariant when there is none.
QVariant LeConfiguracao(const QString& chave);

// Keeps a value; throws EErro naming the file when it cannot be written (or is not a regular
// file: it is never replaced).
void GravaConfiguracao(const QString& chave, const QVariant& valor);
