/*
 * Turns scene files into TDadosCena and back, and writes regular files so that an incomplete one
 * does not take the old one's place. LeCena checks the path and reads a bounded number of bytes,
 * and InterpretaCena parses them and hands the fields to small readers. GravaCena goes the other
 * way, through TextoCena and GravaArquivo. File checks fail through Falha, which throws, so a
 * caller never receives a partly read scene. What lives on between calls is the folder-sync
 * function held by Sincroniza and a few compiled patterns.
 */
#include "document/arquivo_cena.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <set>

#include "document/vista_cena_json.h"
#include "geometry/erros.h"
#include "surface/bezier.h"

// Read into sorted maps (an ordered map looks each key up one by one); written in order.
using Json = nlohmann::json;
using JsonOrdenado = nlohmann::ordered_json;

namespace {

// Being noreturn, it lets callers write a failed check as a plain if and go on below it with the
// condition known to hold.
[[noreturn]] void Falha(const QString& nome, const QString& motivo) {
    throw EErro((nome + QStringLiteral(": ") + motivo).toStdString());
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// At most maximo characters, then "…".
QString Corta(const QString& texto, qsizetype maximo) {
    // Sizes count UTF-16 units. With maximo 40, a text of 40 comes back unchanged, while one of 41
    // becomes its first 40 plus the ellipsis. maximo must be at least 1, because the unit before
    // the cut is looked at.
    if (texto.size() <= maximo) return texto;
    // not between the two halves of a surrogate pair
    qsizetype corte = maximo;
    if (texto.at(corte - 1).isHighSurrogate()) --corte;
    return texto.left(corte) + QChar(0x2026);
}

// A value quoted in a message: its JSON text, cut after about 40 characters.
QString Citado(const Json& v) {
    return Citacao(Q(v.dump()));
}

// Whole numbers only, as written: 1500 and 1500.0 are the same integer. A whole number too
// large for the range is still a whole number: `n` then holds a value beyond every range.
bool Inteiro(const Json& v, long long& n) {
    constexpr long long Enorme = 1LL << 62;
    if (v.is_number_integer()) {
        // The parser keeps non-negative whole numbers as unsigned. Converted directly,
        // 18446744073709551615 would wrap to -1 and pass as a valid camera value, so anything
        // above 2^62 becomes Enorme.
        if (v.is_number_unsigned() && v.get<unsigned long long>() > 1ULL << 62)
            n = Enorme;
        else
            n = v.get<long long>();
        return true;
    }
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    // 1500.0 equals its truncation and passes; 1500.5 does not, and n is then left as it was.
    if (!std::isfinite(d) || std::trunc(d) != d) return false;
    // Converting a double that long long cannot hold is undefined, so the size is tested first:
    // 1e30 gives Enorme and -1e30 gives -Enorme, which the callers' range checks then handle.
    n = std::fabs(d) < 0x1p62 ? static_cast<long long>(d) : (d < 0 ? -Enorme : Enorme);
    return true;
}

// The reference points into raiz and is valid only while raiz lives unchanged. InterpretaCena
// makes sure that raiz is an object before it asks for a field.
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
            Falha(nome, QStringLiteral("camera value %1 is not an integer").arg(Citado(v[k])));
        // The range is checked on the long long, before the narrowing to int below: 2500 passes,
        // 2501 and Enorme are refused.
        if (n < CameraMinima || n > CameraMaxima)
            Falha(nome, QStringLiteral("camera value %1 is outside the range %2 to %3")
                            .arg(Citado(v[k]))
                            .arg(CameraMinima)
                            .arg(CameraMaxima));
        c[k] = static_cast<int>(n);
    }
    return c;
}

TRede LeRede(const Json& v, const QString& nome) {
    // The shape is settled for all rows first, so the loops below can index v without checking
    // again.
    const bool forma = v.is_array() && v.size() == 4 &&
                       std::all_of(v.begin(), v.end(),
                                   [](const Json& l) { return l.is_array() && l.size() == 4; });
    if (!forma) Falha(nome, QStringLiteral("the control net needs 4 rows of 4 points"));
    TRede r;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            // JSON lists count from 0 and TRede from 1: v[0][0] is control point [1,1] and v[3][3]
            // is [4,4].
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
    // \z: the whole text, a final newline included
    static const QRegularExpression hex(QStringLiteral("\\A#([0-9A-Fa-f]+)\\z"));
    // A value that is not a string gets an empty match, so it fails the same test, with the same
    // message, as a badly written colour.
    const QRegularExpressionMatch m =
        v.is_string() ? hex.match(Q(v.get<std::string>())) : QRegularExpressionMatch();
    if (!m.hasMatch())
        Falha(nome, QStringLiteral("\"%1\" must be a colour written #rrggbb").arg(campo));
    QString digitos = m.captured(1);
    // Leading zeros go only to choose the message. "#1000000" still has seven digits and is called
    // out of range; "#00000ff" shrinks to "ff", gets past here and is refused below for its
    // written length.
    if (digitos.size() > 6) {
        while (digitos.startsWith(QLatin1Char('0'))) digitos.remove(0, 1);
        if (digitos.size() > 6)
            Falha(nome, QStringLiteral("\"%1\" %2 is outside the colours #000000 to #ffffff")
                            .arg(QLatin1String(campo), Citacao(Q(v.get<std::string>()))));
    }
    // Tests the digits as written, not the stripped copy. Past this point digitos is the untouched
    // six digits, so toUInt cannot overflow: "#0000ff" gives 255, that is RGB(0, 0, 255).
    if (m.captured(1).size() != 6)
        Falha(nome, QStringLiteral("\"%1\" must be a colour written #rrggbb").arg(campo));
    const uint rgb = digitos.toUInt(nullptr, 16);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The zero fill to width 2 keeps small channels at two digits, so 10 becomes "0a". LeCor takes
// exactly six digits and would refuse the text without it.
std::string Hex(TCor c) {
    return QStringLiteral("#%1%2%3")
        .arg(Vermelho(c), 2, 16, QLatin1Char('0'))
        .arg(Verde(c), 2, 16, QLatin1Char('0'))
        .arg(Azul(c), 2, 16, QLatin1Char('0'))
        .toStdString();
}

QString Sistema(int erro) {
    return QString::fromLocal8Bit(std::strerror(erro));
}

// A file descriptor closed on every way out.
struct TDescritor {
    int n;
    explicit TDescritor(int fd) : n(fd) {}
    TDescritor(const TDescritor&) = delete;
    TDescritor& operator=(const TDescritor&) = delete;
    // Also runs while an EErro unwinds. The message has been built by then, so close cannot
    // disturb the errno it quotes. A negative n, from a failed open, is left alone.
    ~TDescritor() {
        if (n >= 0) ::close(n);
    }
};

// Callers deal with regular files and folders themselves before they ask; verbo completes the
// sentence with "read" or "written".
QString NaoRegular(mode_t modo, QLatin1String verbo) {
    const char* especie = S_ISFIFO(modo)   ? "a FIFO"
                          : S_ISCHR(modo)  ? "a character device"
                          : S_ISBLK(modo)  ? "a block device"
                          : S_ISSOCK(modo) ? "a socket"
                                           : "of another kind";
    return QStringLiteral("the file cannot be %1 (it is %2, not a regular file)")
        .arg(verbo, QLatin1String(especie));
}

// Straight into what is there (a device, a pipe someone reads): all the bytes, or the reason.
void GravaDireto(const QByteArray& local, const QByteArray& bytes, mode_t modo,
                 const QString& nome) {
    // Leaves FIFOs and character devices to be written. There is no temporary file on this path,
    // so bytes taken before a failure stay taken.
    if (S_ISSOCK(modo) || S_ISBLK(modo)) Falha(nome, NaoRegular(modo, QLatin1String("written")));
    // a FIFO nobody reads is refused at once (ENXIO), not waited on
    const TDescritor fd(::open(local.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.n < 0) {
        if (errno == ENXIO)
            Falha(nome, QStringLiteral("the file cannot be written (it is a FIFO "
                                       "that nobody reads)"));
        Falha(nome, QStringLiteral("the file cannot be written (%1)").arg(Sistema(errno)));
    }
    ::fcntl(fd.n, F_SETFL, ::fcntl(fd.n, F_GETFL) & ~O_NONBLOCK);
    // The descriptor blocks again from here: a full pipe makes write wait for its reader instead
    // of failing with EAGAIN.
    qsizetype escritos = 0;
    // write may take less than it is offered. Of 10 bytes with 4 taken, the next round starts at
    // byte 4 and offers 6.
    while (escritos < bytes.size()) {
        const ssize_t n = ::write(fd.n, bytes.constData() + escritos,
                                  static_cast<std::size_t>(bytes.size() - escritos));
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as a failure as well; otherwise a target that takes nothing would keep the
        // loop turning forever.
        if (n <= 0)
            Falha(nome, QStringLiteral("the file cannot be written (%1)")
                            .arg(n < 0 ? Sistema(errno) : QStringLiteral("nothing was taken")));
        escritos += n;
    }
}

// Returned by reference so that DefineSincronizaPasta can replace the one function held for the
// whole process.
TSincronizaPasta& Sincroniza() {
    static TSincronizaPasta sincroniza = ::fsync;
    return sincroniza;
}

// The folder's entries on the disk: the name just put in place survives a power cut.
void SincronizaPasta(const QString& nome, const QString& pasta) {
    const TDescritor fd(
        ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // By now the new file is in place, so the message says that it was written. A failed open
    // skips the sync, and errno then tells why the open failed.
    if (fd.n < 0 || Sincroniza()(fd.n) != 0)
        Falha(nome, QStringLiteral("the file was written but its folder cannot be synced (%1)")
                        .arg(Sistema(errno)));
}

// What an interrupted save of the same file left beside it: QSaveFile's named temporary files
// for that name ("<name>.XXXXXX"), regular, the user's, and older than this save.
void RemoveRestos(const QFileInfo& info, const timespec& inicio) {
    static const QRegularExpression sufixo(QStringLiteral("\\A\\.[A-Za-z0-9]{6}\\z"));
    const QString prefixo = info.fileName();
    const QDir pasta = info.absoluteDir();
    for (const QString& n : pasta.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!n.startsWith(prefixo) || !sufixo.match(n.mid(prefixo.size())).hasMatch()) continue;
        const QByteArray local = QFile::encodeName(pasta.filePath(n));
        struct stat resto {};
        // lstat looks at the entry itself: a symbolic link is not a regular file here and is
        // passed over, whatever it points to.
        if (::lstat(local.constData(), &resto) != 0 || !S_ISREG(resto.st_mode) ||
            resto.st_uid != ::geteuid())
            continue;
        // Strictly older, by seconds and then nanoseconds: with a start of 100 s 500 ns, a file of
        // 100 s 499 ns goes and one of 100 s 500 ns stays.
        const bool antes =
            resto.st_mtim.tv_sec < inicio.tv_sec ||
            (resto.st_mtim.tv_sec == inicio.tv_sec && resto.st_mtim.tv_nsec < inicio.tv_nsec);
        // The result is ignored: the save itself has succeeded, and a leftover that cannot be
        // removed does not make it fail.
        if (antes) ::unlink(local.constData());
    }
}

// The parser callback drops every top-level field not listed here. A new field must be added to
// this list as well as to InterpretaCena, which would otherwise find it missing in every file.
bool CampoConhecido(const std::string& chave) {
    for (const char* c : {"formato", "versao", "camera", "rede", "corFrente", "corFundo", "vista"})
        if (chave == c) return true;
    return false;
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
    // Compares the 64 bits, since == on doubles would call -0 and 0 equal and a NaN different from
    // itself.
    const auto mesmo = [](double x, double y) {
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    };
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const TPonto &p = a.Rede(i, j), &q = b.Rede(i, j);
            if (!mesmo(p.x, q.x) || !mesmo(p.y, q.y) || !mesmo(p.z, q.z)) return false;
        }
    // Colours are compared as whole values, flag bits included, so whoever fills a TDadosCena has
    // to mask them first, as TDocumentoCena::Dados does.
    return a.Camera == b.Camera && a.CorFrente == b.CorFrente && a.CorFundo == b.CorFundo;
}

// The camera and colours come from the member initialisers of TDadosCena; only the net has to be
// filled in.
TDadosCena CenaPadrao() {
    TDadosCena d;
    InicializaControle(d.Rede);
    return d;
}

// The format and version are checked before the scene's fields, so a foreign or newer file is
// reported as such and not as one with a missing field.
TDadosCena InterpretaCena(const std::string& texto, const QString& nome) {
    if (texto.find_first_not_of(" \t\r\n") == std::string::npos)
        Falha(nome, QStringLiteral("the file is empty"));
    // The JSON lexer takes a NUL as the end of its input, so whatever follows one would go unread.
    // The + 1 turns the index into the offset from 1 that Lugar expects.
    if (const std::size_t nul = texto.find('\0'); nul != std::string::npos)
        Falha(nome, QStringLiteral("the file holds a NUL byte (%1)").arg(Lugar(texto, nul + 1)));
    // The top-level keys, to refuse a field given twice; fields the format does not know are
    // skipped whole, never built. Nothing nests deeper than the net's numbers.
    struct TFunda {};
    // The parsed object keeps one value per key and would hide a repeat, so the callback collects
    // the names. A repeat is only flagged, which lets a syntax error further on be reported first.
    std::set<std::string> chaves, chavesVista;
    std::string topo;
    bool repetida = false;
    const Json::parser_callback_t observa = [&](int profundidade, Json::parse_event_t evento,
                                                Json& valor) {
        using E = Json::parse_event_t;
        // The root opens at depth 0, "rede" at 1, a row at 2 and a point at 3. A list or object in
        // place of a coordinate would open at 4 and stops the parse.
        if ((evento == E::object_start || evento == E::array_start) &&
            profundidade >= ProfundidadeCena)
            throw TFunda{};
        if (evento != E::key) return true;
        const std::string& chave = valor.get_ref<const std::string&>();
        // Keys at depth 2 belong to an object that is the value of a top-level field, and topo
        // tells which. Repeats at this depth are refused inside "vista" only.
        if (profundidade == 2 && topo == "vista" && !chavesVista.insert(chave).second)
            repetida = true;
        if (profundidade != 1) return true;
        // Unknown names are recorded too, before they are dropped, so an unknown field given twice
        // is also refused.
        if (!chaves.insert(chave).second) repetida = true;
        topo = chave;
        // Returning false for a key makes the parser discard its value.
        return CampoConhecido(chave);
    };
    Json raiz;
    try {
        raiz = Json::parse(texto, observa);
    } catch (const Json::parse_error& e) {
        Falha(nome, QStringLiteral("the file is not valid JSON (%1)").arg(Lugar(texto, e.byte)));
    } catch (const Json::out_of_range&) {
        Falha(nome, QStringLiteral("a number in the file is too large for a double"));
    } catch (const TFunda&) {
        Falha(nome, QStringLiteral("values are nested more than %1 deep, deeper than a scene")
                        .arg(ProfundidadeCena));
    }
    // A list or a bare number is valid JSON as well, but has no fields to look up.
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
    // A huge version such as 1e30 arrives as Enorme and is reported as newer, not as malformed.
    // The message quotes the value from the file, not v.
    if (v > VersaoCena)
        Falha(nome, QStringLiteral("version %1 is newer than this program reads (up to %2)")
                        .arg(Citado(versao))
                        .arg(VersaoCena));

    TDadosCena d;
    d.Camera = LeCamera(Campo(raiz, "camera", nome), nome);
    d.Rede = LeRede(Campo(raiz, "rede", nome), nome);
    d.CorFrente = LeCor(raiz, "corFrente", nome);
    d.CorFundo = LeCor(raiz, "corFundo", nome);
    // "vista" may be absent, in which case d keeps its default view.
    if (const auto it = raiz.find("vista"); it != raiz.end()) d.Vista = LeVistaCena(*it, nome);
    return d;
}

// The ordered JSON type writes the keys in the order they are listed here. "vista" is added only
// when it holds something, and the closing newline is white space to the reader.
std::string TextoCena(const TDadosCena& d) {
    JsonOrdenado rede = JsonOrdenado::array();
    for (int i = 1; i <= 4; ++i) {
        JsonOrdenado linha = JsonOrdenado::array();
        for (int j = 1; j <= 4; ++j) {
            const TPonto& p = d.Rede(i, j);
            linha.push_back(JsonOrdenado::array({p.x, p.y, p.z}));
        }
        rede.push_back(linha);
    }
    // A braced list whose items are all pairs starting with a string becomes a JSON object, not a
    // list of lists.
    JsonOrdenado raiz = {
        {"formato", FormatoCena}, {"versao", VersaoCena},          {"camera", d.Camera},
        {"rede", rede},           {"corFrente", Hex(d.CorFrente)}, {"corFundo", Hex(d.CorFundo)}};
    if (!d.Vista.Vazia()) raiz["vista"] = JsonVistaCena(d.Vista);
    return raiz.dump(2) + "\n";
}

TDadosCena LeCena(const QString& caminho) {
    const QString nome = NomeArquivo(caminho);
    const QByteArray local = QFile::encodeName(caminho);
    struct stat info {};
    // Asking about the path before opening it gives folders, devices and missing files their own
    // messages.
    if (::stat(local.constData(), &info) != 0) {
        if (errno == ENOENT) Falha(nome, QStringLiteral("there is no such file"));
        Falha(nome, QStringLiteral("the file cannot be read (%1)").arg(Sistema(errno)));
    }
    if (S_ISDIR(info.st_mode)) Falha(nome, QStringLiteral("is a folder, not a scene file"));
    if (!S_ISREG(info.st_mode)) Falha(nome, NaoRegular(info.st_mode, QLatin1String("read")));
    // Spares reading a file already known to be too large. Exactly 1048576 bytes is still
    // accepted.
    if (info.st_size > LimiteCena)
        Falha(nome, QStringLiteral("the file is larger than the limit of 1 MB for a scene"));
    // never blocks: a FIFO put in its place since is seen below, not waited on
    const TDescritor fd(::open(local.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.n < 0) Falha(nome, QStringLiteral("the file cannot be read (%1)").arg(Sistema(errno)));
    // Asks about the open descriptor, which is what gets read, even if the path has come to name
    // something else since the first check.
    if (::fstat(fd.n, &info) != 0 || !S_ISREG(info.st_mode))
        Falha(nome, NaoRegular(info.st_mode, QLatin1String("read")));
    // the size may have changed since it was asked
    std::string bytes(static_cast<std::size_t>(LimiteCena) + 1, '\0');
    std::size_t lidos = 0;
    // The buffer has one byte more than the limit. Filling that byte proves the file too large
    // without reading the rest, even if it is still growing.
    while (lidos < bytes.size()) {
        const ssize_t n = ::read(fd.n, bytes.data() + lidos, bytes.size() - lidos);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Falha(nome, QStringLiteral("the file cannot be read (%1)").arg(Sistema(errno)));
        if (n == 0) break;
        lidos += static_cast<std::size_t>(n);
    }
    if (lidos > static_cast<std::size_t>(LimiteCena))
        Falha(nome, QStringLiteral("the file is larger than the limit of 1 MB for a scene"));
    // Cuts off the unused zero bytes, which InterpretaCena would refuse as NULs.
    bytes.resize(lidos);
    return InterpretaCena(bytes, nome);
}

// Regular and new files go through a temporary file that takes the name on commit; devices and
// FIFOs take GravaDireto and return early, with no folder sync or clean-up.
void GravaArquivo(const QString& caminho, const QByteArray& bytes) {
    const QString nome = NomeArquivo(caminho);
    const QFileInfo info(caminho);
    const QByteArray local = QFile::encodeName(caminho);
    struct stat alvo {};
    // stat follows links, so the decision rests on what a link leads to. ENOENT is no error here:
    // the file is about to be created.
    if (::stat(local.constData(), &alvo) == 0) {
        if (S_ISDIR(alvo.st_mode)) Falha(nome, QStringLiteral("a folder is in the way"));
        // a device or a FIFO (also behind a link) is written to, never replaced
        if (!S_ISREG(alvo.st_mode)) return GravaDireto(local, bytes, alvo.st_mode, nome);
    } else if (errno != ENOENT) {
        // a loop of links, a folder that cannot be searched
        Falha(nome, QStringLiteral("the file cannot be written (%1)").arg(Sistema(errno)));
    }
    if (!QFileInfo(info.absolutePath()).isDir())
        Falha(nome, QStringLiteral("the folder %1 does not exist").arg(info.path()));
    // the toolkit would call a file on a read-only mount "not writable"; say why
    if (::access(QFile::encodeName(info.absolutePath()).constData(), W_OK) != 0 && errno == EROFS)
        Falha(nome, QStringLiteral("the file cannot be written (the folder %1 is on a read-only "
                                   "file system)")
                        .arg(info.path()));
    // Read before the temporary file of this save exists, as the mark against which RemoveRestos
    // measures age.
    timespec inicio{};
    ::clock_gettime(CLOCK_REALTIME, &inicio);
    QSaveFile arquivo(caminho);
    // unbuffered: a short write shows here, where a buffered flush would let it pass
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Falha(nome, QStringLiteral("the file cannot be written (%1)").arg(arquivo.errorString()));
    // A short write may set no error on the file, hence the substitute reason. The reason is read
    // before cancelWriting, and the old file has not been touched.
    if (arquivo.write(bytes) != bytes.size()) {
        const QString motivo = arquivo.error() == QFileDevice::NoError
                                   ? QStringLiteral("the disk is full or the file too large")
                                   : arquivo.errorString();
        arquivo.cancelWriting();
        Falha(nome, QStringLiteral("the file cannot be written (%1)").arg(motivo));
    }
    if (!arquivo.commit())
        Falha(nome, QStringLiteral("the file cannot be written (%1)").arg(arquivo.errorString()));
    // The sync has to follow the commit, which is what puts the new name in the folder. Leftovers
    // go last, once the new file is secured; a failed sync throws and leaves them.
    SincronizaPasta(nome, info.absolutePath());
    RemoveRestos(info, inicio);
}

void DefineSincronizaPasta(TSincronizaPasta sincroniza) {
    Sincroniza() = sincroniza ? sincroniza : ::fsync;
}

void GravaCena(const QString& caminho, const TDadosCena& d) {
    const QString nome = NomeArquivo(caminho);
    // JSON has no NaN or infinity: the library would write null, which LeRede refuses. Checking
    // here, before GravaArquivo runs, keeps an unreadable scene from replacing a good file.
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
    // Nine digits at most keep toInt within int: 999999999 fits, and the range check then narrows
    // it. An empty part, as in "1,2,", does not match.
    static const QRegularExpression inteiro(QStringLiteral("\\A[+-]?[0-9]{1,9}\\z"));
    std::array<int, 3> c{};
    // spaces around the numbers, but no line break or other control character anywhere
    bool ok = partes.size() == 3 &&
              std::none_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 0x20; });
    // Stops at the first bad part. " 1500,-20,+7" gives 1500, -20 and 7; "1500,2501,0" ends at the
    // second number, above CameraMaxima.
    for (int k = 0; ok && k < 3; ++k) {
        const QString p = partes[k].trimmed();
        ok = inteiro.match(p).hasMatch();
        if (ok) c[k] = p.toInt();
        ok = ok && c[k] >= CameraMinima && c[k] <= CameraMaxima;
    }
    if (!ok)
        throw EErro(QStringLiteral("'%1' is not a camera: give three integers X,Y,Z from %2 to %3")
                        .arg(Citacao(texto))
                        .arg(CameraMinima)
                        .arg(CameraMaxima)
                        .toStdString());
    return c;
}

QString NomeArquivo(const QString& caminho) {
    // A path that ends in a slash has an empty file name, so the path itself is shown.
    const QString n = QFileInfo(caminho).fileName();
    return Corta(n.isEmpty() ? caminho : n, 80);
}

QString Citacao(const QString& texto) {
    return Corta(texto, 40);
}
