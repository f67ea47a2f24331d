// The command line on a machine with no display: a bad line is still a bad line (status 2),
// help and version still print, and the window says in one line that it has nowhere to show.
#include <gtest/gtest.h>

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <string>

#include "tests/programa.h"

namespace {

// Runs the program at the path MAVO3D as a separate process and judges it from outside, by exit
// status, standard error and standard output. Two tables feed parameterized tests for starts that
// cannot open a window. A third lists options with a good value each, from which one test derives
// the bad ones. The remaining tests loop over short lists of argument lines. Nearly all runs point
// XDG_CONFIG_HOME at a fresh temporary folder, so settings kept by whoever runs the tests cannot
// change the texts compared here.
const QByteArray SemTela =
    "mavo3d: no display to show the window on; --exportar and --pipeline work without one.\n";

// One row of the table. nome ends up in the test's own name, so it must be unique within the table
// and hold only letters, digits or underscores, as GoogleTest requires.
struct CasoSemTela {
    const char* nome;
    QStringList argumentos;
    std::vector<std::pair<QString, QString>> ambiente;
    int status;
    QByteArray erro;  // the whole of standard error
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const CasoSemTela& c, std::ostream* os) {
    *os << c.nome;
}

class SemTelaTabela : public ::testing::TestWithParam<CasoSemTela> {};

TEST_P(SemTelaTabela, UmaLinhaEOStatus) {
    const CasoSemTela& c = GetParam();
    QTemporaryDir casa;  // settings of its own: a kept language does not change the texts
    // A copy, because GetParam gives a const reference, and the folder's path exists only once the
    // test runs, so the table cannot hold it.
    auto ambiente = c.ambiente;
    ambiente.emplace_back("XDG_CONFIG_HOME", casa.path());
    const TSaidaPrograma r = RodaPrograma(QStringLiteral(MAVO3D), c.argumentos, ambiente);
    EXPECT_EQ(r.status, c.status);
    // Compared whole, not by a fragment, so an extra line from Qt or the platform fails the case
    // too. The conversion to std::string makes a mismatch print as readable text.
    EXPECT_EQ(r.erro.toStdString(), c.erro.toStdString());
    EXPECT_TRUE(r.saida.isEmpty()) << r.saida.toStdString();
}

// Status 2 means the line itself was refused, status 1 that the line was good but no window could
// open. The first three rows have no display either, so they also check that the line is judged
// before the display is looked for. The last argument names the instances, as in
// Casos/SemTelaTabela.UmaLinhaEOStatus/SoAJanela.
INSTANTIATE_TEST_SUITE_P(
    Casos, SemTelaTabela,
    ::testing::Values(
        CasoSemTela{
            "OpcaoDesconhecida", {"--frobnicate"}, {}, 2, "mavo3d: Unknown option 'frobnicate'.\n"},
        CasoSemTela{"IdiomaRuim",
                    {"--idioma", "xx"},
                    {},
                    2,
                    "mavo3d: 'xx' is not a language: give --idioma en or --idioma pt.\n"},
        CasoSemTela{"DoisArquivos",
                    {"a.mavo3d", "b.mavo3d"},
                    {},
                    2,
                    "mavo3d: give at most one scene file.\n"},
        CasoSemTela{"SoAJanela", {}, {}, 1, SemTela},
        CasoSemTela{"JanelaComArquivo", {"--idioma", "en", "aula.mavo3d"}, {}, 1, SemTela},
        CasoSemTela{"X11PedidoSemTela", {}, {{"QT_QPA_PLATFORM", "xcb"}}, 1, SemTela},
        // a display named that nobody serves: the platform's own failure, caught
        CasoSemTela{"TelaQueNaoHa", {}, {{"DISPLAY", ":4711"}}, 1, SemTela}),
    [](const auto& info) { return std::string(info.param.nome); });

// A platform Qt was asked for and has no plugin for: one line that names it, says where it
// comes from and how to start without it; status 1.
struct CasoSemPlataforma {
    const char* nome;
    QStringList argumentos;
    std::vector<std::pair<QString, QString>> ambiente;
    // Only a prefix, since what follows can depend on the plugins installed on the machine.
    const char* comeco;  // the line's start
    const char* tambem;  // and what else it says
};

void PrintTo(const CasoSemPlataforma& c, std::ostream* os) {
    *os << c.nome;
}

class SemPlataformaTabela : public ::testing::TestWithParam<CasoSemPlataforma> {};

TEST_P(SemPlataformaTabela, UmaLinhaQueANomeia) {
    const CasoSemPlataforma& c = GetParam();
    // Derived from the expected text, so a new row about the wayland plugin is covered without a
    // flag of its own. The closing quote is part of the match.
    const bool wayland =
        std::string_view(c.comeco).starts_with("mavo3d: the Qt platform plugin 'wayland'");
    // With the plugin present the program would not print the "not installed" line, so the case
    // has nothing to check on such a machine.
    if (wayland && QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                 QStringLiteral("/platforms/libqwayland-generic.so")))
        GTEST_SKIP() << "Qt's Wayland plugin is installed here";
    QTemporaryDir casa;
    auto ambiente = c.ambiente;
    ambiente.emplace_back("XDG_CONFIG_HOME", casa.path());
    const TSaidaPrograma r = RodaPrograma(QStringLiteral(MAVO3D), c.argumentos, ambiente);
    EXPECT_EQ(r.status, 1);
    const std::string erro = r.erro.toStdString();
    // Together with the ending checked below, this means exactly one complete line: a single
    // newline, and it is the last character.
    EXPECT_EQ(r.erro.count('\n'), 1) << erro;
    EXPECT_TRUE(r.erro.startsWith(c.comeco)) << erro;
    EXPECT_TRUE(r.erro.contains(c.tambem)) << erro;
    EXPECT_TRUE(r.erro.endsWith(".\n")) << erro;
    EXPECT_LT(r.erro.size(), 300) << erro;
    EXPECT_TRUE(r.saida.isEmpty()) << r.saida.toStdString();
}

// The advice to use X11 is expected just in the rows that set DISPLAY. Its wording follows where
// the name came from: "unset QT_QPA_PLATFORM" for the environment, "leave out -platform" for the
// argument. Where the fragment begins with ")", it also pins the advice to the end of the list of
// installed plugins.
INSTANTIATE_TEST_SUITE_P(
    Casos, SemPlataformaTabela,
    ::testing::Values(
        // the case a Wayland desktop without qt6-wayland meets
        CasoSemPlataforma{"WaylandSemPlugin",
                          {},
                          {{"QT_QPA_PLATFORM", "wayland"},
                           {"WAYLAND_DISPLAY", "wayland-0"},
                           {"DISPLAY", ":4711"}},
                          "mavo3d: the Qt platform plugin 'wayland' is not installed (Debian "
                          "package qt6-wayland); unset QT_QPA_PLATFORM to use X11",
                          ""},
        CasoSemPlataforma{"WaylandSemPluginNemX11",
                          {},
                          {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                          "mavo3d: the Qt platform plugin 'wayland' is not installed (Debian "
                          "package qt6-wayland)",
                          ""},
        // the Qt that is there says which it has
        CasoSemPlataforma{"NomeQueNaoHa",
                          {},
                          {{"QT_QPA_PLATFORM", "mavo-nenhuma"}},
                          "mavo3d: the Qt platform plugin 'mavo-nenhuma' is not installed "
                          "(installed: ",
                          "offscreen"},
        CasoSemPlataforma{"NomeQueNaoHaComX11",
                          {},
                          {{"QT_QPA_PLATFORM", "mavo-nenhuma"}, {"DISPLAY", ":4711"}},
                          "mavo3d: the Qt platform plugin 'mavo-nenhuma' is not installed",
                          "); unset QT_QPA_PLATFORM to use X11.\n"},
        CasoSemPlataforma{"ArgumentoQueNaoHa",
                          {"-platform", "mavo-nenhuma"},
                          {{"DISPLAY", ":4711"}},
                          "mavo3d: the Qt platform plugin 'mavo-nenhuma' is not installed",
                          "); leave out -platform to use X11.\n"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Help and version must be answered before any window is tried, hence status 0 and an empty
// standard error with no display set.
TEST(SemTela, AjudaEVersaoImprimem) {
    QTemporaryDir casa;
    for (const char* opcao : {"--help", "--version"}) {
        const TSaidaPrograma r =
            RodaPrograma(QStringLiteral(MAVO3D), {opcao}, {{"XDG_CONFIG_HOME", casa.path()}});
        EXPECT_EQ(r.status, 0) << opcao;
        EXPECT_TRUE(r.erro.isEmpty()) << opcao << ": " << r.erro.toStdString();
        // Index 2 is the first letter after the two dashes: 'h' for --help, 'v' for --version.
        // With fresh settings and no --idioma, the help is expected in Portuguese.
        EXPECT_TRUE(r.saida.startsWith(opcao[2] == 'h' ? "Uso: " : "mavo3d "))
            << r.saida.toStdString();
    }
}

}  // namespace

namespace {

// Each option with a value, a good value and what it goes with; the camera takes spaces
// around its numbers (" -1000, +2500 ,0").
struct TOpcaoComValor {
    const char* opcao;
    const char* bom;
    // Arguments appended after the option and its value. They must make a valid line with the good
    // value, or a refusal could come from them and not from the value under test.
    QStringList com;
    // True where blanks around the value are accepted, so the two cases padded with spaces are not
    // counted as bad.
    bool espacos = false;
};

// Some good values sit on a limit: 18446744073709551615 is 2^64 - 1, the largest unsigned 64-bit
// number, and 15 places is accepted while 16 is refused in the exercise cases below.
const TOpcaoComValor OpcoesComValor[] = {
    {"--camera", "900,700,1300", {"--pipeline"}, true},
    {"--orbita", "95,20", {"--exportar-externa", "x.png"}},
    {"--formato", "latex", {"--pipeline"}},
    {"--tamanho", "100x80", {"--exportar", "x.png"}},
    {"--ampliacao", "200", {"--exportar", "x.png"}},
    {"--superficie", "0,3/0,7", {}},
    {"--idioma", "en", {"--pipeline"}},
    {"--exercicios", "3", {"--semente", "1"}},
    {"--semente", "18446744073709551615", {"--exercicios", "2"}},
    {"--tipos", "matriz,ponto", {"--exercicios", "2", "--semente", "1"}},
    {"--casas", "15", {"--superficie", "0,3/0,7"}},
};

// A file name longer than any folder takes: one short line too.
TEST(OpcaoComValor, NomeDeArquivoLongo) {
    // 100004 characters with the extension, against the 255 bytes that common Linux file systems
    // allow for a name.
    const QString longo = QString(100000, QLatin1Char('a')) + ".png";
    for (const char* opcao : {"--exportar", "--exportar-externa"}) {
        QTemporaryDir pasta;
        const TSaidaPrograma r = RodaPrograma(QStringLiteral(MAVO3D), {opcao, longo},
                                              {{"XDG_CONFIG_HOME", pasta.path()}}, pasta.path());
        // Any failure status will do here; what matters is that the error stays short. The
        // messages cut the text to 300 characters so a failure does not flood the log.
        EXPECT_NE(r.status, 0) << opcao;
        EXPECT_EQ(r.erro.count('\n'), 1) << r.erro.left(300).toStdString();
        EXPECT_LT(r.erro.size(), 300) << r.erro.left(300).toStdString();
    }
}

}  // namespace

// A bad value of any option, however long or wherever its blanks: status 2 and one short line
// quoting at most 40 characters of it; nothing written.
TEST(OpcaoComValor, ValorRuimEmUmaLinhaCurta) {
    const QString longo(100000, QLatin1Char('9'));
    for (const TOpcaoComValor& o : OpcoesComValor) {
        const QString bom = QString::fromLatin1(o.bom);
        // For --casas these are 100000 nines, "15\n", "\t15" and "15\r", then " 15" and "15 " from
        // the next line. Tabs and line ends are refused even by --camera, which accepts plain
        // spaces.
        QStringList ruins = {longo, bom + "\n", "\t" + bom, bom + "\r"};
        if (!o.espacos) ruins << " " + bom << bom + " ";
        for (const QString& ruim : ruins) {
            SCOPED_TRACE(std::string(o.opcao) + " '" + ruim.left(20).toStdString() + "'");
            // A new folder for each value, so a file found afterwards can only come from this run.
            QTemporaryDir pasta;
            const TSaidaPrograma r =
                RodaPrograma(QStringLiteral(MAVO3D), QStringList{o.opcao, ruim} + o.com,
                             {{"XDG_CONFIG_HOME", pasta.path()}}, pasta.path());
            EXPECT_EQ(r.status, 2);
            EXPECT_TRUE(r.erro.startsWith("mavo3d: ")) << r.erro.toStdString();
            // Also catches a value echoed raw: one ending in a newline would bring the count to 2.
            EXPECT_EQ(r.erro.count('\n'), 1) << r.erro.toStdString();
            EXPECT_LT(r.erro.size(), 200) << r.erro.toStdString();
            EXPECT_TRUE(r.saida.isEmpty());
            EXPECT_FALSE(QFile::exists(pasta.filePath("x.png")));
        }
        // the good value itself goes through
        QTemporaryDir pasta;
        // The control for the loop above: with the same companions the unaltered value passes, so
        // the refusals were due to the alteration.
        const TSaidaPrograma r =
            RodaPrograma(QStringLiteral(MAVO3D), QStringList{o.opcao, bom} + o.com,
                         {{"XDG_CONFIG_HOME", pasta.path()}}, pasta.path());
        EXPECT_EQ(r.status, 0) << o.opcao << ": " << r.erro.toStdString();
    }
}

// The parser's own message names the option whole; a number too small for a double reads as
// zero in every option that takes numbers.
TEST(OpcaoComValor, MensagensEUnderflow) {
    QTemporaryDir pasta;
    const TSaidaPrograma falta =
        RodaPrograma(QStringLiteral(MAVO3D), {"--exportar-externa"}, {}, pasta.path());
    // The option stands last on the line, so there is nothing to take as its value.
    EXPECT_EQ(falta.status, 2);
    EXPECT_EQ(falta.erro.toStdString(), "mavo3d: Missing value after '--exportar-externa'.\n");
    // 1e-400 lies below the smallest positive double, about 4.9e-324, so conversion underflows.
    // The run must still succeed instead of reporting a bad number.
    for (const QStringList& args :
         {QStringList{"--exportar-externa", "o.png", "--orbita", "1e-400,0"},
          QStringList{"--superficie", "1e-400/0"}}) {
        const TSaidaPrograma r = RodaPrograma(QStringLiteral(MAVO3D), args,
                                              {{"XDG_CONFIG_HOME", pasta.path()}}, pasta.path());
        EXPECT_EQ(r.status, 0) << args.join(' ').toStdString() << ": " << r.erro.toStdString();
    }
}

// The exercise sheets: each misuse its line and status 2; the same seed, the same bytes.
TEST(Exercicios, UsoErradoEmUmaLinha) {
    // Arguments and a fragment of the expected message. The rows cover values just past a limit
    // (18446744073709551616 is 2^64, one more than the largest seed), then --exercicios mixed with
    // other work, then options given without the one they belong to.
    const std::pair<QStringList, const char*> casos[] = {
        {{"--exercicios", "3"}, "--exercicios needs --semente S"},
        {{"--exercicios", "0", "--semente", "1"}, "is not a number of exercises"},
        {{"--exercicios", "1001", "--semente", "1"}, "is not a number of exercises"},
        {{"--exercicios", "2", "--semente", "18446744073709551616"}, "is not a seed"},
        {{"--exercicios", "2", "--semente", "-1"}, "is not a seed"},
        {{"--exercicios", "2", "--semente", "1", "--casas", "16"}, "is not a number of places"},
        {{"--exercicios", "2", "--semente", "1", "--tipos", "matriz,pixel"},
         "is not a kind of exercise"},
        {{"--exercicios", "2", "--semente", "1", "--camera", "0,0,100"}, "give --exercicios alone"},
        {{"--exercicios", "2", "--semente", "1", "--pipeline"}, "give --exercicios alone"},
        {{"--exercicios", "2", "--semente", "1", "cena.mavo3d"}, "give --exercicios alone"},
        {{"--pipeline", "--gabarito"}, "--gabarito goes with --exercicios"},
        {{"--pipeline", "--semente", "4"}, "--semente goes with --exercicios"},
        {{"--exportar", "x.png", "--casas", "3"}, "--casas goes with --pipeline"},
    };
    QTemporaryDir pasta;
    for (const auto& [args, mensagem] : casos) {
        const TSaidaPrograma r = RodaPrograma(QStringLiteral(MAVO3D), args,
                                              {{"XDG_CONFIG_HOME", pasta.path()}}, pasta.path());
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.erro.contains(mensagem)) << r.erro.toStdString();
        EXPECT_EQ(r.erro.count('\n'), 1) << r.erro.toStdString();
        EXPECT_TRUE(r.saida.isEmpty());
    }
}

// Two separate processes must give identical bytes, so output that varied with time, memory
// addresses or hash order would fail. The last two argument lists use no seed and are held to the
// same rule.
TEST(Exercicios, MesmaSementeMesmosBytes) {
    QTemporaryDir pasta;
    for (const QStringList& args :
         {QStringList{"--exercicios", "10", "--semente", "31", "--gabarito"},
          QStringList{"--exercicios", "10", "--semente", "31", "--formato", "latex"},
          QStringList{"--pipeline", "--casas", "4", "--formato", "latex"},
          QStringList{"--superficie", "0,25/0,5", "--casas", "2"}}) {
        const TSaidaPrograma a = RodaPrograma(QStringLiteral(MAVO3D), args,
                                              {{"XDG_CONFIG_HOME", pasta.path()}}, pasta.path());
        const TSaidaPrograma b = RodaPrograma(QStringLiteral(MAVO3D), args,
                                              {{"XDG_CONFIG_HOME", pasta.path()}}, pasta.path());
        EXPECT_EQ(a.status, 0) << args.join(' ').toStdString() << a.erro.toStdString();
        // Two empty outputs would compare equal, so this keeps the next check meaningful.
        EXPECT_FALSE(a.saida.isEmpty());
        EXPECT_EQ(a.saida, b.saida) << args.join(' ').toStdString();
    }
    // ten exercises: ten blocks, each naming its camera as --camera takes it
    const TSaidaPrograma folha =
        RodaPrograma(QStringLiteral(MAVO3D), {"--exercicios", "10", "--semente", "31"},
                     {{"XDG_CONFIG_HOME", pasta.path()}}, pasta.path());
    // Ten blocks have nine blank lines between them, so there may be none inside a block or after
    // the last. The count below anchors --camera between a newline and a tab, so only lines
    // beginning with it are counted.
    EXPECT_EQ(folha.saida.count("\n\n"), 9);
    EXPECT_EQ(folha.saida.count("\n--camera\t"), 10);
}
