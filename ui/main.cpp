/*
 * Runs the program: a command line that wants no window is handled before any QApplication exists,
 * otherwise the main window is shown and the named file opened in it.
 */
#include <QApplication>

#include "ui/linha_comando.h"
#include "ui/principal.h"
#include "ui/titulo.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationVersion(QStringLiteral(MAVO_VERSAO));
    if (!PedeJanela(argc, argv)) return ExecutaSemJanela(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mavo3d"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(TituloAplicacao));
    QApplication::setDesktopFileName(QStringLiteral(MAVO_ID));
    QString arquivo;
    // Zero or more is an exit code and ends here; a negative value goes on to the window.
    if (const int fim = AnalisaArgumentosJanela(QApplication::arguments(), arquivo); fim >= 0)
        return fim;
    TPrincipal Principal;
    Principal.show();
    // after the start-up sequence, so that the default net does not replace the file's
    if (!arquivo.isEmpty()) Principal.AbreCena(arquivo);
    return app.exec();
}
