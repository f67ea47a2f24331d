#include <QApplication>

#include "ui/principal.h"
#include "ui/titulo.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mavo3d"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(TituloAplicacao));
    QApplication::setDesktopFileName(QStringLiteral("mavo3d"));
    TPrincipal Principal;
    Principal.show();
    return app.exec();
}
