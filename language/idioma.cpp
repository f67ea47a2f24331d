/*
 * Switches the interface between its Portuguese source texts and the English translation, and
 * remembers the choice. DefineIdioma swaps translators on the application object: English uses the
 * program's own, Portuguese uses Qt's. The current language and both translators are kept in
 * function-local statics. IdiomaInicial only decides on a language; it takes effect when passed to
 * DefineIdioma.
 */
#include "language/idioma.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "geometry/erros.h"
#include "language/configuracao.h"
#include "language/titulo.h"

namespace {

constexpr const char* ChaveIdioma = "interface/idioma";

// The translator is a child of the application and is deleted with it; the QPointer then reads
// null, so a later call loads a new one instead of using a dangling pointer.
QPointer<QTranslator>& Tradutor() {
    static QPointer<QTranslator> tradutor;
    return tradutor;
}

// Qt's own texts (file dialogs, message box buttons, the help's headings) in Brazilian
// Portuguese, from the system's Qt translations; without them they stay English.
QPointer<QTranslator>& TradutorQt() {
    static QPointer<QTranslator> tradutor;
    return tradutor;
}

bool& Ingles() {
    static bool ingles = false;
    return ingles;
}

void InstalaQtPortugues(QCoreApplication* app) {
    QPointer<QTranslator>& qt = TradutorQt();
    if (!qt) {
        auto* novo = new QTranslator(app);
        if (!novo->load(QStringLiteral("qtbase_pt_BR"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            // TradutorQt() stays null after a failed load, so a later call tries again.
            delete novo;
            return;
        }
        qt = novo;
    }
    QCoreApplication::installTranslator(qt);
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
    // Matching the language is not enough, its translator must exist as well: at start Ingles() is
    // already false but TradutorQt() is null, so the first call for Portuguese still goes on to
    // install Qt's texts.
    if (ingles == Ingles() && (ingles ? bool(tradutor) : bool(TradutorQt()))) return;
    if (ingles) {
        if (TradutorQt()) QCoreApplication::removeTranslator(TradutorQt());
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
    } else {
        if (tradutor) QCoreApplication::removeTranslator(tradutor);
        InstalaQtPortugues(app);
    }
    Ingles() = ingles;
    // the windows retranslate now, not at the next pass of the event loop
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

TIdioma IdiomaAtual() {
    return Ingles() ? TIdioma::Ingles : TIdioma::Portugues;
}

std::optional<TIdioma> IdiomaGuardado() {
    // A setting that is absent or cannot be read comes as an invalid QVariant, whose text matches
    // neither code, so the result is no language.
    return InterpretaIdioma(LeConfiguracao(QLatin1String(ChaveIdioma)).toString());
}

void GuardaIdioma(TIdioma idioma) {
    try {
        // A normal return does not prove the choice was stored: with a notice set,
        // GravaConfiguracao reports a skipped write there instead of throwing.
        GravaConfiguracao(QLatin1String(ChaveIdioma), CodigoIdioma(idioma));
    } catch (const EErro& e) {
        throw EErro(std::string("the choice of language cannot be kept: ") + e.what());
    }
}

TIdioma IdiomaInicial(std::optional<TIdioma> linhaComando) {
    if (linhaComando) return *linhaComando;
    return IdiomaGuardado().value_or(TIdioma::Portugues);
}

QString TituloTraduzido() {
    // The context must equal the one in titulo.h's QT_TRANSLATE_NOOP, or the lookup falls back to
    // the source text.
    return QCoreApplication::translate("Mavo3D", TituloAplicacao);
}
