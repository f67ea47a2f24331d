#include "language/configuracao.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <optional>

#include "geometry/erros.h"

namespace {

// Why the file cannot be used, or nothing when it can (or is not there yet).
std::optional<QString> Impedimento(const QString& caminho) {
    const QFileInfo info(caminho);
    if (!info.exists() && !info.isSymLink()) return std::nullopt;
    if (!info.exists()) return QStringLiteral("it is a link to nothing");
    if (!info.isFile()) return QStringLiteral("it is not a regular file");
    if (info.size() > LimiteConfiguracao)
        return QStringLiteral("it is larger than %1 KB").arg(LimiteConfiguracao / 1024);
    return std::nullopt;
}

// The keys this program keeps; the choices of its user.
const QStringList& ChavesConhecidas() {
    static const QStringList chaves = {
        QStringLiteral("interface/idioma"),    QStringLiteral("interface/ampliacao"),
        QStringLiteral("arquivos/pasta"),      QStringLiteral("inspetor/valoresCompletos"),
        QStringLiteral("vistaExterna/lugar"),  QStringLiteral("vistaExterna/geometria"),
        QStringLiteral("vistaExterna/largura")};
    return chaves;
}

struct TAviso {
    const void* dono = nullptr;
    TAvisoConfiguracao aviso;
};

TAviso& Aviso() {
    static TAviso aviso;
    return aviso;
}

}  // namespace

void DefineAvisoConfiguracao(const void* dono, TAvisoConfiguracao aviso) {
    Aviso() = {dono, std::move(aviso)};
}

void RetiraAvisoConfiguracao(const void* dono) {
    if (Aviso().dono == dono) Aviso() = {};
}

QString ArquivoConfiguracao() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/mavo3d/mavo3d.conf");
}

QVariant LeConfiguracao(const QString& chave) {
    const QString caminho = ArquivoConfiguracao();
    if (Impedimento(caminho)) return {};
    return QSettings(caminho, QSettings::IniFormat).value(chave);
}

void GravaConfiguracao(const QString& chave, const QVariant& valor) {
    const QString caminho = ArquivoConfiguracao();
    const auto falha = [&caminho](const QString& porque) {
        return EErro((caminho + QStringLiteral(" cannot be written: ") + porque).toStdString());
    };
    // the lock beside it is opened and read by the write: a FIFO there would never answer
    const QString trava = caminho + QStringLiteral(".lock");
    std::optional<QString> impedimento = Impedimento(caminho);
    struct stat info {};
    if (!impedimento && ::lstat(QFile::encodeName(trava).constData(), &info) == 0 &&
        !S_ISREG(info.st_mode))
        impedimento = QStringLiteral("its lock file %1 is not a regular file").arg(trava);
    if (impedimento) {
        const EErro e = falha(*impedimento);
        if (!Aviso().aviso) throw e;
        Aviso().aviso(QString::fromStdString(e.Mensagem()) +
                      QStringLiteral("; the setting is not kept."));
        return;
    }
    QSettings c(caminho, QSettings::IniFormat);
    const QVariant antes = c.value(chave);
    c.setValue(chave, valor);
    c.sync();
    if (c.status() != QSettings::NoError)
        throw falha(QStringLiteral("its folder or the file refuses writing"));
    // never a file the next start would refuse: keys of no use to this program go first
    if (QFileInfo(caminho).size() <= LimiteConfiguracao) return;
    for (const QString& k : c.allKeys())
        if (!ChavesConhecidas().contains(k)) c.remove(k);
    c.sync();
    if (c.status() == QSettings::NoError && QFileInfo(caminho).size() <= LimiteConfiguracao) return;
    // the new value itself does not fit: the one before it stays
    if (antes.isValid())
        c.setValue(chave, antes);
    else
        c.remove(chave);
    c.sync();
    throw falha(QStringLiteral("its values do not fit in %1 KB").arg(LimiteConfiguracao / 1024));
}
