#pragma once
// Numbers as the user sees and types them: 15 significant digits and the decimal
// comma, whatever the machine's locale. The C and C++ global locales are never touched.

#include <optional>
#include <string>
#include <string_view>

// The program's fixed format settings (Brazilian conventions). Only the decimal
// separator shows: no currency, date or time is ever formatted, and shown numbers
// carry no thousands separator.
struct TFormatoNumeros {
    std::string_view SimboloMoeda = "R$";
    int FormatoMoeda = 2;
    int FormatoMoedaNegativa = 9;
    char SeparadorMilhar = '.';
    char SeparadorDecimal = ',';
    int DecimaisMoeda = 6;
    char SeparadorData = '/';
    std::string_view DataCurta = "dd/mm/yyyy";
    std::string_view DataLonga = "dd/mm/yyyy hh:mm:ss";
    char SeparadorHora = ':';
    std::string_view SufixoManha = "AM";
    std::string_view SufixoTarde = "PM";
    std::string_view HoraCurta = "hh:mm";
    std::string_view HoraLonga = "hh:mm";
};
inline constexpr TFormatoNumeros FormatoNumeros{};

// General format with 15 significant digits: "1500", "0,577350269189626", "1E-5", "2,5E20".
// The long double form shows an extended value without rounding it to double first.
std::string TextoNumero(double valor);
std::string TextoNumero(long double valor);

// For a handout: the number as shown above, rounded half up to `casas` places (0 to 15) and
// always in fixed notation, trailing zeros dropped: "0,577", "-1500", "0" (never "-0").
std::string TextoCasas(long double valor, int casas);
// TextoCasas when places are asked, TextoNumero otherwise.
std::string TextoFolha(long double valor, std::optional<int> casas);

// Text to double: spaces around, optional sign, digits with at most one decimal comma,
// optional exponent. Throws EErro "'<texto>' is not a valid floating point value" for
// anything else, and "Floating point overflow" for a number too large for a double.
double ConverteNumero(const std::string& texto);
