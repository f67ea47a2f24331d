// Scene files: what is written reads back bit for bit, every bad file is refused with its
// message before anything is used, and a failed save leaves the old file whole.

#include "document/arquivo_cena.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "geometry/erros.h"
#include "surface/bezier.h"
#include "tests/limite_tempo.h"

namespace {

using Lim = std::numeric_limits<double>;

// Runs f and turns the outcome into text, so one EXPECT_EQ checks both that an EErro came and what
// it says. Another exception type is not caught here and fails the test in GoogleTest.
std::string Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const EErro& e) {
        return e.what();
    }
    // Returned when f throws nothing, so a test that expects a refusal fails with a readable
    // mismatch.
    return "(no error)";
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function, not
// the calling test. QFile closes as it goes out of scope, so the bytes can be read by name once
// this returns.
void Escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Gives a marker instead of an empty array when the file cannot be opened, so a vanished file is
// not mistaken for an empty one.
QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// A scene whose every field differs from the defaults, with the doubles that are easiest
// to lose on the way through text.
TDadosCena CenaDificil() {
    TDadosCena d;
    // -1000 and 2500 are the two ends of the range the reader accepts for the camera.
    d.Camera = {-1000, 0, 2500};
    // One value for each of the 16 net points, taken row by row: -0.0 goes to [2,1] and 0.0 to
    // [2,2]. 9007199254740993 is 2^53 + 1, which no double holds, so that literal is already
    // rounded to 9007199254740992.
    const double valores[] = {1E308,   -1E308,     Lim::denorm_min(),    -Lim::denorm_min(), -0.0,
                              0.0,     Lim::max(), Lim::lowest(),        Lim::min(),         0.1,
                              1.0 / 3, -2.5e-300,  123456789012345678.0, 9007199254740993.0, 150,
                              -50};
    int k = 0;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const double v = valores[k++];
            // The z is the next double towards zero, one last bit away from x, so text with too
            // few digits would merge the two: 0.1 has the neighbour 0.09999999999999999. For the
            // smallest denormal the step lands on zero.
            d.Rede(i, j) = {v, -v, std::nextafter(v, 0.0)};
        }
    // Three different bytes, so a writer and a reader that disagree on the order of the channels
    // give another colour back.
    d.CorFrente = RGB(0x12, 0x34, 0x56);
    d.CorFundo = RGB(0xff, 0xfe, 0);
    return d;
}

// Compares the representation, because == takes -0.0 and 0.0 as equal and would hide a lost sign.
bool MesmosBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The example of the format as documented, with a field of a later version.
const char* Exemplo = R"({ "formato": "mavo3d-cena", "versao": 1,
  "camera": [1500, 1500, 1500],
  "rede": [[[150, 50, 150], [50, 50, 150], [-50, 50, 150], [-150, 50, 150]],
           [[150, 50, 50], [50, 50, 50], [-50, 50, 50], [-150, 50, 50]],
           [[150, 50, -50], [50, 50, -50], [-50, 50, -50], [-150, 50, -50]],
           [[150, 50, -150], [50, 50, -150], [-50, 50, -150], [-150, 50, -150]]],
  "corFrente": "#0000ff", "corFundo": "#000000",
  "vistaExterna": {"orbita": [30, 45]} })";

// The example with one field's text replaced.
std::string Troca(const std::string& campo, const std::string& valor) {
    // Works on a copy of Exemplo as plain text, not as parsed JSON, so valor may be something that
    // is not valid there. The field must be one that Exemplo has at its top level.
    std::string t = Exemplo;
    const std::size_t a = t.find("\"" + campo + "\"");
    // b is just past the colon. For Troca("versao", "2") the scan below then stops at the comma
    // after the 1, and the result reads "versao": 2 with the rest unchanged.
    std::size_t b = t.find(':', a) + 1;
    // the value ends at the comma or brace that closes it at its own depth
    int nivel = 0;
    std::size_t e = b;
    for (; e < t.size(); ++e) {
        // Commas inside a list do not end the value: in [1500, 1500, 1500] the depth is 1 until
        // the closing bracket, and the comma after that is the one that counts. Brackets inside
        // strings would be counted too; Exemplo has none.
        if (t[e] == '[' || t[e] == '{') ++nivel;
        if (t[e] == ']' || t[e] == '}') {
            // A closing brace at depth 0 belongs to the enclosing object, which is how the value
            // of the last field ends.
            if (nivel == 0) break;
            --nivel;
        }
        if (t[e] == ',' && nivel == 0) break;
    }
    // valor goes in unescaped, which lets CampoRepetido slip a second "versao" field in behind the
    // first value.
    return t.substr(0, b) + " " + valor + t.substr(e);
}

// Renaming the field instead of cutting it out keeps the commas right, so the text stays valid
// JSON and the missing field is the only thing wrong: "camera" becomes "_camera" with the value 0.
std::string SemCampo(const std::string& campo) {
    std::string t = Troca(campo, "0");
    const std::size_t a = t.find("\"" + campo + "\"");
    return t.substr(0, a) + "\"_" + t.substr(a + 1);  // renamed: unknown, so ignored
}

}  // namespace

TEST(ArquivoCena, GravadoLeDeVoltaBitABit) {
    const TDadosCena d = CenaDificil();
    const TDadosCena lido = InterpretaCena(TextoCena(d), "t.mavo3d");
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const TPonto &a = d.Rede(i, j), &b = lido.Rede(i, j);
            // Checked by bits and point by point before the whole scenes are compared, so a
            // failure names the control point that changed.
            EXPECT_TRUE(MesmosBits(a.x, b.x) && MesmosBits(a.y, b.y) && MesmosBits(a.z, b.z))
                << "[" << i << "," << j << "] " << a.x << " read back as " << b.x;
        }
    // This also covers the camera and the two colours, which the loop above does not look at.
    EXPECT_TRUE(lido == d);
    // and through a real file
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("cena.mavo3d");
    GravaCena(caminho, d);
    EXPECT_TRUE(LeCena(caminho) == d);
    // The scene must be the only file listed in the folder, so no temporary file of the save is
    // left under a visible name.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"cena.mavo3d"});
}

TEST(ArquivoCena, IgualdadeDistingueMenosZero) {
    TDadosCena a = CenaPadrao(), b = CenaPadrao();
    EXPECT_TRUE(a == b);
    // The two scenes differ only in the sign of a zero, so an operator== that compared the doubles
    // with == would call them equal.
    b.Rede(2, 3).y = -0.0;
    a.Rede(2, 3).y = 0.0;
    EXPECT_FALSE(a == b);
}

TEST(ArquivoCena, ExemploDocumentadoComCampoDesconhecido) {
    const TDadosCena d = InterpretaCena(Exemplo, "cena.mavo3d");
    TDadosCena esperado = CenaPadrao();
    // The example's background is #000000 where the default scene has #c0c0c0; everything else
    // must match the default, and "vistaExterna" must leave no trace.
    esperado.CorFundo = 0;
    EXPECT_TRUE(d == esperado);
}

TEST(ArquivoCena, TextoTemOsCamposNaOrdemDoFormato) {
    const std::string t = TextoCena(CenaPadrao());
    std::size_t ultimo = 0;
    for (const char* campo :
         {"\"formato\": \"mavo3d-cena\"", "\"versao\": 1", "\"camera\"", "\"rede\"",
          "\"corFrente\": \"#0000ff\"", "\"corFundo\": \"#c0c0c0\""}) {
        const std::size_t p = t.find(campo);
        // Must stop the test here: npos is the largest size_t, so a missing field would pass the
        // order check on the next line.
        ASSERT_NE(p, std::string::npos) << campo;
        EXPECT_GT(p, ultimo) << campo;
        ultimo = p;
    }
}

// One row of the table: a file's content and the exact message it must be refused with. The
// content is a std::string with its own length, so that NulDepois can carry a NUL byte in the
// middle.
struct CasoRuim {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* nome;
    std::string texto;
    std::string mensagem;
};

// GoogleTest finds this by argument lookup and prints the short name in place of a dump of the
// object's bytes.
void PrintTo(const CasoRuim& c, std::ostream* os) {
    *os << c.nome;
}

class ArquivoRuim : public ::testing::TestWithParam<CasoRuim> {};

// Goes through a real file, so the size and emptiness checks run as well as the parser. The
// expected messages start with the bare file name, since the temporary folder's path changes from
// run to run.
TEST_P(ArquivoRuim, RecusadoComSuaMensagem) {
    const CasoRuim& c = GetParam();
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("cena.mavo3d");
    Escreve(caminho, QByteArray::fromStdString(c.texto));
    EXPECT_EQ(Mensagem([&] { LeCena(caminho); }), c.mensagem);
}

// The rows and points are well formed, so the number of rows is the only thing to refuse.
const std::string Rede3Linhas =
    "[[[1,2,3],[1,2,3],[1,2,3],[1,2,3]],[[1,2,3],[1,2,3],[1,2,3],[1,2,3]],"
    "[[1,2,3],[1,2,3],[1,2,3],[1,2,3]]]";

INSTANTIATE_TEST_SUITE_P(
    Tabela, ArquivoRuim,
    ::testing::Values(
        CasoRuim{"NaoJson", "isto não é JSON",
                 "cena.mavo3d: the file is not valid JSON (line 1, column 1)"},
        CasoRuim{"Vazio", "", "cena.mavo3d: the file is empty"},
        CasoRuim{"SoEspacos", " \n\t ", "cena.mavo3d: the file is empty"},
        CasoRuim{"Cortado", std::string(Exemplo).substr(0, 60),
                 "cena.mavo3d: the file is not valid JSON (line 2, column 20)"},
        CasoRuim{"Lista", "[1, 2, 3]", "cena.mavo3d: the file does not hold a JSON object"},
        CasoRuim{"OutroFormato", Troca("formato", "\"outra-coisa\""),
                 "cena.mavo3d: this is not a Mavo 3D scene (\"formato\" is not \"mavo3d-cena\")"},
        CasoRuim{"SemFormato", SemCampo("formato"),
                 "cena.mavo3d: the field \"formato\" is missing"},
        CasoRuim{"VersaoNova", Troca("versao", "2"),
                 "cena.mavo3d: version 2 is newer than this program reads (up to 1)"},
        CasoRuim{"VersaoTexto", Troca("versao", "\"1\""),
                 "cena.mavo3d: \"versao\" must be a whole number from 1"},
        CasoRuim{"SemCamera", SemCampo("camera"), "cena.mavo3d: the field \"camera\" is missing"},
        CasoRuim{"CameraTexto", Troca("camera", "\"1500,1500,1500\""),
                 "cena.mavo3d: \"camera\" must be a list of 3 integers x, y, z"},
        CasoRuim{"CameraDois", Troca("camera", "[1, 2]"),
                 "cena.mavo3d: \"camera\" must be a list of 3 integers x, y, z"},
        CasoRuim{"CameraFracao", Troca("camera", "[1, 2.5, 3]"),
                 "cena.mavo3d: camera value 2.5 is not an integer"},
        CasoRuim{"CameraAlta", Troca("camera", "[1, 2501, 3]"),
                 "cena.mavo3d: camera value 2501 is outside the range -1000 to 2500"},
        CasoRuim{"CameraBaixa", Troca("camera", "[-1001, 0, 0]"),
                 "cena.mavo3d: camera value -1001 is outside the range -1000 to 2500"},
        CasoRuim{"CameraEnorme", Troca("camera", "[1e300, 0, 0]"),
                 "cena.mavo3d: camera value 1e+300 is outside the range -1000 to 2500"},
        CasoRuim{"CameraInteiroEnorme", Troca("camera", "[0, 18446744073709551615, 0]"),
                 "cena.mavo3d: camera value 18446744073709551615 is outside the range -1000 to "
                 "2500"},
        CasoRuim{"VersaoEnorme", Troca("versao", "1e30"),
                 "cena.mavo3d: version 1e+30 is newer than this program reads (up to 1)"},
        CasoRuim{"Profundo", Troca("camera", "[[[[1]]], 0, 0]"),
                 "cena.mavo3d: values are nested more than 4 deep, deeper than a scene"},
        // deep under a field nobody reads, before the fields that are read
        CasoRuim{"ProfundoIgnorado",
                 "{\"x\": " + std::string(90000, '[') + std::string(90000, ']') +
                     std::string(Exemplo).substr(1),
                 "cena.mavo3d: values are nested more than 4 deep, deeper than a scene"},
        CasoRuim{"CorComNovaLinha", Troca("corFrente", "\"#0000ff\\n\""),
                 "cena.mavo3d: \"corFrente\" must be a colour written #rrggbb"},
        CasoRuim{"NulDepois", std::string(Exemplo) + std::string(1, '\0') + "{}",
                 [] {
                     // The NUL comes right after the example's last character. The size minus the
                     // position of the last newline is the column of that next byte: with "a\nb"
                     // it is 3 - 1 = 2, one past the b.
                     const std::string t = Exemplo;
                     const auto linhas = std::count(t.begin(), t.end(), '\n');
                     const auto coluna = t.size() - t.rfind('\n');
                     return "cena.mavo3d: the file holds a NUL byte (line " +
                            std::to_string(linhas + 1) + ", column " + std::to_string(coluna) + ")";
                 }()},
        CasoRuim{"CitacaoCurta", Troca("corFundo", "\"#" + std::string(1000, '1') + "\""),
                 "cena.mavo3d: \"corFundo\" #" + std::string(39, '1') +
                     "\u2026 is outside the colours #000000 to #ffffff"},
        CasoRuim{"SemRede", SemCampo("rede"), "cena.mavo3d: the field \"rede\" is missing"},
        CasoRuim{"Rede3Linhas", Troca("rede", Rede3Linhas),
                 "cena.mavo3d: the control net needs 4 rows of 4 points"},
        CasoRuim{"RedeObjeto", Troca("rede", "{}"),
                 "cena.mavo3d: the control net needs 4 rows of 4 points"},
        CasoRuim{"PontoDoisNumeros",
                 [] {
                     std::string t = Exemplo;
                     // The opening bracket matters: without it the search would match inside [150,
                     // 50, 50], which is point [2,1]. The 12 is the length of the text searched
                     // for and must change with it.
                     t.replace(t.find("[50, 50, 50]"), 12, "[50, 50]");
                     return t;
                 }(),
                 "cena.mavo3d: control point [2,2] needs 3 numbers x, y, z"},
        CasoRuim{"PontoTexto",
                 [] {
                     std::string t = Exemplo;
                     // The digits stay the same and only their type changes, so this shows that a
                     // string is not converted to a number.
                     t.replace(t.find("[-150, 50, -150]"), 16, "[-150, \"50\", -150]");
                     return t;
                 }(),
                 "cena.mavo3d: control point [4,4] needs 3 numbers x, y, z"},
        CasoRuim{"NaN",
                 [] {
                     std::string t = Exemplo;
                     t.replace(t.find("[150, 50, 150]"), 14, "[NaN, 50, 150]");
                     return t;
                 }(),
                 "cena.mavo3d: the file is not valid JSON (line 3, column 14)"},
        CasoRuim{"Infinito",
                 [] {
                     std::string t = Exemplo;
                     // Unlike NaN this is correct JSON, but the value is beyond the largest
                     // double, about 1.8E308, so it gets a message of its own.
                     t.replace(t.find("[150, 50, 150]"), 14, "[1E999, 50, 150]");
                     return t;
                 }(),
                 "cena.mavo3d: a number in the file is too large for a double"},
        CasoRuim{"SemCor", SemCampo("corFundo"), "cena.mavo3d: the field \"corFundo\" is missing"},
        CasoRuim{"CorNumero", Troca("corFrente", "255"),
                 "cena.mavo3d: \"corFrente\" must be a colour written #rrggbb"},
        CasoRuim{"CorCurta", Troca("corFrente", "\"#fff\""),
                 "cena.mavo3d: \"corFrente\" must be a colour written #rrggbb"},
        CasoRuim{"CorNaoHex", Troca("corFundo", "\"#00gg00\""),
                 "cena.mavo3d: \"corFundo\" must be a colour written #rrggbb"},
        CasoRuim{"CorForaDaFaixa", Troca("corFundo", "\"#1000000\""),
                 "cena.mavo3d: \"corFundo\" #1000000 is outside the colours #000000 to #ffffff"},
        CasoRuim{"CampoRepetido", Troca("versao", "1, \"versao\": 1"),
                 "cena.mavo3d: a field is given more than once"},
        CasoRuim{"GrandeDemais", std::string(LimiteCena + 1, ' '),
                 "cena.mavo3d: the file is larger than the limit of 1 MB for a scene"}),
    [](const ::testing::TestParamInfo<CasoRuim>& i) { return std::string(i.param.nome); });

// Fields the format does not know cost no more than their bytes: 95,000 of them, some with
// nested values, are skipped in a fraction of a second, and the scene is read.
TEST(ArquivoCena, MuitosCamposDesconhecidos) {
    std::string t = "{";
    for (int k = 0; k < 95000; ++k) {
        char chave[16];
        // Hexadecimal keys are all different, so the check for repeated fields is not what stops
        // the reading. The longest, for 94999, is "17317" with quotes and colon: 8 characters and
        // the terminator, within the 16.
        std::snprintf(chave, sizeof chave, "\"%x\":", k);
        t += chave;
        // Every seventh field, from the first on, holds a list with an empty object. With the root
        // that makes three levels, inside the limit of four.
        t += k % 7 ? "0," : "[{}],";
    }
    // Drops the example's own opening brace, since the one that starts t already opens the object;
    // the comma after the last filler field joins the two parts.
    t += std::string(Exemplo).substr(1);
    // A larger text could be refused for its size, and the test would then say nothing about
    // unknown fields.
    ASSERT_LT(t.size(), static_cast<std::size_t>(LimiteCena));
    // The clock starts after the text is built, so only the reading is measured.
    const auto inicio = std::chrono::steady_clock::now();
    const TDadosCena d = InterpretaCena(t, "cena.mavo3d");
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - inicio);
    EXPECT_TRUE(d == InterpretaCena(Exemplo, "cena.mavo3d"));
    EXPECT_LT(ms.count(), LimiteMs);
}

TEST(ArquivoCena, Citacao) {
    EXPECT_EQ(Citacao("curto"), "curto");
    EXPECT_EQ(Citacao(QString(40, 'a')), QString(40, 'a'));
    // The limit is 40: that many characters stay whole, and one more is cut to 40 plus an
    // ellipsis.
    EXPECT_EQ(Citacao(QString(41, 'a')), QString(40, 'a') + QChar(0x2026));
    // never half of a character outside the basic plane
    const QString emoji = QString(39, 'a') + QString::fromUtf8("\xF0\x9F\x99\x82") + "b";
    // The emoji takes two UTF-16 units, the 40th and the 41st. A cut at 40 would split the pair,
    // so the whole character goes and 39 letters remain.
    EXPECT_EQ(Citacao(emoji), QString(39, 'a') + QChar(0x2026));
}

TEST(ArquivoCena, NoLimiteAindaLe) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("cena.mavo3d");
    std::string t = Exemplo;
    // Trailing spaces are legal after a JSON value, so the file is exactly LimiteCena bytes and
    // still a scene. GrandeDemais is the other side of this edge, with one byte more.
    t += std::string(static_cast<std::size_t>(LimiteCena) - t.size(), ' ');
    Escreve(caminho, QByteArray::fromStdString(t));
    EXPECT_NO_THROW(LeCena(caminho));
}

TEST(ArquivoCena, CaminhosQueNaoSaoArquivosLegiveis) {
    QTemporaryDir pasta;
    EXPECT_EQ(Mensagem([&] { LeCena(pasta.filePath("falta.mavo3d")); }),
              "falta.mavo3d: there is no such file");
    QDir(pasta.path()).mkdir("pasta.mavo3d");
    EXPECT_EQ(Mensagem([&] { LeCena(pasta.filePath("pasta.mavo3d")); }),
              "pasta.mavo3d: is a folder, not a scene file");

    // a socket cannot be opened for reading, whoever asks
    const QByteArray soquete = QFile::encodeName(pasta.filePath("soquete.mavo3d"));
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    // Strictly less, so that at least one byte of the zeroed address is left after the copy to end
    // the path.
    ASSERT_LT(static_cast<std::size_t>(soquete.size()), sizeof(endereco.sun_path));
    std::memcpy(endereco.sun_path, soquete.constData(), static_cast<std::size_t>(soquete.size()));
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof(endereco)), 0);
    // rfind with position 0 tests for a prefix: it gives 0 only if the message starts with this
    // text. The reason in the brackets comes from the system and is not compared.
    EXPECT_EQ(Mensagem([&] {
                  LeCena(pasta.filePath("soquete.mavo3d"));
              }).rfind("soquete.mavo3d: the file cannot be read (", 0),
              0u);
    ::close(s);
}

TEST(ArquivoCena, SemPermissaoDeLeitura) {
    QTemporaryDir pasta;
    // without read permission: refused, unless the tests run with the power to read anyway
    const QString fechado = pasta.filePath("fechado.mavo3d");
    Escreve(fechado, Exemplo);
    QFile::setPermissions(fechado, QFileDevice::WriteOwner);
    // Root passes this check in spite of the file's mode, and then no refusal can be expected.
    if (::access(QFile::encodeName(fechado).constData(), R_OK) == 0)
        GTEST_SKIP() << "running with the power to read any file (root)";
    EXPECT_EQ(
        Mensagem([&] { LeCena(fechado); }).rfind("fechado.mavo3d: the file cannot be read (", 0),
        0u);
}

// A save that fails keeps the old file exactly and leaves nothing beside it.
class GravacaoFalha : public ::testing::Test {
  protected:
    QTemporaryDir pasta;
    QString caminho;
    // The bytes of the good save made in SetUp, against which the file is compared after a failed
    // one.
    QByteArray antigo;

    void SetUp() override {
        caminho = pasta.filePath("cena.mavo3d");
        GravaCena(caminho, CenaPadrao());
        antigo = Le(caminho);
    }

    // Saves a scene different from the one on disk, so any write that got through would change the
    // bytes. inicio is only the start of the message. Uses EXPECT throughout, so it comes back to
    // the caller even on a failure.
    void Confere(const std::string& inicio) {
        std::string m = Mensagem([&] { GravaCena(caminho, CenaDificil()); });
        EXPECT_EQ(m.rfind(inicio, 0), 0u) << m;
        EXPECT_EQ(Le(caminho), antigo);
        // Hidden and special entries are listed too, so a temporary file with a leading dot would
        // be noticed.
        EXPECT_EQ(
            QDir(pasta.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{"cena.mavo3d"});
    }
};

TEST_F(GravacaoFalha, SemEspaco) {
    // the file size limit stands in for a full disk: writes past it fail, for root too
    rlimit antes{};
    getrlimit(RLIMIT_FSIZE, &antes);
    // By default the signal sent for passing the size limit ends the process; when it is ignored,
    // the write returns an error instead, which is what the save has to handle.
    const auto sinal = signal(SIGXFSZ, SIG_IGN);
    rlimit pouco = antes;
    // Lowers the soft limit alone. The hard limit stays, so the old value can be put back without
    // privileges.
    pouco.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &pouco), 0);
    Confere("cena.mavo3d: the file cannot be written (");
    // The limit holds for the whole process, so leaving it in place would break the writes of
    // later tests.
    setrlimit(RLIMIT_FSIZE, &antes);
    signal(SIGXFSZ, sinal);
}

TEST_F(GravacaoFalha, PastaSomenteLeitura) {
    // Takes the write permission from the folder, not from the file: the save needs to create a
    // new file beside the old one.
    QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool podeEscrever = ::access(QFile::encodeName(pasta.path()).constData(), W_OK) == 0;
    if (!podeEscrever) Confere("cena.mavo3d: the file cannot be written (");
    // Comes before the skip, which leaves the test at once: the temporary folder can only be
    // emptied when it is writable again.
    QFile::setPermissions(pasta.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (podeEscrever) GTEST_SKIP() << "running with the power to write anywhere (root)";
}

// A file on a read-only file system: the reason named as such, not "not writable".
TEST(GravacaoSomenteLeitura, SistemaDeArquivosSomenteLeitura) {
    QTemporaryDir pasta;
    const QByteArray ponto = QFile::encodeName(pasta.filePath("ro"));
    ASSERT_TRUE(QDir().mkdir(pasta.filePath("ro")));
    // Mounting needs privileges that an ordinary test run lacks, so a refusal skips the test
    // instead of failing it.
    if (::mount("mavo3d", ponto.constData(), "tmpfs", 0, nullptr) != 0)
        GTEST_SKIP() << "no file system can be mounted here (" << std::strerror(errno) << ")";
    const QString caminho = pasta.filePath("ro/cena.mavo3d");
    // The first save needs the file system still writable; it is remounted read-only just after,
    // so the second save meets an existing file.
    GravaCena(caminho, CenaPadrao());
    ASSERT_EQ(::mount(nullptr, ponto.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    // The message is kept and checked only after the unmount, so a failed check cannot leave the
    // file system mounted.
    const std::string m = Mensagem([&] { GravaCena(caminho, CenaDificil()); });
    ::umount2(ponto.constData(), MNT_DETACH);
    // The folder's path in the middle of the message varies, so only the parts before and after it
    // are compared.
    EXPECT_EQ(m.rfind("cena.mavo3d: the file cannot be written (the folder ", 0), 0u) << m;
    EXPECT_NE(m.find("is on a read-only file system)"), std::string::npos) << m;
}

TEST_F(GravacaoFalha, PastaNoCaminho) {
    caminho = pasta.filePath("cena.mavo3d");
    // SetUp left a file under this name, and it has to go before a folder can take its place.
    QFile::remove(caminho);
    QDir(pasta.path()).mkdir("cena.mavo3d");
    antigo = "(unreadable)";
    std::string m = Mensagem([&] { GravaCena(caminho, CenaPadrao()); });
    EXPECT_EQ(m, "cena.mavo3d: a folder is in the way");
    EXPECT_TRUE(QFileInfo(caminho).isDir());
}

TEST_F(GravacaoFalha, PontoNaoFinitoNaoEGravado) {
    TDadosCena d = CenaPadrao();
    d.Rede(3, 2).z = Lim::infinity();
    // JSON cannot express infinity, so the save must refuse the scene; the message gives row and
    // column in the order of Rede(3, 2).
    EXPECT_EQ(Mensagem([&] { GravaCena(caminho, d); }),
              "cena.mavo3d: control point [3,2] is not finite");
    EXPECT_EQ(Le(caminho), antigo);
}

// A save reported done is on the disk: its folder is synced once the new file has its name.
struct TSincronizacoes {
    static inline QString caminho;              // the file being saved
    static inline QByteArray esperado;          // what it holds once in place
    static inline QStringList pastas;           // the folders synced, as they were synced
    static inline std::vector<bool> jaNoLugar;  // whether the file held its bytes then
    static inline int falha = 0;                // errno to fail with, 0 to succeed

    // Takes the place of the folder sync and records what it sees. It is given only a descriptor,
    // so its state is static, and it reads the folder's path from the link under /proc/self/fd.
    static int Grava(int fd) {
        char alvo[4096] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        // readlink writes no terminator, so its return value is used as the length; on failure an
        // empty name is recorded.
        const ssize_t n = ::readlink(link.c_str(), alvo, sizeof alvo - 1);
        pastas << QString::fromLocal8Bit(alvo, n > 0 ? n : 0);
        // Read at the moment of the sync, since afterwards the order of renaming and syncing could
        // no longer be told.
        jaNoLugar.push_back(Le(caminho) == esperado);
        if (falha == 0) return 0;
        // Fails the way fsync does: -1, with the reason in errno.
        errno = falha;
        return -1;
    }
};

// Installs TSincronizacoes for the length of one test. Its members are static and outlive the
// test, so the lists and the failure code are cleared before each one.
class SalvaDuravel : public ::testing::Test {
  protected:
    QTemporaryDir pasta;
    void SetUp() override {
        TSincronizacoes::caminho = pasta.filePath("cena.mavo3d");
        TSincronizacoes::pastas.clear();
        TSincronizacoes::jaNoLugar.clear();
        TSincronizacoes::falha = 0;
        DefineSincronizaPasta(&TSincronizacoes::Grava);
    }
    void TearDown() override { DefineSincronizaPasta(nullptr); }
};

TEST_F(SalvaDuravel, PastaSincronizadaDepoisDoNome) {
    // a first save (the name is new) and a second over it (the name is replaced)
    for (const TDadosCena& d : {CenaPadrao(), CenaDificil()}) {
        // Set before the save, because Grava compares the file with it while GravaCena is still
        // running.
        TSincronizacoes::esperado = QByteArray::fromStdString(TextoCena(d));
        GravaCena(TSincronizacoes::caminho, d);
    }
    // The link under /proc/self/fd gives the path with symbolic links resolved, so the expected
    // one has to be resolved too.
    const QString real = QFileInfo(pasta.path()).canonicalFilePath();
    // Two entries for two saves: the folder is synced once per save, whether the name is new or
    // replaced.
    EXPECT_EQ(TSincronizacoes::pastas, (QStringList{real, real}));
    EXPECT_EQ(TSincronizacoes::jaNoLugar, (std::vector<bool>{true, true}));
}

TEST_F(SalvaDuravel, PastaQueNaoSincronizaEFalha) {
    TSincronizacoes::falha = EIO;
    const std::string m = Mensagem([] { GravaCena(TSincronizacoes::caminho, CenaPadrao()); });
    // By the time the folder is synced the file already has its name, so the message says it was
    // written and does not claim the old one was kept.
    EXPECT_EQ(m, "cena.mavo3d: the file was written but its folder cannot be synced (" +
                     std::string(std::strerror(EIO)) + ")");
}

// Only what an interrupted save of this very file left goes: QSaveFile's names for it, regular
// files of the user's, older than the save.
TEST_F(SalvaDuravel, RestosDeUmaGravacaoInterrompida) {
    const QDir d(pasta.path());
    // modified a day before the save, or after it began (a save of another instance at work)
    const auto cria = [&](const QString& nome, int dias) {
        QFile f(d.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("resto");
        f.flush();  // before the time is set: the write would set it again
        EXPECT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(dias),
                                  QFileDevice::FileModificationTime));
    };
    cria("cena.mavo3d.Ab12Cd", -1);   // goes
    cria("cena.mavo3d.Zz99zz", -1);   // goes
    cria("cena.mavo3d.Ab12C", -1);    // five characters: not the pattern
    cria("cena.mavo3d.Ab12Cd7", -1);  // seven
    cria("cena.mavo3d.Ab-2Cd", -1);   // not letters and digits
    cria("outra.mavo3d.Ab12Cd", -1);  // another file's
    // Dated a day ahead, it stands for the temporary file of a save that started later.
    cria("cena.mavo3d.Novo12", 1);    // newer than the save
    // The name fits the pattern and the target is an old regular file, but the entry itself is a
    // link, so both must stay.
    ASSERT_TRUE(QFile::link(d.filePath("outra.mavo3d.Ab12Cd"), d.filePath("cena.mavo3d.Link12")));
    // A folder whose name fits the pattern, kept because only regular files may go.
    d.mkdir("cena.mavo3d.Pasta1");
    TSincronizacoes::esperado = QByteArray::fromStdString(TextoCena(CenaPadrao()));
    GravaCena(TSincronizacoes::caminho, CenaPadrao());
    QStringList ficaram = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    // Sorted by character code, so the expected text does not depend on the order of the listing.
    // Of the nine entries made above two are gone, and seven stand beside the scene.
    ficaram.sort();
    EXPECT_EQ(ficaram.join(' ').toStdString(),
              "cena.mavo3d cena.mavo3d.Ab-2Cd cena.mavo3d.Ab12C cena.mavo3d.Ab12Cd7 "
              "cena.mavo3d.Link12 cena.mavo3d.Novo12 cena.mavo3d.Pasta1 outra.mavo3d.Ab12Cd");
}

TEST(Camera, TextoDaLinhaDeComando) {
    EXPECT_EQ(InterpretaCamera("1500,1500,1500"), (std::array<int, 3>{1500, 1500, 1500}));
    // Spaces around the numbers and a plus sign are accepted, and so are both ends of the range.
    EXPECT_EQ(InterpretaCamera(" -1000, +2500 ,0"), (std::array<int, 3>{-1000, 2500, 0}));
    // Covers too few and too many numbers, a fraction, one step past either end, wrong separators,
    // an empty part and a number too large for an int, which must be refused and not wrap into the
    // range.
    for (const char* ruim : {"", "1,2", "1,2,3,4", "1.5,2,3", "1,2,2501", "-1001,0,0", "a,b,c",
                             "1;2;3", "99999999999,0,0", "1,,3"}) {
        std::string esperado = "'";
        esperado += ruim;
        esperado += "' is not a camera: give three integers X,Y,Z from -1000 to 2500";
        EXPECT_EQ(Mensagem([&] { InterpretaCamera(ruim); }), esperado);
    }
}

// The desktop entry opens the type that the MIME package gives to .mavo3d files.
TEST(Instalacao, EntradaDeskTopAbreOTipoDasCenas) {
    // FONTES is joined to the path while compiling. A file that cannot be opened gives an empty
    // array, which then fails the checks below.
    const QByteArray desktop = [] {
        QFile f(QStringLiteral(FONTES "/data/mavo3d.desktop"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QByteArray mime = [] {
        QFile f(QStringLiteral(FONTES "/data/mavo3d-mime.xml"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The newlines on both sides make this match a whole line and not part of a longer one.
    EXPECT_TRUE(desktop.contains("\nExec=mavo3d %f\n"));
    EXPECT_TRUE(desktop.contains("\nMimeType=application/x-mavo3d-cena;\n"));
    EXPECT_TRUE(mime.contains("<mime-type type=\"application/x-mavo3d-cena\">"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.mavo3d\"/>"));
}
