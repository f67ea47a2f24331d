/*
 * Fixes the number format in both directions: TextoNumero writes a value with up to 15 significant
 * digits and a decimal comma, and ConverteNumero reads typed text back or throws EErro. The tables
 * cover the switch to scientific notation, the accepted grammar, the two error messages and
 * rounding at the limits of a double. Neither direction may depend on the process locale, which
 * one test changes and then restores.
 */
#include "geometry/texto_numero.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "geometry/erros.h"

namespace {

TEST(TextoNumero, QuinzeDigitosEVirgula) {
    struct Caso {
        double valor;
        const char* texto;
    };
    // Plain notation runs from 0,0001 up to fifteen integer digits; 0.000099 and 1e15 fall just
    // outside and turn scientific. The exponent has no plus sign and no leading zeros, and a
    // negative zero loses its sign.
    const Caso casos[] = {
        {0, "0"},
        {-0.0, "0"},
        {1500, "1500"},
        {-250, "-250"},
        {0.5773502691896257, "0,577350269189626"},
        {-0.000222, "-0,000222"},
        {0.00001, "1E-5"},
        {0.00005, "5E-5"},
        {2.5E20, "2,5E20"},
        {123456789012345678.0, "1,23456789012346E17"},
        {0.0001, "0,0001"},
        {0.000099, "9,9E-5"},
        {12.5, "12,5"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {9999999999999999.0, "1E16"},  // carry through every digit
        {0.1, "0,1"},
        {1.0 / 3, "0,333333333333333"},
        {-2.0 / 3, "-0,666666666666667"},
        {std::numeric_limits<double>::max(), "1,79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {8.2e-18, "8,2E-18"},
    };
    for (const Caso& c : casos) EXPECT_EQ(TextoNumero(c.valor), c.texto) << c.valor;
}

TEST(TextoNumero, ExtendidoSemArredondarParaDouble) {
    // Just below 1 by less than a double can hold: 18 digits read 0,999999999999999999...
    const long double quase1 = 1.0L - std::ldexp(1.0L, -62);
    EXPECT_EQ(TextoNumero(quase1), "1");
    // 2^-40 is about 9.095e-13, which fifteen digits show as 1,00000000000091. The sum is exact in
    // a double too, so the narrowed value must read the same.
    EXPECT_EQ(TextoNumero(1.0L + std::ldexp(1.0L, -40)), "1,00000000000091");
    EXPECT_EQ(TextoNumero(static_cast<double>(1.0L + std::ldexp(1.0L, -40))), "1,00000000000091");
}

TEST(TextoNumero, IndependeDoLocaleDaMaquina) {
    const char* antes = std::setlocale(LC_NUMERIC, nullptr);
    // The text is copied because a later setlocale call may overwrite the string that the pointer
    // refers to.
    const std::string salvo = antes ? antes : "C";
    // A locale with a decimal comma is preferred, since that is where C library conversions would
    // behave differently; the last choice is a fallback for machines without one.
    if (!std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        std::setlocale(LC_NUMERIC, "C.UTF-8");
    EXPECT_EQ(TextoNumero(12.5), "12,5");
    EXPECT_EQ(ConverteNumero("12,5"), 12.5);
    EXPECT_THROW(ConverteNumero("12.5"), EErro);
    // The locale belongs to the whole process, so leaving it changed would leak into the tests
    // that follow.
    std::setlocale(LC_NUMERIC, salvo.c_str());
}

TEST(ConverteNumero, TextosValidos) {
    struct Caso {
        const char* texto;
        double valor;
    };
    // Spaces around the number, a plus sign, either case of E and a missing side of the comma are
    // accepted. 1E-400 is too small for a double and quietly becomes 0, whereas too large a value
    // throws.
    const Caso casos[] = {
        {"150", 150},
        {"12,5", 12.5},
        {"  -1,5  ", -1.5},
        {"+7", 7},
        {",5", 0.5},
        {"5,", 5},
        {"1E3", 1000},
        {"1e-3", 0.001},
        {"-2,5E+2", -250},
        {"0", 0},
        {"1E-400", 0},
        {"0,1", 0.1},
        {"1,7976931348623157E308", std::numeric_limits<double>::max()},
    };
    for (const Caso& c : casos) EXPECT_EQ(ConverteNumero(c.texto), c.valor) << c.texto;
    EXPECT_TRUE(std::signbit(ConverteNumero("-0")));
}

TEST(ConverteNumero, TextosInvalidosDaoAMensagemComOTextoDigitado) {
    const std::string longo(5000, '9');
    // A point is refused even as a thousands separator, and a tab is not trimmed as spaces are.
    // The message quotes the text untrimmed, so three spaces appear as three spaces.
    const char* invalidos[] = {"",    "   ",     "12.5",  "1,2,3", "1e",    "+-1", "0x10",
                               "nan", "inf",     "1 2",   "abc",   "1E+",   "E5",  ",",
                               "-",   "1.000,5", "1e5,5", "١٢",    "12,5x", "\t1"};
    for (const char* t : invalidos) {
        try {
            ConverteNumero(t);
            ADD_FAILURE() << "aceitou '" << t << "'";
        } catch (const EErro& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(t) + "' is not a valid floating point value");
        }
    }
    EXPECT_THROW(ConverteNumero(longo + "x"), EErro);
}

// Typed text may hold a NUL: the message keeps all of it, what() only up to the NUL.
TEST(ConverteNumero, TextoComNulFicaInteiroNaMensagem) {
    // Built by count, because a NUL inside a plain literal would end the string there.
    const std::string nul(1, '\0');
    for (const std::string& t : {"1" + nul + "5", nul, nul + "1", "12,5" + nul}) {
        try {
            ConverteNumero(t);
            ADD_FAILURE() << "aceitou um texto com NUL";
        } catch (const EErro& e) {
            EXPECT_EQ(e.Mensagem(), "'" + t + "' is not a valid floating point value");
            EXPECT_EQ(std::string(e.what()), e.Mensagem().substr(0, e.Mensagem().find('\0')));
        }
    }
}

TEST(ConverteNumero, GrandeDemaisParaUmDoubleEstoura) {
    const std::string longo(400, '9');
    // Overflow comes from the exponent, from the digit count alone (400 nines) or from the leading
    // digit (2E308). The twenty-digit exponent would not fit a 64-bit integer either.
    for (const std::string& t :
         std::vector<std::string>{"1E309", "-1E309", "1E99999999999999999999", longo, "2E308"}) {
        try {
            ConverteNumero(t);
            ADD_FAILURE() << "aceitou " << t;
        } catch (const EErro& e) {
            EXPECT_STREQ(e.what(), "Floating point overflow") << t;
        }
    }
}

TEST(ConverteNumero, DigitosLongosArredondamCorretamente) {
    // Long input must be neither cut nor counted wrongly: 300 leading zeros add nothing, and 300
    // nines, 1e300 - 1, round to the double 1e300.
    EXPECT_EQ(ConverteNumero(std::string(300, '0') + "1,5"), 1.5);
    EXPECT_EQ(ConverteNumero("0," + std::string(20, '3')), 1.0 / 3);
    EXPECT_EQ(ConverteNumero(std::string(300, '9')), 1e300);
}

TEST(ConverteNumero, IdaEVoltaPeloTexto) {
    // These values need at most 15 significant digits, which is why the trip is exact; 1.0 / 3
    // would come back as a different double.
    for (double v : {150.0, -0.000222, 12.5, 1e-5, 2.5e20, 0.577350269189626})
        EXPECT_EQ(ConverteNumero(TextoNumero(v)), v) << v;
}

}  // namespace
