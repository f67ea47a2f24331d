#pragma once
// The interface language. The texts in the source are Portuguese; English comes from the
// translation built into the program. Numbers keep the decimal comma in both languages:
// they never go through the translation nor through a locale.

#include <QString>
#include <optional>

enum class TIdioma { Portugues, Ingles };

// "pt" or "en" (any case); anything else is no language.
std::optional<TIdioma> InterpretaIdioma(const QString& codigo);
QString CodigoIdioma(TIdioma idioma);

// Installs the English translation or takes it away; every window is told at once
// (QEvent::LanguageChange). Needs the application object.
void DefineIdioma(TIdioma idioma);
TIdioma IdiomaAtual();

// The language the user last chose in the window, kept in the user's settings. Keeping it
// throws EErro when the settings cannot be written.
std::optional<TIdioma> IdiomaGuardado();
void GuardaIdioma(TIdioma idioma);

// The language a run starts in: the command line's, else the one kept, else Portuguese.
TIdioma IdiomaInicial(std::optional<TIdioma> linhaComando);

// The application's title in the interface language.
QString TituloTraduzido();
