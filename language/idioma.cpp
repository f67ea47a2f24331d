#include "language/idioma.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

#include "geometry/erros.h"
#include "language/titulo.h"

namespace {

constexpr const char* ChaveIdioma = "interface/idioma";

QSettings Configuracao() {
    // named here, not taken from the application, so that every entry point finds the same file
    return QSettings(QSettings::UserScope, QStringLiteral("mavo3d"), QStringLiteral("mavo3d"));
}

QPointer<QTranslator>& Tradutor() {
    static QPointer<QTranslator> tradutor;
    return tradutor;
}

bool& Ingles() {
    static bool ingles = false;
    return ingles;
}

}  // namespace

std::optional<TIdioma> InterpretaIdioma(const QString& codigo) {
    if (codigo.compare(QLatin1String("pt"), Qt::CaseInsensitive) == 0) return TIdioma::Portugues;
    if (codigo.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return TIdioma::Ingles;
    return std::nullopt;
}

QString CodigoIdioma(TIdioma idioma) {
    return idioma == TIdioma::Ingles ? QStringLiteral("en") : QStringLiteral("pt");
}

void DefineIdioma(TIdioma idioma) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QPointer<QTranslator>& tradutor = Tradutor();
    const bool ingles = idioma == TIdioma::Ingles;
    if (ingles == Ingles() && (!ingles || tradutor)) return;
    if (ingles) {
        if (!tradutor) {
            auto* novo = new QTranslator(app);
            if (!novo->load(QStringLiteral(":/traducoes/mavo3d_en.qm"))) {
                delete novo;
                qWarning("mavo3d: the English translation is missing from the program");
                return;
            }
            tradutor = novo;
        }
        QCoreApplication::installTranslator(tradutor);
    } else if (tradutor) {
        QCoreApplication::removeTranslator(tradutor);
    }
    Ingles() = ingles;
    // the windows retranslate now, not at the next pass of the event loop
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

TIdioma IdiomaAtual() {
    return Ingles() ? TIdioma::Ingles : TIdioma::Portugues;
}

std::optional<TIdioma> IdiomaGuardado() {
    return InterpretaIdioma(Configuracao().value(QLatin1String(ChaveIdioma)).toString());
}

void GuardaIdioma(TIdioma idioma) {
    QSettings c = Configuracao();
    c.setValue(QLatin1String(ChaveIdioma), CodigoIdioma(idioma));
    c.sync();
    if (c.status() != QSettings::NoError)
        throw EErro(("the choice of language cannot be kept: " + c.fileName() +
                     QStringLiteral(" cannot be written"))
                        .toStdString());
}

TIdioma IdiomaInicial(std::optional<TIdioma> linhaComando) {
    if (linhaComando) return *linhaComando;
    return IdiomaGuardado().value_or(TIdioma::Portugues);
}

QString TituloTraduzido() {
    return QCoreApplication::translate("Mavo3D", TituloAplicacao);
}
