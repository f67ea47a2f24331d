// The command line on a machine with no display: a bad line is still a bad line (status 2),
// help and version still print, and the window says in one line that it has nowhere to show.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "tests/programa.h"

namespace {

const QByteArray SemTela =
    "mavo3d: no display to show the window on; --exportar and --pipeline work without one.\n";

struct CasoSemTela {
    const char* nome;
    QStringList argumentos;
    std::vector<std::pair<QString, QString>> ambiente;
    int status;
    QByteArray erro;  // the whole of standard error
};

void PrintTo(const CasoSemTela& c, std::ostream* os) {
    *os << c.nome;
}

class SemTelaTabela : public ::testing::TestWithParam<CasoSemTela> {};

TEST_P(SemTelaTabela, UmaLinhaEOStatus) {
    const CasoSemTela& c = GetParam();
    QTemporaryDir casa;  // settings of its own: a kept language does not change the texts
    auto ambiente = c.ambiente;
    ambiente.emplace_back("XDG_CONFIG_HOME", casa.path());
    const TSaidaPrograma r = RodaPrograma(QStringLiteral(MAVO3D), c.argumentos, ambiente);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.erro.toStdString(), c.erro.toStdString());
    EXPECT_TRUE(r.saida.isEmpty()) << r.saida.toStdString();
}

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

TEST(SemTela, AjudaEVersaoImprimem) {
    QTemporaryDir casa;
    for (const char* opcao : {"--help", "--version"}) {
        const TSaidaPrograma r =
            RodaPrograma(QStringLiteral(MAVO3D), {opcao}, {{"XDG_CONFIG_HOME", casa.path()}});
        EXPECT_EQ(r.status, 0) << opcao;
        EXPECT_TRUE(r.erro.isEmpty()) << opcao << ": " << r.erro.toStdString();
        EXPECT_TRUE(r.saida.startsWith(opcao[2] == 'h' ? "Uso: " : "mavo3d "))
            << r.saida.toStdString();
    }
}

}  // namespace
