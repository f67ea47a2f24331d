#include <QApplication>
#include <csignal>

#include "app/linha_comando.h"
#include "language/idioma.h"
#include "ui/window/arquivos.h"
#include "ui/window/principal.h"

int main(int argc, char* argv[]) {
    // a write past the file size limit fails with its error instead of ending the program
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication::setApplicationVersion(QStringLiteral(MAVO_VERSAO));
    if (const int fim = ConfereUtf8(argc, argv); fim >= 0) return fim;
    if (!PedeJanela(argc, argv)) return ExecutaSemJanela(argc, argv);
    if (!TemTela(argc, argv)) return SemTelaParaJanela(argc, argv);
    GuardaPartidaDaTela(argc, argv);
    QApplication app(argc, argv);
    SoltaPartidaDaTela();
    QApplication::setApplicationName(QStringLiteral("mavo3d"));
    QApplication::setDesktopFileName(QStringLiteral(MAVO_ID));
    QString arquivo;
    std::optional<TIdioma> idioma;
    if (const int fim = AnalisaArgumentosJanela(QApplication::arguments(), arquivo, idioma);
        fim >= 0)
        return fim;
    // before the window: it is built in the language it starts in
    DefineIdioma(IdiomaInicial(idioma));
    QApplication::setApplicationDisplayName(TituloTraduzido());
    TPrincipal Principal;
    Principal.show();
    // after the start-up sequence, so that the default net does not replace the file's
    if (!arquivo.isEmpty()) Principal.Arquivos->AbreCena(arquivo);
    return app.exec();
}
