#include "document/arquivo_cena.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <bit>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "geometry/erros.h"
#include "surface/bezier.h"

using Json = nlohmann::ordered_json;

namespace {

[[noreturn]] void Falha(const QString& nome, const QString& motivo) {
    throw EErro((nome + QStringLiteral(": ") + motivo).toStdString());
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QString Nome(const QString& caminho) {
    const QString n = QFileInfo(caminho).fileName();
    return n.isEmpty() ? caminho : n;
}

// Whole numbers only, as written: 1500 and 1500.0 are the same integer.
bool Inteiro(const Json& v, long long& n) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned() && v.get<unsigned long long>() > 1ULL << 62) return false;
        n = v.get<long long>();
        return true;
    }
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    if (!(std::fabs(d) < 0x1p62) || std::trunc(d) != d) return false;
    n = static_cast<long long>(d);
    return true;
}

const Json& Campo(const Json& raiz, const char* campo, const QString& nome) {
    const auto it = raiz.find(campo);
    if (it == raiz.end())
        Falha(nome, QStringLiteral("the field \"%1\" is missing").arg(QLatin1String(campo)));
    return *it;
}

std::array<int, 3> LeCamera(const Json& v, const QString& nome) {
    if (!v.is_array() || v.size() != 3)
        Falha(nome, QStringLiteral("\"camera\" must be a list of 3 integers x, y, z"));
    std::array<int, 3> c{};
    for (int k = 0; k < 3; ++k) {
        long long n = 0;
        if (!Inteiro(v[k], n))
            Falha(nome, QStringLiteral("camera value %1 is not an integer").arg(Q(v[k].dump())));
        if (n < CameraMinima || n > CameraMaxima)
            Falha(nome, QStringLiteral("camera value %1 is outside the range %2 to %3")
                            .arg(n)
                            .arg(CameraMinima)
                            .arg(CameraMaxima));
        c[k] = static_cast<int>(n);
    }
    return c;
}

TRede LeRede(const Json& v, const QString& nome) {
    const bool forma = v.is_array() && v.size() == 4 &&
                       std::all_of(v.begin(), v.end(),
                                   [](const Json& l) { return l.is_array() && l.size() == 4; });
    if (!forma) Falha(nome, QStringLiteral("the control net needs 4 rows of 4 points"));
    TRede r;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const Json& p = v[i - 1][j - 1];
            const bool numeros =
                p.is_array() && p.size() == 3 &&
                std::all_of(p.begin(), p.end(), [](const Json& c) { return c.is_number(); });
            if (!numeros)
                Falha(
                    nome,
                    QStringLiteral("control point [%1,%2] needs 3 numbers x, y, z").arg(i).arg(j));
            const double x = p[0].get<double>(), y = p[1].get<double>(), z = p[2].get<double>();
            if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
                Falha(nome, QStringLiteral("control point [%1,%2] is not finite").arg(i).arg(j));
            r(i, j) = {x, y, z};
        }
    return r;
}

TCor LeCor(const Json& raiz, const char* campo, const QString& nome) {
    const Json& v = Campo(raiz, campo, nome);
    static const QRegularExpression hex(QStringLiteral("^#([0-9A-Fa-f]+)$"));
    const QRegularExpressionMatch m =
        v.is_string() ? hex.match(Q(v.get<std::string>())) : QRegularExpressionMatch();
    if (!m.hasMatch())
        Falha(nome, QStringLiteral("\"%1\" must be a colour written #rrggbb").arg(campo));
    QString digitos = m.captured(1);
    if (digitos.size() > 6) {
        while (digitos.startsWith(QLatin1Char('0'))) digitos.remove(0, 1);
        if (digitos.size() > 6)
            Falha(nome, QStringLiteral("\"%1\" %2 is outside the colours #000000 to #ffffff")
                            .arg(QLatin1String(campo), Q(v.get<std::string>())));
    }
    if (m.captured(1).size() != 6)
        Falha(nome, QStringLiteral("\"%1\" must be a colour written #rrggbb").arg(campo));
    const uint rgb = digitos.toUInt(nullptr, 16);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

std::string Hex(TCor c) {
    return QStringLiteral("#%1%2%3")
        .arg(Vermelho(c), 2, 16, QLatin1Char('0'))
        .arg(Verde(c), 2, 16, QLatin1Char('0'))
        .arg(Azul(c), 2, 16, QLatin1Char('0'))
        .toStdString();
}

// Line and column of a byte offset, both from 1.
QString Lugar(const std::string& texto, std::size_t byte) {
    int linha = 1, coluna = 1;
    for (std::size_t k = 0; k + 1 < byte && k < texto.size(); ++k) {
        if (texto[k] == '\n') {
            ++linha;
            coluna = 1;
        } else {
            ++coluna;
        }
    }
    return QStringLiteral("line %1, column %2").arg(linha).arg(coluna);
}

}  // namespace

bool operator==(const TDadosCena& a, const TDadosCena& b) {
    const auto mesmo = [](double x, double y) {
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    };
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const TPonto &p = a.Rede(i, j), &q = b.Rede(i, j);
            if (!mesmo(p.x, q.x) || !mesmo(p.y, q.y) || !mesmo(p.z, q.z)) return false;
        }
    return a.Camera == b.Camera && a.CorFrente == b.CorFrente && a.CorFundo == b.CorFundo;
}

TDadosCena CenaPadrao() {
    TDadosCena d;
    InicializaControle(d.Rede);
    return d;
}

TDadosCena InterpretaCena(const std::string& texto, const QString& nome) {
    if (texto.find_first_not_of(" \t\r\n") == std::string::npos)
        Falha(nome, QStringLiteral("the file is empty"));
    // the top-level keys, to refuse a field given twice
    std::set<std::string> chaves;
    bool repetida = false;
    int nivel = 0;
    const Json::parser_callback_t observa = [&](int, Json::parse_event_t evento, Json& valor) {
        if (evento == Json::parse_event_t::object_start) ++nivel;
        if (evento == Json::parse_event_t::object_end) --nivel;
        if (evento == Json::parse_event_t::key && nivel == 1 &&
            !chaves.insert(valor.get<std::string>()).second)
            repetida = true;
        return true;
    };
    Json raiz;
    try {
        raiz = Json::parse(texto, observa);
    } catch (const Json::parse_error& e) {
        Falha(nome, QStringLiteral("the file is not valid JSON (%1)").arg(Lugar(texto, e.byte)));
    } catch (const Json::out_of_range&) {
        Falha(nome, QStringLiteral("a number in the file is too large for a double"));
    }
    if (!raiz.is_object()) Falha(nome, QStringLiteral("the file does not hold a JSON object"));
    if (repetida) Falha(nome, QStringLiteral("a field is given more than once"));

    const Json& formato = Campo(raiz, "formato", nome);
    if (!formato.is_string() || formato.get<std::string>() != FormatoCena)
        Falha(nome, QStringLiteral("this is not a Mavo 3D scene (\"formato\" is not \"%1\")")
                        .arg(QLatin1String(FormatoCena)));
    const Json& versao = Campo(raiz, "versao", nome);
    long long v = 0;
    if (!Inteiro(versao, v) || v < 1)
        Falha(nome, QStringLiteral("\"versao\" must be a whole number from 1"));
    if (v > VersaoCena)
        Falha(nome, QStringLiteral("version %1 is newer than this program reads (up to %2)")
                        .arg(v)
                        .arg(VersaoCena));

    TDadosCena d;
    d.Camera = LeCamera(Campo(raiz, "camera", nome), nome);
    d.Rede = LeRede(Campo(raiz, "rede", nome), nome);
    d.CorFrente = LeCor(raiz, "corFrente", nome);
    d.CorFundo = LeCor(raiz, "corFundo", nome);
    return d;
}

std::string TextoCena(const TDadosCena& d) {
    Json rede = Json::array();
    for (int i = 1; i <= 4; ++i) {
        Json linha = Json::array();
        for (int j = 1; j <= 4; ++j) {
            const TPonto& p = d.Rede(i, j);
            linha.push_back(Json::array({p.x, p.y, p.z}));
        }
        rede.push_back(linha);
    }
    Json raiz = {
        {"formato", FormatoCena}, {"versao", VersaoCena},          {"camera", d.Camera},
        {"rede", rede},           {"corFrente", Hex(d.CorFrente)}, {"corFundo", Hex(d.CorFundo)}};
    return raiz.dump(2) + "\n";
}

TDadosCena LeCena(const QString& caminho) {
    const QString nome = Nome(caminho);
    const QFileInfo info(caminho);
    if (!info.exists()) Falha(nome, QStringLiteral("there is no such file"));
    if (info.isDir()) Falha(nome, QStringLiteral("is a folder, not a scene file"));
    if (info.size() > LimiteCena)
        Falha(nome, QStringLiteral("the file is larger than the limit of 1 MB for a scene"));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        Falha(nome, QStringLiteral("the file cannot be read (%1)").arg(arquivo.errorString()));
    // the size may have changed since it was asked, or be unknown for a special file
    const QByteArray bytes = arquivo.read(LimiteCena + 1);
    if (arquivo.error() != QFileDevice::NoError)
        Falha(nome, QStringLiteral("the file cannot be read (%1)").arg(arquivo.errorString()));
    if (bytes.size() > LimiteCena)
        Falha(nome, QStringLiteral("the file is larger than the limit of 1 MB for a scene"));
    return InterpretaCena(bytes.toStdString(), nome);
}

void GravaArquivo(const QString& caminho, const QByteArray& bytes) {
    const QString nome = Nome(caminho);
    const QFileInfo info(caminho);
    if (info.isDir()) Falha(nome, QStringLiteral("a folder is in the way"));
    if (!QFileInfo(info.absolutePath()).isDir())
        Falha(nome, QStringLiteral("the folder %1 does not exist").arg(info.path()));
    QSaveFile arquivo(caminho);
    // unbuffered: a short write shows here, where a buffered flush would let it pass
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Falha(nome, QStringLiteral("the file cannot be written (%1)").arg(arquivo.errorString()));
    if (arquivo.write(bytes) != bytes.size()) {
        const QString motivo = arquivo.error() == QFileDevice::NoError
                                   ? QStringLiteral("the disk is full or the file too large")
                                   : arquivo.errorString();
        arquivo.cancelWriting();
        Falha(nome, QStringLiteral("the file cannot be written (%1)").arg(motivo));
    }
    if (!arquivo.commit())
        Falha(nome, QStringLiteral("the file cannot be written (%1)").arg(arquivo.errorString()));
}

void GravaCena(const QString& caminho, const TDadosCena& d) {
    const QString nome = Nome(caminho);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const TPonto& p = d.Rede(i, j);
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                Falha(nome, QStringLiteral("control point [%1,%2] is not finite").arg(i).arg(j));
        }
    GravaArquivo(caminho, QByteArray::fromStdString(TextoCena(d)));
}

std::array<int, 3> InterpretaCamera(const QString& texto) {
    const QStringList partes = texto.split(QLatin1Char(','));
    static const QRegularExpression inteiro(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    std::array<int, 3> c{};
    bool ok = partes.size() == 3;
    for (int k = 0; ok && k < 3; ++k) {
        const QString p = partes[k].trimmed();
        ok = inteiro.match(p).hasMatch();
        if (ok) c[k] = p.toInt();
        ok = ok && c[k] >= CameraMinima && c[k] <= CameraMaxima;
    }
    if (!ok)
        throw EErro(QStringLiteral("'%1' is not a camera: give three integers X,Y,Z from %2 to %3")
                        .arg(texto)
                        .arg(CameraMinima)
                        .arg(CameraMaxima)
                        .toStdString());
    return c;
}
