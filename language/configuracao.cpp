#include "language/configuracao.h"

#include <QDir>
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

}  // namespace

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
    if (const auto impedimento = Impedimento(caminho)) throw falha(*impedimento);
    QSettings c(caminho, QSettings::IniFormat);
    c.setValue(chave, valor);
    c.sync();
    if (c.status() != QSettings::NoError)
        throw falha(QStringLiteral("its folder or the file refuses writing"));
}
