// Hostile files, arguments and settings, as the program meets them from a shell: each ends
// quickly with its status and exactly one line on standard error, leaves nothing behind, and
// a FIFO, a device or a link in the way is still what it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "tests/limite_tempo.h"
#include "tests/programa.h"

namespace {

using TAmbiente = std::vector<std::pair<QString, QString>>;

// The text must start with '{' at index 0: MuitasChaves drops that one character to splice its own
// keys in front. Its deepest numbers sit inside the object and three arrays of "rede", which makes
// 4 levels, the limit that CenaProfunda's message quotes.
const char* Cena = R"({"formato": "mavo3d-cena", "versao": 1, "camera": [1500, 1500, 1500],
 "rede": [[[150, 50, 150], [50, 50, 150], [-50, 50, 150], [-150, 50, 150]],
          [[150, 50, 50], [50, 50, 50], [-50, 50, 50], [-150, 50, 50]],
          [[150, 50, -50], [50, 50, -50], [-50, 50, -50], [-150, 50, -50]],
          [[150, 50, -150], [50, 50, -150], [-50, 50, -150], [-150, 50, -150]]],
 "corFrente": "#0000ff", "corFundo": "#c0c0c0"})";

// ASSERT_TRUE leaves just this helper, so after a failed open the calling test still goes on,
// already marked as failed. The file is flushed and closed when f goes out of scope, before the
// program under test starts.
void Escreve(const QString& caminho, const std::string& texto) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.data(), static_cast<qint64>(texto.size()));
}

// Returned by value: callers may pass constData() of the result straight to a system call, since
// the temporary lives to the end of that expression, but must not keep the pointer.
QByteArray Local(const QDir& d, const char* nome) {
    return QFile::encodeName(d.filePath(nome));
}

// Uses lstat, not stat, so a link is reported as S_IFLNK instead of as its target. A missing name
// gives 0, which equals none of the S_IF constants and so fails the comparisons in confere.
mode_t Tipo(const QDir& d, const char* nome) {
    struct stat s {};
    return ::lstat(Local(d, nome).constData(), &s) == 0 ? (s.st_mode & S_IFMT) : 0;
}

// A character device that takes nothing, as /dev/full (1, 7): made here, never touched in /dev.
void DispositivoCheio(const QDir& d, const char* nome) {
    // Making a device node needs privilege, so a case whose prepara calls this must set soRoot.
    ASSERT_EQ(::mknod(Local(d, nome).constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
}

// One row of the table. The rows are filled by position, so a field added or moved here must be
// added or moved in every row below.
struct CasoHostil {
    const char* nome;
    // Runs before the folder is listed, so what it creates counts as already there. The pairs it
    // returns are appended to the program's environment.
    std::function<TAmbiente(const QDir&)> prepara;
    // Ignored when script is given; the script then writes its own arguments after "$0".
    QStringList argumentos;
    const char* script;  // when given, run by /bin/sh -c with the program as $0
    int status;
    std::string erro;  // the one line, without its newline; empty: none
    // Runs after the program has ended, for what a list of names cannot show: an entry's type or
    // its size.
    std::function<void(const QDir&)> confere;
    bool soRoot;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const CasoHostil& c, std::ostream* os) {
    *os << c.nome;
}

// The table's instances register as the suite "Casos/Hostil", so the plain TEST at the end, also
// named Hostil, is a separate suite and does not use this fixture.
class Hostil : public ::testing::TestWithParam<CasoHostil> {};

TEST_P(Hostil, UmaLinhaNadaDeixado) {
    const CasoHostil& c = GetParam();
    const bool root = ::geteuid() == 0;
    if (c.soRoot && !root) GTEST_SKIP() << "making a device needs root";
    QTemporaryDir pasta;
    const QDir d(pasta.path());
    // Points the settings at a folder inside the temporary one that does not exist yet, so the
    // user's own settings stay out of the test, and creating it would show as a new name in the
    // listing.
    TAmbiente ambiente{{"XDG_CONFIG_HOME", d.filePath("configuracao")}};
    if (c.prepara) {
        const TAmbiente mais = c.prepara(d);
        // The configuration cases name XDG_CONFIG_HOME a second time and count on the later pair
        // prevailing, so these must go after the default.
        ambiente.insert(ambiente.end(), mais.begin(), mais.end());
    }
    const auto conteudo = [&d] {
        // Hidden brings in dot files, such as a temporary left over from a write; System brings in
        // FIFOs, devices and links that lead nowhere, which QDir otherwise leaves out. The list
        // holds names of the top level alone, not types or contents.
        return d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    };
    const QStringList antes = conteudo();
    QElapsedTimer relogio;
    relogio.start();
    const TSaidaPrograma r =
        c.script
            ? RodaPrograma("/bin/sh", {"-c", c.script, QStringLiteral(MAVO3D)}, ambiente, d.path())
            : RodaPrograma(QStringLiteral(MAVO3D), c.argumentos, ambiente, d.path());
    // Opening a FIFO normally blocks until someone opens the other end, which nobody does here, so
    // a program that just opened it would hang instead of reporting an error.
    EXPECT_LT(relogio.elapsed(), LimiteMs);
    EXPECT_EQ(r.status, c.status);
    // The whole of standard error is compared: an empty erro allows not even a newline, and a
    // second line fails the case.
    EXPECT_EQ(r.erro.toStdString(), c.erro.empty() ? "" : c.erro + "\n");
    EXPECT_EQ(conteudo(), antes);
    if (c.confere) c.confere(d);
}

// The C library's text for ELOOP, matched to the letter by both loop cases.
const std::string Laco = "Too many levels of symbolic links";

INSTANTIATE_TEST_SUITE_P(
    Casos, Hostil,
    ::testing::Values(
        CasoHostil{"CenaProfunda",
                   [](const QDir& d) {
                       // The brackets balance, so the text is well-formed JSON and depth alone is
                       // the reason to refuse it: 90000 arrays inside the object make 90001
                       // levels. A parser that recurses once per level could run out of stack
                       // here.
                       Escreve(d.filePath("fundo.mavo3d"), "{\"x\":" + std::string(90000, '[') +
                                                               std::string(90000, ']') +
                                                               ",\"formato\":\"mavo3d-cena\"}");
                       return TAmbiente{};
                   },
                   {"--pipeline", "fundo.mavo3d"},
                   nullptr,
                   1,
                   "mavo3d: fundo.mavo3d: values are nested more than 4 deep, deeper than a "
                   "scene.",
                   {},
                   false},
        CasoHostil{"MuitasChaves",
                   [](const QDir& d) {
                       std::string t = "{";
                       // Keys "0" to "94999" are all different, about 939 kB of text, so a lookup
                       // that scans the earlier keys for each new one would take quadratic time
                       // and run into the time limit.
                       for (int k = 0; k < 95000; ++k) t += "\"" + std::to_string(k) + "\":0,";
                       // The last key ends in a comma and substr(1) drops the scene's own '{', so
                       // the two join as ...,"94999":0,"formato":... in one valid object. Status 0
                       // with no message means the extra keys are accepted.
                       Escreve(d.filePath("chaves.mavo3d"), t + std::string(Cena).substr(1));
                       return TAmbiente{};
                   },
                   {"--pipeline", "chaves.mavo3d"},
                   nullptr,
                   0,
                   "",
                   {},
                   false},
        CasoHostil{"CenaFifo",
                   [](const QDir& d) {
                       // EXPECT, not ASSERT, in these lambdas: ASSERT returns without a value,
                       // which does not compile in a function that returns TAmbiente.
                       EXPECT_EQ(::mkfifo(Local(d, "fifo.mavo3d").constData(), 0600), 0);
                       return TAmbiente{};
                   },
                   {"--pipeline", "fifo.mavo3d"},
                   nullptr,
                   1,
                   "mavo3d: fifo.mavo3d: the file cannot be read (it is a FIFO, not a regular "
                   "file).",
                   [](const QDir& d) { EXPECT_EQ(Tipo(d, "fifo.mavo3d"), S_IFIFO); },
                   false},
        CasoHostil{"ExportaParaFifo",
                   [](const QDir& d) {
                       EXPECT_EQ(::mkfifo(Local(d, "saida.png").constData(), 0600), 0);
                       return TAmbiente{};
                   },
                   {"--exportar", "saida.png"},
                   nullptr,
                   1,
                   "mavo3d: saida.png: the file cannot be written (it is a FIFO that nobody "
                   "reads).",
                   [](const QDir& d) { EXPECT_EQ(Tipo(d, "saida.png"), S_IFIFO); },
                   false},
        CasoHostil{"ExportaParaDispositivo",
                   [](const QDir& d) {
                       DispositivoCheio(d, "cheio.png");
                       // The target is relative, so it resolves against the link's own folder. The
                       // export goes through the link, yet the expected message names the link, as
                       // given on the command line.
                       EXPECT_EQ(::symlink("cheio.png", Local(d, "ligacao.svg").constData()), 0);
                       return TAmbiente{};
                   },
                   {"--exportar", "ligacao.svg"},
                   nullptr,
                   1,
                   "mavo3d: ligacao.svg: the file cannot be written (No space left on device).",
                   [](const QDir& d) {
                       // Both ends are checked, since an export that renames a finished file into
                       // place would turn the link or the device into a regular file while the
                       // names stayed the same.
                       EXPECT_EQ(Tipo(d, "cheio.png"), S_IFCHR);
                       EXPECT_EQ(Tipo(d, "ligacao.svg"), S_IFLNK);
                   },
                   true},
        CasoHostil{"LacoNaExportacao",
                   [](const QDir& d) {
                       // The link points to itself, so following it fails with ELOOP, while lstat
                       // in Tipo still sees the link.
                       EXPECT_EQ(::symlink("laco.png", Local(d, "laco.png").constData()), 0);
                       return TAmbiente{};
                   },
                   {"--exportar", "laco.png"},
                   nullptr,
                   1,
                   "mavo3d: laco.png: the file cannot be written (" + Laco + ").",
                   [](const QDir& d) { EXPECT_EQ(Tipo(d, "laco.png"), S_IFLNK); },
                   false},
        CasoHostil{"LacoNaCena",
                   [](const QDir& d) {
                       EXPECT_EQ(::symlink("c.mavo3d", Local(d, "c.mavo3d").constData()), 0);
                       return TAmbiente{};
                   },
                   {"--pipeline", "c.mavo3d"},
                   nullptr,
                   1,
                   "mavo3d: c.mavo3d: the file cannot be read (" + Laco + ").",
                   {},
                   false},
        CasoHostil{"OpcaoDoQt",
                   {},
                   {"--pipeline", "-style", "fusion"},
                   nullptr,
                   2,
                   "mavo3d: Unknown option '-style'.",
                   {},
                   false},
        CasoHostil{"PlataformaDoQt",
                   {},
                   {"--exportar", "a.png", "-platform", "xcb"},
                   nullptr,
                   2,
                   "mavo3d: Unknown option '-platform'.",
                   {},
                   false},
        CasoHostil{"NomeNaoUtf8",
                   {},
                   {},
                   "exec \"$0\" --exportar \"$(printf '\\377.png')\"",
                   2,
                   "mavo3d: '\xEF\xBF\xBD.png' is not valid UTF-8: give names in UTF-8.",
                   {},
                   false},
        CasoHostil{"LimiteDeTamanho",
                   {},
                   {},
                   "ulimit -f 1; exec \"$0\" --exportar grande.png",
                   1,
                   "mavo3d: grande.png: the file cannot be written (the disk is full or the file "
                   "too large).",
                   {},
                   false},
        CasoHostil{"AjudaSemSaida",
                   {},
                   {},
                   "exec \"$0\" --help > /dev/full",
                   1,
                   "mavo3d: the standard output cannot be written.",
                   {},
                   false},
        CasoHostil{"ConfiguracaoFifo",
                   [](const QDir& d) {
                       EXPECT_TRUE(d.mkpath("fifo/mavo3d"));
                       EXPECT_EQ(::mkfifo(Local(d, "fifo/mavo3d/mavo3d.conf").constData(), 0600),
                                 0);
                       // Takes the place of the default settings folder, so the program finds a
                       // FIFO where its settings file belongs. Status 0 and no message are
                       // expected: it must start without those settings and without waiting for a
                       // writer.
                       return TAmbiente{{"XDG_CONFIG_HOME", d.filePath("fifo")}};
                   },
                   {"--pipeline"},
                   nullptr,
                   0,
                   "",
                   [](const QDir& d) { EXPECT_EQ(Tipo(d, "fifo/mavo3d/mavo3d.conf"), S_IFIFO); },
                   false},
        CasoHostil{"ConfiguracaoEnorme",
                   [](const QDir& d) {
                       EXPECT_TRUE(d.mkpath("grande/mavo3d"));
                       QFile f(d.filePath("grande/mavo3d/mavo3d.conf"));
                       EXPECT_TRUE(f.open(QIODevice::WriteOnly));
                       f.write("[interface]\nidioma=en\n");
                       f.resize(1LL << 30);  // sparse: a gigabyte of nothing
                       return TAmbiente{{"XDG_CONFIG_HOME", d.filePath("grande")}};
                   },
                   {"--version"},
                   nullptr,
                   0,
                   "",
                   [](const QDir& d) {
                       // The type would not reveal a settings file that was rewritten or cut
                       // short; the size does, as it must still be 1 << 30 = 1073741824 bytes.
                       EXPECT_EQ(QFileInfo(d.filePath("grande/mavo3d/mavo3d.conf")).size(),
                                 1LL << 30);
                   },
                   false}),
    [](const auto& info) { return std::string(info.param.nome); });

// Without the right to search a folder, the system's reason, not "no such file".
TEST(Hostil, PastaSemBusca) {
    QTemporaryDir pasta;
    const QDir d(pasta.path());
    ASSERT_TRUE(d.mkdir("fechada"));
    Escreve(d.filePath("fechada/c.mavo3d"), Cena);
    // Read and write without execute: on a folder the execute bit is the right to search it, so
    // opening a file inside fails with EACCES although the file itself is readable. The file has
    // to be written before this.
    QFile::setPermissions(d.filePath("fechada"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Asks whether the bits really hold the process back, instead of comparing the user id,
    // because a capability can override them as well.
    const bool root = ::access(Local(d, "fechada/c.mavo3d").constData(), R_OK) == 0;
    const TSaidaPrograma r =
        RodaPrograma(QStringLiteral(MAVO3D), {"--pipeline", "fechada/c.mavo3d"}, {}, d.path());
    // Restored before the skip and the checks, since GTEST_SKIP returns at once and QTemporaryDir
    // could not delete the contents of a folder it may not search.
    QFile::setPermissions(d.filePath("fechada"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (root) GTEST_SKIP() << "running with the power to search any folder (root)";
    EXPECT_EQ(r.status, 1);
    // The message gives the bare file name, without the "fechada/" of the argument.
    EXPECT_EQ(r.erro.toStdString(),
              "mavo3d: c.mavo3d: the file cannot be read (Permission denied).\n");
}

}  // namespace
