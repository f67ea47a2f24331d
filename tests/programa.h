#pragma once
// The program itself run as a user would from a shell with no display: DISPLAY,
// WAYLAND_DISPLAY, QT_QPA_PLATFORM and XDG_RUNTIME_DIR unset, then the given variables set.

#include <QProcess>
#include <QStringList>
#include <utility>
#include <vector>

struct TSaidaPrograma {
    int status = -1;  // -1: killed or crashed
    QByteArray saida, erro;
};

inline TSaidaPrograma RodaPrograma(const QString& programa, const QStringList& argumentos,
                                   const std::vector<std::pair<QString, QString>>& ambiente = {},
                                   const QString& pasta = {}) {
    QProcess p;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        amb.remove(v);
    for (const auto& [nome, valor] : ambiente) amb.insert(nome, valor);
    p.setProcessEnvironment(amb);
    if (!pasta.isEmpty()) p.setWorkingDirectory(pasta);
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000)) p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}
