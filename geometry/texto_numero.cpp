/*
 * Writes numbers as decimal-comma text and reads typed text back into doubles. On the way out,
 * zero, infinities and NaN are answered first; any other value goes through Decompoe, which gives
 * bare digits and an exponent, and then through Fixo or Cientifico, while the caller puts the sign
 * in front. On the way in, ConverteNumero checks the text itself and builds a copy with a decimal
 * point, so strtod_l sees only text already known to be well formed.
 */
#include "geometry/texto_numero.h"

#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "geometry/erros.h"

namespace {

constexpr int Digitos = 15;

// |valor| as 0.d1d2... × 10^expoente, rounded to 15 significant digits by first expanding
// to 18 and then rounding half up on the 16th; trailing zeros dropped.
struct TDecimal {
    std::string digitos;
    int expoente = 0;
};

// Needs a finite value: the text of an infinity or NaN has no exponent to find. The sign is
// dropped here.
TDecimal Decompoe(long double valor) {
    char buf[64];
    // d.ddddddddddddddddde±x: 18 significant digits, independent of the locale.
    const auto r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific, 17);
    const std::string texto(buf, r.ptr);
    const auto e = texto.find('e');
    TDecimal d;
    for (std::size_t i = 0; i < e; ++i)
        if (texto[i] != '.') d.digitos += texto[i];
    // One more than the printed exponent, since the point moves ahead of the first digit: 1500
    // prints as 1.5e+03 and becomes 0.15 × 10^4.
    d.expoente = std::stoi(texto.substr(e + 1)) + 1;

    const bool sobe = d.digitos[Digitos] >= '5';
    d.digitos.resize(Digitos);
    if (sobe) {
        int i = Digitos - 1;
        while (i >= 0 && d.digitos[i] == '9') d.digitos[i--] = '0';
        if (i >= 0) {
            ++d.digitos[i];
        } else {
            // All fifteen digits were nines and are now zeros; a leading 1 and a higher exponent
            // carry the value to the next power of ten.
            d.digitos.insert(d.digitos.begin(), '1');
            d.digitos.pop_back();
            ++d.expoente;
        }
    }
    while (d.digitos.size() > 1 && d.digitos.back() == '0') d.digitos.pop_back();
    return d;
}

// Digits 15 give "1500" with expoente 4, "1,5" with 1 and "0,0015" with -2.
std::string Fixo(const TDecimal& d) {
    std::string t;
    const int e = d.expoente;
    const int n = static_cast<int>(d.digitos.size());
    if (e > 0) {
        t = d.digitos.substr(0, std::min(e, n));
        if (e > n) t.append(e - n, '0');
    } else {
        t.assign(1, '0');
    }
    const int usados = e > 0 ? std::min(e, n) : 0;
    if (usados < n) {
        t += FormatoNumeros.SeparadorDecimal;
        if (e < 0) t.append(-e, '0');
        t += d.digitos.substr(usados);
    }
    return t;
}

std::string Cientifico(const TDecimal& d) {
    std::string t(1, d.digitos[0]);
    if (d.digitos.size() > 1) {
        t += FormatoNumeros.SeparadorDecimal;
        t += d.digitos.substr(1);
    }
    return t + "E" + std::to_string(d.expoente - 1);
}

}  // namespace

std::string TextoNumero(long double valor) {
    if (valor == 0) return "0";
    if (!std::isfinite(valor)) return std::isnan(valor) ? "NAN" : (valor > 0 ? "INF" : "-INF");
    const TDecimal d = Decompoe(valor);
    const std::string sinal = valor < 0 ? "-" : "";
    // The fixed range runs from 0,0001 (expoente -3) up to fifteen whole digits; 0.00001 becomes
    // "1E-5" and 10^15 becomes "1E15".
    if (d.expoente >= -3 && d.expoente <= Digitos) return sinal + Fixo(d);
    return sinal + Cientifico(d);
}

std::string TextoCasas(long double valor, int casas) {
    if (valor == 0) return "0";
    if (!std::isfinite(valor)) return TextoNumero(valor);
    TDecimal d = Decompoe(valor);
    // 1234.5678 to 2 places: expoente 4 keeps 6 digits, the seventh is 7, and the result is
    // "1234,57".
    const int guardados = d.expoente + casas;  // digits up to the last place asked
    if (guardados < static_cast<int>(d.digitos.size())) {
        // A negative count means the value is below a tenth of the last place, so it cannot round
        // up. At zero the first digit decides: 0.06 to one place gives "0,1".
        const bool sobe = guardados >= 0 && d.digitos[guardados] >= '5';
        d.digitos.resize(std::max(guardados, 0));
        int i = static_cast<int>(d.digitos.size()) - 1;
        while (sobe && i >= 0 && d.digitos[i] == '9') d.digitos[i--] = '0';
        if (sobe && i >= 0) {
            ++d.digitos[i];
        } else if (sobe) {
            d.digitos.insert(d.digitos.begin(), '1');
            ++d.expoente;
        }
        while (!d.digitos.empty() && d.digitos.back() == '0') d.digitos.pop_back();
        // Leaving before the sign is added keeps -0.0004 to two places from showing as "-0".
        if (d.digitos.empty()) return "0";
    }
    std::string texto = valor < 0 ? "-" : "";
    texto += Fixo(d);
    return texto;
}

std::string TextoFolha(long double valor, std::optional<int> casas) {
    return casas ? TextoCasas(valor, *casas) : TextoNumero(valor);
}

std::string TextoNumero(double valor) {
    return TextoNumero(static_cast<long double>(valor));
}

namespace {

bool EhDigito(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void Invalido(const std::string& texto) {
    throw EErro("'" + texto + "' is not a valid floating point value");
}

// strtod under the "C" locale, whatever locale the process runs in.
double ParaDouble(const std::string& normalizado) {
    // Made once and passed to each call, so the process locale is neither read nor changed.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    errno = 0;
    return strtod_l(normalizado.c_str(), nullptr, c);
}

}  // namespace

double ConverteNumero(const std::string& texto) {
    std::size_t i = 0, fim = texto.size();
    while (i < fim && texto[i] == ' ') ++i;
    while (fim > i && texto[fim - 1] == ' ') --fim;

    std::string normalizado;
    if (i < fim && (texto[i] == '+' || texto[i] == '-')) normalizado += texto[i++];
    int digitos = 0;
    bool virgula = false;
    // Stops at the first character that fits neither a digit nor the first comma. ",5" and "5,"
    // both pass, but a lone comma has no digit and is refused.
    for (; i < fim; ++i) {
        const char ch = texto[i];
        if (EhDigito(ch)) {
            normalizado += ch;
            ++digitos;
        } else if (ch == FormatoNumeros.SeparadorDecimal && !virgula) {
            normalizado += '.';
            virgula = true;
        } else {
            break;
        }
    }
    if (digitos == 0) Invalido(texto);
    if (i < fim && (texto[i] == 'E' || texto[i] == 'e')) {
        normalizado += 'e';
        ++i;
        if (i < fim && (texto[i] == '+' || texto[i] == '-')) normalizado += texto[i++];
        const std::size_t inicio = i;
        while (i < fim && EhDigito(texto[i])) normalizado += texto[i++];
        // Without this check strtod_l would stop before the bare "e" and quietly return the
        // mantissa.
        if (i == inicio) Invalido(texto);
    }
    // Catches a decimal point, a second comma or a space inside the number.
    if (i != fim) Invalido(texto);

    const double valor = ParaDouble(normalizado);
    // Letters such as "inf" were refused above, so infinity here can only mean overflow. A number
    // too small for a double passes as zero or a tiny value.
    if (std::isinf(valor)) throw EErro(MsgEstouro);
    return valor;
}
