// Settings that cannot hurt: a write never waits on a lock that is not a regular file, and
// never leaves a file the next start would refuse to read.
#include "language/configuracao.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <string>

#include "geometry/erros.h"
#include "tests/limite_tempo.h"

namespace {

// Settings in a folder of their own for each case.
class Configuracao : public ::testing::Test {
  protected:
    QTemporaryDir casa;
    QString arquivo;
    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.path()));
        arquivo = ArquivoConfiguracao();
        ASSERT_TRUE(arquivo.startsWith(casa.path()));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(arquivo).path()));
    }

    // The write's message, and that it came back in the time a step may take.
    std::string Grava(const QString& chave, const QVariant& valor) {
        const auto inicio = std::chrono::steady_clock::now();
        std::string mensagem;
        try {
            GravaConfiguracao(chave, valor);
        } catch (const EErro& e) {
            mensagem = e.Mensagem();
        }
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(LimiteMs));
        return mensagem;
    }
};

TEST_F(Configuracao, TravaQueNaoEArquivoNaoEsperada) {
    const QString trava = arquivo + ".lock";
    for (const bool fifo : {true, false}) {
        if (fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(trava).constData(), 0600), 0);
        else
            ASSERT_TRUE(QDir().mkdir(trava));
        const std::string m = Grava("interface/idioma", "en");
        EXPECT_NE(m.find("its lock file"), std::string::npos) << m;
        EXPECT_NE(m.find("is not a regular file"), std::string::npos) << m;
        if (fifo)
            ASSERT_TRUE(QFile::remove(trava));
        else
            ASSERT_TRUE(QDir().rmdir(trava));
    }
    EXPECT_EQ(Grava("interface/idioma", "en"), "");
    EXPECT_EQ(LeConfiguracao("interface/idioma").toString(), "en");
}

// A file under the limit that a write would take past it: what is of no use to this program
// goes, the user's choices stay, and the next start reads it.
TEST_F(Configuracao, EscritaNuncaPassaDoLimite) {
    {
        QSettings c(arquivo, QSettings::IniFormat);
        c.setValue("interface/ampliacao", 200);
        c.setValue("arquivos/pasta", "/tmp");
        QStringList lista;
        for (int k = 0; k < 12000; ++k) lista << QString::number(k % 10);
        c.setValue("lixo/lista", lista);
    }
    ASSERT_LE(QFileInfo(arquivo).size(), LimiteConfiguracao);
    ASSERT_EQ(LeConfiguracao("interface/ampliacao").toInt(), 200);
    // a longer value for a key of its own takes the file past the limit
    EXPECT_EQ(Grava("interface/idioma", QString(40000, QChar('e'))), "");
    EXPECT_LE(QFileInfo(arquivo).size(), LimiteConfiguracao);
    EXPECT_EQ(LeConfiguracao("interface/ampliacao").toInt(), 200);
    EXPECT_EQ(LeConfiguracao("arquivos/pasta").toString(), "/tmp");
    EXPECT_FALSE(LeConfiguracao("lixo/lista").isValid());
    // what cannot fit even alone is refused, and the file stays readable
    const std::string m = Grava("arquivos/pasta", QString(70000, QChar('p')));
    EXPECT_NE(m.find("do not fit in 64 KB"), std::string::npos) << m;
    EXPECT_EQ(LeConfiguracao("interface/ampliacao").toInt(), 200);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
