// The scene document: each kind of edit, made as the window makes it, announces what changed,
// becomes one undo step with its caption, and undo and redo put the net and the colours back
// bit for bit; the file in play is modified exactly while the scene differs from what it holds.

#include "document/documento_cena.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "document/exemplos.h"

namespace {

// Texts compared as UTF-8, so a failure prints them.
std::string T(const QString& s) {
    return s.toStdString();
}

// Every signal the document raised, by name (with its arguments), and how often.
using TSinais = std::map<std::string, int>;

void Escuta(TDocumentoCena& doc, TSinais& s) {
    QObject::connect(&doc, &TDocumentoCena::PontoMudou, &doc, [&s](int i, int j) {
        ++s["PontoMudou(" + std::to_string(i) + "," + std::to_string(j) + ")"];
    });
    QObject::connect(&doc, &TDocumentoCena::RedeMudou, &doc, [&s] { ++s["RedeMudou"]; });
    QObject::connect(&doc, &TDocumentoCena::CoresMudaram, &doc, [&s] { ++s["CoresMudaram"]; });
    QObject::connect(&doc, &TDocumentoCena::CameraMudou, &doc, [&s] { ++s["CameraMudou"]; });
    QObject::connect(&doc, &TDocumentoCena::SelecaoMudou, &doc, [&s] { ++s["SelecaoMudou"]; });
    QObject::connect(&doc, &TDocumentoCena::AparenciaMudou, &doc, [&s] { ++s["AparenciaMudou"]; });
    QObject::connect(&doc, &TDocumentoCena::ParametrosMudaram, &doc,
                     [&s] { ++s["ParametrosMudaram"]; });
    QObject::connect(&doc, &TDocumentoCena::ArquivoMudou, &doc, [&s] { ++s["ArquivoMudou"]; });
    QObject::connect(&doc, &TDocumentoCena::ModificadoMudou, &doc,
                     [&s](bool m) { ++s[m ? "ModificadoMudou(true)" : "ModificadoMudou(false)"]; });
    QObject::connect(&doc, &TDocumentoCena::EstadoRestaurado, &doc,
                     [&s] { ++s["EstadoRestaurado"]; });
}

// The names raised, whatever the count. A restored net may be announced point by point as
// well as whole: RedeMudou is what must come, so single points are left out.
std::set<std::string> Nomes(const TSinais& s) {
    std::set<std::string> n;
    for (const auto& [nome, vezes] : s)
        if (nome.rfind("PontoMudou", 0) != 0) n.insert(nome);
    return n;
}

// What undo and redo put back, taken from the scene.
struct TEstado {
    TRede Rede;
    TCor CorFrente, CorFundo;
};

TEstado EstadoDe(const TDocumentoCena& doc) {
    return {doc.Cena().RedeControle, doc.Cena().CorFrente, doc.Cena().CorFundo};
}

bool MesmaRede(const TRede& a, const TRede& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every coordinate in hexadecimal: -0 shows as "-0x0p+0", so a failure says which bit moved.
std::string Bits(const TRede& r) {
    std::string t;
    char numero[40];
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            std::snprintf(numero, sizeof numero, "[%d,%d]=(%a %a %a) ", i, j, r(i, j).x, r(i, j).y,
                          r(i, j).z);
            t += numero;
        }
    return t;
}

void ConfereEstado(const TEstado& obtido, const TEstado& esperado) {
    EXPECT_TRUE(MesmaRede(obtido.Rede, esperado.Rede))
        << "got      " << Bits(obtido.Rede) << "\nexpected " << Bits(esperado.Rede);
    EXPECT_EQ(obtido.CorFrente, esperado.CorFrente);
    EXPECT_EQ(obtido.CorFundo, esperado.CorFundo);
}

// The file every case starts in. Nothing is written: the document only keeps its name.
QString CaminhoInicial() {
    return QDir::tempPath() + "/mavo_documento_inicio.mavo3d";
}

// The start-up net with a +0 at [2,3].x and at [4,1].z, for the edits to turn into -0, in
// colours and a camera of its own.
TDadosCena Inicio() {
    TDadosCena d = CenaPadrao();
    d.Camera = {1200, 1300, 1400};
    d.Rede(2, 3).x = 0.0;
    d.Rede(4, 1).z = 0.0;
    d.CorFrente = RGB(10, 20, 30);
    d.CorFundo = RGB(200, 100, 50);
    return d;
}

// Another scene, with -0 where Inicio has other values.
TDadosCena Aberta() {
    TDadosCena d = Inicio();
    d.Camera = {-1000, 2500, 0};
    d.Rede(3, 3) = {-0.0, -0.0, 7};
    d.CorFrente = RGB(1, 2, 3);
    d.CorFundo = RGB(4, 5, 6);
    return d;
}

// A file opened, one step already in the history (so the saved state is not where the
// history starts), the scene saved, a point picked.
void Prepara(TDocumentoCena& doc) {
    doc.AbreArquivo(CaminhoInicial(), Inicio());
    doc.DefinePonto(1, 1, {140, 60, 150});
    doc.RegistraPasso(TTipoPasso::Setar, 1, 1);
    doc.Salvo(CaminhoInicial(), doc.Dados());
    doc.Seleciona(2, 2);
}

enum class TArquivoDepois { Inicial, Nenhum, Aberto };

struct CasoEdicao {
    const char* nome;
    std::function<void(TDocumentoCena&)> edita;  // as the window does it
    TSinais sinais;                              // what the edit raises
    QString passo;                               // the undo step's caption; empty: none at all
    TArquivoDepois arquivo;
    bool modificado;                  // after the edit
    bool selecaoMantida;              // the picked point is still picked
    std::optional<TDadosCena> dados;  // the whole scene after the edit, where it is known
};

void PrintTo(const CasoEdicao& c, std::ostream* os) {
    *os << c.nome;
}

class EdicaoDocumento : public ::testing::TestWithParam<CasoEdicao> {};

TEST_P(EdicaoDocumento, AnunciaRegistraDesfazERefazBitABit) {
    const CasoEdicao& c = GetParam();
    TDocumentoCena doc;
    Prepara(doc);
    ASSERT_FALSE(doc.Modificado());
    const int passosAntes = doc.Historico().count();
    const TEstado antes = EstadoDe(doc);
    TSinais sinais;
    Escuta(doc, sinais);

    c.edita(doc);
    EXPECT_EQ(sinais, c.sinais);
    EXPECT_EQ(doc.Modificado(), c.modificado);
    const QString arquivo = c.arquivo == TArquivoDepois::Inicial ? CaminhoInicial()
                            : c.arquivo == TArquivoDepois::Nenhum
                                ? QString()
                                : QDir::current().absoluteFilePath("mavo_aberta.mavo3d");
    EXPECT_EQ(T(doc.Arquivo()), T(arquivo));
    EXPECT_EQ(doc.Cena().Selecionado, c.selecaoMantida);
    if (c.dados) {
        EXPECT_TRUE(doc.Dados() == *c.dados) << Bits(doc.Dados().Rede);
    }

    if (c.passo.isEmpty()) {
        // a new history: nothing to go back to, not even the steps before
        EXPECT_EQ(doc.Historico().count(), 0);
        EXPECT_FALSE(doc.Historico().canUndo());
        return;
    }
    ASSERT_EQ(doc.Historico().count(), passosAntes + 1);
    EXPECT_EQ(T(doc.Historico().undoText()), T(c.passo));
    const TEstado depois = EstadoDe(doc);
    const bool redeMudou = !MesmaRede(antes.Rede, depois.Rede);
    const bool coresMudaram =
        antes.CorFrente != depois.CorFrente || antes.CorFundo != depois.CorFundo;
    ASSERT_TRUE(redeMudou || coresMudaram) << "the case edits nothing";

    // What undo and redo raise: the restored state, and a change of the file's state when
    // the edit changed it.
    const auto restaurado = [&](bool modificado) {
        std::set<std::string> n{"EstadoRestaurado"};
        if (redeMudou) n.insert("RedeMudou");
        if (coresMudaram) n.insert("CoresMudaram");
        if (c.modificado) n.insert(modificado ? "ModificadoMudou(true)" : "ModificadoMudou(false)");
        return n;
    };

    sinais.clear();
    doc.Historico().undo();
    ConfereEstado(EstadoDe(doc), antes);
    EXPECT_EQ(Nomes(sinais), restaurado(false));
    EXPECT_EQ(sinais["EstadoRestaurado"], 1);
    EXPECT_FALSE(doc.Modificado());  // back to what was saved, or no file at all
    EXPECT_EQ(doc.Historico().index(), passosAntes);
    EXPECT_EQ(T(doc.Historico().redoText()), T(c.passo));

    sinais.clear();
    doc.Historico().redo();
    ConfereEstado(EstadoDe(doc), depois);
    EXPECT_EQ(Nomes(sinais), restaurado(true));
    EXPECT_EQ(sinais["EstadoRestaurado"], 1);
    EXPECT_EQ(doc.Modificado(), c.modificado);
    EXPECT_EQ(T(doc.Historico().undoText()), T(c.passo));

    // the step, once redone, is undone as well as the first time
    doc.Historico().undo();
    ConfereEstado(EstadoDe(doc), antes);
}

TDadosCena ExemploComo(int k) {
    return Exemplos()[k].Dados;
}

// The scene a file gives, named relative to the working folder.
void AbreRelativo(TDocumentoCena& doc) {
    doc.AbreArquivo(QStringLiteral("mavo_aberta.mavo3d"), Aberta());
}

const TSinais CenaInteira{{"CameraMudou", 1},
                          {"RedeMudou", 1},
                          {"CoresMudaram", 1},
                          {"SelecaoMudou", 1},
                          {"ArquivoMudou", 1}};

INSTANTIATE_TEST_SUITE_P(
    Tabela, EdicaoDocumento,
    ::testing::Values(
        // "Setar": +0 becomes -0, which only a bitwise comparison tells from the old value
        CasoEdicao{"Setar",
                   [](TDocumentoCena& d) {
                       d.DefinePonto(2, 3, {-0.0, 50, 50});
                       d.RegistraPasso(TTipoPasso::Setar, 2, 3);
                   },
                   {{"PontoMudou(2,3)", 1}, {"RedeMudou", 1}, {"ModificadoMudou(true)", 1}},
                   "setar ponto [2,3]",
                   TArquivoDepois::Inicial,
                   true,
                   true,
                   std::nullopt},
        // a drag: every motion is shown, the release makes one step back to where it began
        CasoEdicao{"Arrasto",
                   [](TDocumentoCena& d) {
                       d.DefinePonto(4, 1, {155, 50, 5});
                       d.DefinePonto(4, 1, {160, 55, 2});
                       d.DefinePonto(4, 1, {150, 60, -0.0});
                       d.RegistraPasso(TTipoPasso::Mover, 4, 1);
                   },
                   {{"PontoMudou(4,1)", 3}, {"RedeMudou", 3}, {"ModificadoMudou(true)", 1}},
                   "mover ponto [4,1]",
                   TArquivoDepois::Inicial,
                   true,
                   true,
                   std::nullopt},
        CasoEdicao{"CorFrente",
                   [](TDocumentoCena& d) {
                       d.DefineCorFrente(RGB(0, 128, 255));
                       d.RegistraPasso(TTipoPasso::CorFrente);
                   },
                   {{"CoresMudaram", 1}, {"ModificadoMudou(true)", 1}},
                   "cor da frente",
                   TArquivoDepois::Inicial,
                   true,
                   true,
                   std::nullopt},
        CasoEdicao{"CorFundo",
                   [](TDocumentoCena& d) {
                       d.DefineCorFundo(RGB(255, 255, 255));
                       d.RegistraPasso(TTipoPasso::CorFundo);
                   },
                   {{"CoresMudaram", 1}, {"ModificadoMudou(true)", 1}},
                   "cor do fundo",
                   TArquivoDepois::Inicial,
                   true,
                   true,
                   std::nullopt},
        // an example leaves the file: a new scene with nothing to be modified against
        CasoEdicao{"ExemploSela", [](TDocumentoCena& d) { d.AbreExemplo(1); }, CenaInteira,
                   "exemplo Sela", TArquivoDepois::Nenhum, false, false, ExemploComo(1)},
        // a name outside ASCII reaches the caption whole
        CasoEdicao{"ExemploTorcao", [](TDocumentoCena& d) { d.AbreExemplo(4); }, CenaInteira,
                   QStringLiteral("exemplo Torção"), TArquivoDepois::Nenhum, false, false,
                   ExemploComo(4)},
        // a file opened starts a history of its own
        CasoEdicao{"ArquivoAberto", AbreRelativo, CenaInteira, QString(), TArquivoDepois::Aberto,
                   false, false, Aberta()}),
    [](const auto& info) { return std::string(info.param.nome); });

// An edit that leaves every byte as it was raises nothing and is no step.
TEST(DocumentoCena, EdicaoSemMudancaNaoAnunciaNemRegistra) {
    TDocumentoCena doc;
    Prepara(doc);
    const int passos = doc.Historico().count();
    const TDadosCena inicio = Inicio();
    TSinais sinais;
    Escuta(doc, sinais);

    doc.DefinePonto(2, 3, inicio.Rede(2, 3));
    doc.RegistraPasso(TTipoPasso::Setar, 2, 3);
    const TRede rede = doc.Cena().RedeControle;
    doc.DefineRede(rede);
    doc.DefineCorFrente(inicio.CorFrente);
    doc.RegistraPasso(TTipoPasso::CorFrente);
    doc.DefineCorFundo(inicio.CorFundo);
    doc.RegistraPasso(TTipoPasso::CorFundo);
    doc.DefineCamera(1, 1200);

    EXPECT_EQ(sinais, TSinais{});
    EXPECT_EQ(doc.Historico().count(), passos);
    EXPECT_EQ(T(doc.Historico().undoText()), "setar ponto [1,1]");
    EXPECT_FALSE(doc.Modificado());
}

// A drag released where it began is shown all along but leaves no step, and the file is
// as saved again.
TEST(DocumentoCena, ArrastoDeVoltaAoInicioNaoEPasso) {
    TDocumentoCena doc;
    Prepara(doc);
    const int passos = doc.Historico().count();
    const TEstado antes = EstadoDe(doc);
    TSinais sinais;
    Escuta(doc, sinais);

    doc.DefinePonto(3, 2, {10, 20, 30});
    doc.DefinePonto(3, 2, Inicio().Rede(3, 2));
    doc.RegistraPasso(TTipoPasso::Mover, 3, 2);

    EXPECT_EQ(sinais, (TSinais{{"PontoMudou(3,2)", 2},
                               {"RedeMudou", 2},
                               {"ModificadoMudou(true)", 1},
                               {"ModificadoMudou(false)", 1}}));
    EXPECT_EQ(doc.Historico().count(), passos);
    EXPECT_FALSE(doc.Modificado());
    ConfereEstado(EstadoDe(doc), antes);
}

// After an undo the next step starts from the state undone to, not from the edit taken back.
TEST(DocumentoCena, PassoDepoisDeDesfazerParteDoEstadoDesfeito) {
    TDocumentoCena doc;
    Prepara(doc);
    const int passos = doc.Historico().count();
    const TEstado antes = EstadoDe(doc);
    doc.DefinePonto(2, 3, {-0.0, 50, 50});
    doc.RegistraPasso(TTipoPasso::Setar, 2, 3);
    doc.Historico().undo();

    // nothing changed since the undo: no step, and the undone one can still be redone
    doc.RegistraPasso(TTipoPasso::Setar, 2, 3);
    EXPECT_EQ(doc.Historico().count(), passos + 1);
    EXPECT_TRUE(doc.Historico().canRedo());

    doc.DefineCorFrente(RGB(9, 8, 7));
    doc.RegistraPasso(TTipoPasso::CorFrente);
    EXPECT_EQ(doc.Historico().count(), passos + 1);  // it replaced the undone step
    EXPECT_FALSE(doc.Historico().canRedo());
    EXPECT_EQ(T(doc.Historico().undoText()), "cor da frente");

    doc.Historico().undo();
    ConfereEstado(EstadoDe(doc), antes);  // [2,3].x is +0, as before the undone edit
}

// The camera is the view: no undo step, but what a file holds, so it modifies the file.
TEST(DocumentoCena, CameraNaoEPassoMasModificaOArquivo) {
    TDocumentoCena doc;
    Prepara(doc);
    const int passos = doc.Historico().count();
    TSinais sinais;
    Escuta(doc, sinais);

    doc.DefineCamera(1, 900);
    EXPECT_EQ(sinais, (TSinais{{"CameraMudou", 1}, {"ModificadoMudou(true)", 1}}));
    EXPECT_TRUE(doc.Modificado());
    EXPECT_EQ(doc.Dados().Camera, (std::array<int, 3>{900, 1300, 1400}));
    doc.RegistraPasso(TTipoPasso::Setar, 1, 1);
    EXPECT_EQ(doc.Historico().count(), passos);
    EXPECT_EQ(T(doc.Historico().undoText()), "setar ponto [1,1]");

    sinais.clear();
    doc.DefineCamera(1, 1200);
    EXPECT_EQ(sinais, (TSinais{{"CameraMudou", 1}, {"ModificadoMudou(false)", 1}}));
    EXPECT_FALSE(doc.Modificado());

    // with no file behind the scene there is nothing to be modified against
    TDocumentoCena semArquivo;
    semArquivo.AbreExemplo(2);
    TSinais outros;
    Escuta(semArquivo, outros);
    semArquivo.DefineCamera(1, 900);
    EXPECT_EQ(outros, (TSinais{{"CameraMudou", 1}}));
    EXPECT_FALSE(semArquivo.Modificado());
}

// Saving moves the clean state to the scene as it stands: undoing away from it modifies the
// file, even when the only difference is the sign of a zero.
TEST(DocumentoCena, SalvarMudaOEstadoLimpo) {
    TDocumentoCena doc;
    Prepara(doc);
    doc.DefinePonto(2, 3, {-0.0, 50, 50});
    doc.RegistraPasso(TTipoPasso::Setar, 2, 3);
    ASSERT_TRUE(doc.Modificado());

    TSinais sinais;
    Escuta(doc, sinais);
    const QString outro = QDir::tempPath() + "/mavo_documento_outro.mavo3d";
    doc.Salvo(outro, doc.Dados());
    EXPECT_EQ(sinais, (TSinais{{"ArquivoMudou", 1}, {"ModificadoMudou(false)", 1}}));
    EXPECT_EQ(T(doc.Arquivo()), T(outro));
    EXPECT_FALSE(doc.Modificado());

    sinais.clear();
    doc.Historico().undo();  // [2,3].x is +0 again; the file holds -0
    EXPECT_TRUE(doc.Modificado());
    EXPECT_EQ(sinais["ModificadoMudou(true)"], 1);

    sinais.clear();
    doc.Historico().redo();
    EXPECT_FALSE(doc.Modificado());
    EXPECT_EQ(sinais["ModificadoMudou(false)"], 1);
}

}  // namespace
