// Every input of the fuzzing corpus through the scene reader: the seeds are scenes, the
// regression inputs (each once a crash, a hang or a wrong acceptance) end as they should, and
// anything added later at least ends, quickly, in a scene or a message.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <map>

#include "document/arquivo_cena.h"
#include "geometry/erros.h"
#include "tests/limite_tempo.h"

namespace {

// What each regression input must end in: "" a scene, else the start of the message.
const std::map<QString, std::string> Esperado = {
    {"regressao-chaves.mavo3d", ""},
    {"regressao-citacao-longa.mavo3d", "regressao-citacao-longa.mavo3d: \"corFundo\" #fffffff"},
    {"regressao-cor-nova-linha.mavo3d",
     "regressao-cor-nova-linha.mavo3d: \"corFrente\" must be a colour written #rrggbb"},
    {"regressao-inteiro-enorme.mavo3d",
     "regressao-inteiro-enorme.mavo3d: camera value 1.8446744073709552e+19 is outside the range"},
    {"regressao-nul.mavo3d", "regressao-nul.mavo3d: the file holds a NUL byte (line 12, column 1)"},
    {"regressao-profundo.mavo3d",
     "regressao-profundo.mavo3d: values are nested more than 4 deep, deeper than a scene"},
};

TEST(CorpusDaCena, CadaEntradaTerminaComoDeve) {
    const QDir corpus(QStringLiteral(CORPUS));
    const QStringList arquivos = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(arquivos.isEmpty()) << CORPUS;
    int sementes = 0;
    for (const QString& nome : arquivos) {
        SCOPED_TRACE(nome.toStdString());
        std::string mensagem;
        QElapsedTimer relogio;
        relogio.start();
        try {
            LeCena(corpus.filePath(nome));
        } catch (const EErro& e) {
            mensagem = e.what();
        }
        EXPECT_LT(relogio.elapsed(), LimiteMs);
        // a message quotes the file briefly, never the file itself
        EXPECT_LT(mensagem.size(), 200u);
        if (nome.startsWith("semente-")) {
            ++sementes;
            EXPECT_EQ(mensagem, "");
        } else if (const auto e = Esperado.find(nome); e != Esperado.end()) {
            EXPECT_EQ(mensagem.substr(0, e->second.size()), e->second);
            if (e->second.empty()) EXPECT_EQ(mensagem, "");
        }
    }
    EXPECT_GE(sementes, 2);
    for (const auto& [nome, mensagem] : Esperado)
        EXPECT_TRUE(arquivos.contains(nome)) << nome.toStdString();
}

}  // namespace
