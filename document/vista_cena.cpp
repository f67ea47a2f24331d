/*
 * Converts a scene's view settings between JSON and TVistaCena. On reading, an absent field stays
 * an empty optional, while a present field of the wrong type or range throws EErro through Falha,
 * so no half-read view is returned. On writing, only the fields that hold a value are put out, so
 * absence survives a round trip.
 */
#include "document/vista_cena.h"

#include <cmath>

#include "document/vista_cena_json.h"
#include "geometry/erros.h"
#include "render/ampliacao.h"
#include "render/outside/vista_orbita.h"

namespace {

using Json = nlohmann::json;

// Always throws, and [[noreturn]] tells the compiler so: callers go on after a failed check
// without a return of their own.
[[noreturn]] void Falha(const QString& nome, const QString& motivo) {
    throw EErro((nome + QStringLiteral(": ") + motivo).toStdString());
}

QString Nome(const char* campo) {
    return QStringLiteral("the view's \"%1\"").arg(QLatin1String(campo));
}

// Absent gives nullopt and a boolean gives its value; anything else throws, a JSON null or a 0
// included.
std::optional<bool> Booleano(const Json& v, const char* campo, const QString& nome) {
    const auto it = v.find(campo);
    if (it == v.end()) return std::nullopt;
    if (!it->is_boolean()) Falha(nome, Nome(campo) + QStringLiteral(" must be true or false"));
    return it->get<bool>();
}

// Two numbers, each checked by dentro.
template <typename F>
std::optional<std::array<double, 2>> Par(const Json& v, const char* campo, const QString& nome,
                                         const QString& regra, F dentro) {
    const auto it = v.find(campo);
    if (it == v.end()) return std::nullopt;
    // The shape is tested from left to right, so the elements are looked at only once the value is
    // known to be a list of two. Only then are they read as numbers.
    const bool forma =
        it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number();
    if (!forma) Falha(nome, Nome(campo) + QStringLiteral(" must be a list of 2 numbers ") + regra);
    const std::array<double, 2> p{(*it)[0].get<double>(), (*it)[1].get<double>()};
    // dentro gets the position as well as the number, so the two places may have different ranges,
    // as in "orbita".
    for (int k = 0; k < 2; ++k)
        if (!std::isfinite(p[k]) || !dentro(k, p[k]))
            Falha(nome, Nome(campo) + QStringLiteral(" must be a list of 2 numbers ") + regra);
    return p;
}

// A whole number as written (1 and 1.0 alike), within ±limite.
bool Inteiro(const Json& v, std::int64_t limite, std::int64_t& n) {
    if (!v.is_number()) return false;
    // Read as a double so that 1 and 1.0 pass alike and 1.5 fails the trunc test. The limits
    // passed in, 1000 and DeslocamentoMaximo (2^30), are far below 2^53, so the conversion to an
    // integer is exact. On failure n is left as it was.
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > static_cast<double>(limite))
        return false;
    n = static_cast<std::int64_t>(d);
    return true;
}

}  // namespace

// Tests whether fields are present, not what they hold: a view whose only field is false is not
// empty. A field added to TVistaCena must be added here too, as well as to the reader and the
// writer.
bool TVistaCena::Vazia() const {
    return !Ampliacao && !Deslocamento && !PerspectivaTotal && !RedeControle && !RotulosPontos &&
           !Construcao && !Parametros && !SPrimeiro && !Orbita && !VistaExterna;
}

TVistaCena LeVistaCena(const Json& v, const QString& nome) {
    if (!v.is_object()) Falha(nome, QStringLiteral("\"vista\" must be an object"));
    TVistaCena vista;
    if (const auto it = v.find("ampliacao"); it != v.end()) {
        std::int64_t n = 0;
        // The limit of 1000 keeps the number within an int before the cast; AmpliacaoValida then
        // decides which values are allowed.
        if (!Inteiro(*it, 1000, n) || !AmpliacaoValida(static_cast<int>(n)))
            Falha(nome, Nome("ampliacao") + QStringLiteral(" must be 100, 150, 200 or 300"));
        vista.Ampliacao = static_cast<int>(n);
    }
    if (const auto it = v.find("deslocamento"); it != v.end()) {
        std::array<std::int64_t, 2> d{};
        // The size is checked before the elements are read. [10, -20.0] is accepted as 10 and -20,
        // and [10.5, 0] is refused.
        const bool certo = it->is_array() && it->size() == 2 &&
                           Inteiro((*it)[0], DeslocamentoMaximo, d[0]) &&
                           Inteiro((*it)[1], DeslocamentoMaximo, d[1]);
        if (!certo)
            Falha(nome, Nome("deslocamento") +
                            QStringLiteral(" must be a list of 2 integers from %1 to %2")
                                .arg(-DeslocamentoMaximo)
                                .arg(DeslocamentoMaximo));
        vista.Deslocamento = d;
    }
    vista.PerspectivaTotal = Booleano(v, "perspectivaTotal", nome);
    vista.RedeControle = Booleano(v, "redeControle", nome);
    vista.RotulosPontos = Booleano(v, "rotulosPontos", nome);
    vista.Construcao = Booleano(v, "construcao", nome);
    // s and t share one range, so the position is ignored; both ends are allowed.
    vista.Parametros = Par(v, "parametros", nome, QStringLiteral("s, t from 0 to 1"),
                           [](int, double p) { return p >= 0 && p <= 1; });
    vista.SPrimeiro = Booleano(v, "sPrimeiro", nome);
    vista.Orbita =
        Par(v, "orbita", nome,
            QStringLiteral("azimuth from 0 to 360, elevation from -%1 to %1").arg(ElevacaoMaxima),
            [](int k, double p) {
                // The azimuth's range is half open, so that each direction has one value: 0 is
                // accepted and 360 is not. The elevation may reach its limit on either side.
                return k == 0 ? p >= 0 && p < 360 : p >= -ElevacaoMaxima && p <= ElevacaoMaxima;
            });
    vista.VistaExterna = Booleano(v, "vistaExterna", nome);
    return vista;
}

nlohmann::ordered_json JsonVistaCena(const TVistaCena& vista) {
    // Made an object from the start, so that an empty view is written as {} and not as null, which
    // LeVistaCena refuses. The ordered type keeps the keys in the order they are added below.
    nlohmann::ordered_json v = nlohmann::ordered_json::object();
    if (vista.Ampliacao) v["ampliacao"] = *vista.Ampliacao;
    if (vista.Deslocamento) v["deslocamento"] = *vista.Deslocamento;
    if (vista.PerspectivaTotal) v["perspectivaTotal"] = *vista.PerspectivaTotal;
    if (vista.RedeControle) v["redeControle"] = *vista.RedeControle;
    if (vista.RotulosPontos) v["rotulosPontos"] = *vista.RotulosPontos;
    if (vista.Construcao) v["construcao"] = *vista.Construcao;
    if (vista.Parametros) v["parametros"] = *vista.Parametros;
    if (vista.SPrimeiro) v["sPrimeiro"] = *vista.SPrimeiro;
    if (vista.Orbita) v["orbita"] = *vista.Orbita;
    if (vista.VistaExterna) v["vistaExterna"] = *vista.VistaExterna;
    return v;
}
