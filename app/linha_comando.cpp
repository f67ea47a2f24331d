/*
 * Turns the program's arguments into one action: it opens the window, or writes an image, a text
 * or an exercise sheet on Qt's offscreen platform. Both paths go through Analisa, which checks the
 * options against each other and returns -1 to go on or a finished exit status. ExecutaSemJanela
 * then converts the option values, loads the scene, computes the view and writes the one output
 * asked for. A failure becomes a single line on standard error through Erro, whose return value is
 * the exit status. While the window's platform starts, a message handler and the state in
 * Partida() do the same for Qt's fatal messages, between GuardaPartidaDaTela and
 * SoltaPartidaDaTela.
 */
#include "app/linha_comando.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/opcoes_visao.h"
#include "document/arquivo_cena.h"
#include "document/exercicio.h"
#include "document/exporta_externa.h"
#include "document/exporta_imagem.h"
#include "document/pipeline_gravado.h"
#include "document/pipeline_latex.h"
#include "document/pipeline_texto.h"
#include "document/superficie_texto.h"
#include "geometry/erros.h"
#include "language/idioma.h"
#include "render/aids/construcao_desenho.h"

namespace {

constexpr int Sucesso = 0, Falhou = 1, Uso = 2;

const QString SemSaida = QStringLiteral("the standard output cannot be written");

// The descriptions are in the interface language of the moment they are made.
struct TOpcoes {
    QCommandLineOption ajuda{{QStringLiteral("h"), QStringLiteral("help")},
                             QCoreApplication::translate("LinhaComando", "Mostra esta ajuda.")};
    QCommandLineOption versao{{QStringLiteral("v"), QStringLiteral("version")},
                              QCoreApplication::translate("LinhaComando", "Mostra a versão.")};
    QCommandLineOption exportar{
        QStringLiteral("exportar"),
        QCoreApplication::translate(
            "LinhaComando", "Sem janela: grava a imagem que \"Camera\" desenha (.png ou .svg)."),
        QStringLiteral("saida")};
    QCommandLineOption exportarExterna{
        QStringLiteral("exportar-externa"),
        QCoreApplication::translate("LinhaComando",
                                    "Sem janela: grava a vista externa (a câmera, o volume de "
                                    "visão e a imagem no plano de projeção), .png ou .svg."),
        QStringLiteral("saida")};
    QCommandLineOption orbita{
        QStringLiteral("orbita"),
        QCoreApplication::translate("LinhaComando",
                                    "Com --exportar-externa: de onde a vista externa olha, "
                                    "azimute e elevação em graus (padrão: 95,20)."),
        QStringLiteral("AZ,EL")};
    QCommandLineOption pipeline{
        QStringLiteral("pipeline"),
        QCoreApplication::translate("LinhaComando",
                                    "Sem janela: escreve os valores do inspetor na saída padrão.")};
    QCommandLineOption superficie{
        QStringLiteral("superficie"),
        QCoreApplication::translate("LinhaComando",
                                    "Sem janela: escreve como S(s, t) é construído (o ponto, "
                                    "as tangentes, a normal, os pesos, os níveis de de "
                                    "Casteljau e o pixel), por exemplo 0,3/0,7."),
        QStringLiteral("S/T")};
    QCommandLineOption camera{
        QStringLiteral("camera"),
        QCoreApplication::translate("LinhaComando",
                                    "Posição da câmera, três inteiros de -1000 a 2500 (padrão: a "
                                    "do arquivo, ou 1500,1500,1500)."),
        QStringLiteral("X,Y,Z")};
    QCommandLineOption tamanho{
        QStringLiteral("tamanho"),
        QCoreApplication::translate("LinhaComando",
                                    "Com --exportar ou --exportar-externa: o tamanho da imagem "
                                    "em pixels, largura x altura (padrão: 708x400; 480x400 "
                                    "para a vista externa)."),
        QStringLiteral("LxA")};
    QCommandLineOption ampliacao{
        QStringLiteral("ampliacao"),
        QCoreApplication::translate("LinhaComando",
                                    "Com --exportar: a ampliação do desenho, 100, 150, 200 ou 300 "
                                    "por cento (padrão: 100)."),
        QStringLiteral("100|150|200|300")};
    QCommandLineOption idioma{
        QStringLiteral("idioma"),
        QCoreApplication::translate("LinhaComando",
                                    "Idioma da janela nesta execução: pt (português) ou en "
                                    "(inglês); sem a opção, o último escolhido na janela."),
        QStringLiteral("en|pt")};
    QCommandLineOption formato{
        QStringLiteral("formato"),
        QCoreApplication::translate("LinhaComando",
                                    "Com --pipeline, --superficie ou --exercicios: texto (padrão, "
                                    "uma linha por item) ou latex (matrizes bmatrix do amsmath; "
                                    "com --exercicios, um documento A4 inteiro)."),
        QStringLiteral("texto|latex")};
    QCommandLineOption exercicios{
        QStringLiteral("exercicios"),
        QCoreApplication::translate("LinhaComando",
                                    "Sem janela: escreve N exercícios (de 1 a 1000) tirados da "
                                    "semente, cada um com a sua câmera."),
        QStringLiteral("N")};
    QCommandLineOption semente{
        QStringLiteral("semente"),
        QCoreApplication::translate("LinhaComando",
                                    "Com --exercicios: a semente, um inteiro de 0 a "
                                    "18446744073709551615; a mesma semente dá os mesmos "
                                    "exercícios."),
        QStringLiteral("S")};
    QCommandLineOption tipos{
        QStringLiteral("tipos"),
        QCoreApplication::translate("LinhaComando",
                                    "Com --exercicios: os tipos, um após o outro (padrão: "
                                    "vetores,matriz,ponto,superficie)."),
        QStringLiteral("vetores,matriz,ponto,superficie")};
    QCommandLineOption casas{
        QStringLiteral("casas"),
        QCoreApplication::translate("LinhaComando",
                                    "Com --pipeline, --superficie ou --exercicios: cada número "
                                    "arredondado a D casas decimais, de 0 a 15 (padrão de "
                                    "--exercicios: 3)."),
        QStringLiteral("D")};
    QCommandLineOption gabarito{
        QStringLiteral("gabarito"),
        QCoreApplication::translate("LinhaComando",
                                    "Com --exercicios: escreve também as respostas.")};
    // The options that take a value, for the scan in Analisa that runs before the parser. An
    // option with a value must be listed here and the array size raised with it; otherwise a value
    // starting with a dash, such as -30,20 after --orbita, would be refused as an unknown option.
    const QCommandLineOption* comValor[13] = {
        &exportar,        &camera, &idioma,     &formato, &tamanho, &ampliacao, &superficie,
        &exportarExterna, &orbita, &exercicios, &semente, &tipos,   &casas};

    // Must be spelled out: declaring the deleted copy constructor takes away the implicit default
    // one.
    TOpcoes() = default;
    TOpcoes(const TOpcoes&) = delete;  // comValor points into this very object
    TOpcoes& operator=(const TOpcoes&) = delete;
};

// Fills any parser from any set of options, because the help needs a second pair made after the
// language is known. The options are passed by value, but the set must already carry the
// translated texts it should show.
void PreparaAnalisador(QCommandLineParser& p, TOpcoes& o) {
    p.setApplicationDescription(QCoreApplication::translate(
        "LinhaComando",
        "Mavo 3D - Curvas Bézier: o pipeline de visualização 3D e superfícies de Bézier."));
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    // The help text lists the options in this order.
    p.addOptions({o.ajuda, o.versao, o.exportar, o.exportarExterna, o.pipeline, o.superficie,
                  o.exercicios, o.semente, o.tipos, o.casas, o.gabarito, o.camera, o.orbita,
                  o.formato, o.tamanho, o.ampliacao, o.idioma});
    p.addPositionalArgument(QStringLiteral("arquivo"),
                            QCoreApplication::translate("LinhaComando", "Uma cena .mavo3d."),
                            QStringLiteral("[arquivo.mavo3d]"));
}

// False when not everything reached the stream.
bool Escreve(std::FILE* saida, const QString& texto) {
    const QByteArray b = texto.toUtf8();
    // The count is in UTF-8 bytes, not characters: "é" must report 2 to count as fully written.
    const std::size_t n = std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), saida);
    // The flush comes first because the stream is buffered: a full disk or a closed pipe may show
    // only when the bytes really leave, and the return value would otherwise say that all went
    // well.
    return std::fflush(saida) == 0 && n == static_cast<std::size_t>(b.size()) &&
           !std::ferror(saida);
}

// Gives back the status it receives, so that a caller can print and leave in one return statement.
// simplified() turns line breaks and runs of blanks into single spaces, which keeps a message of
// several lines on one: "a\n  b" comes out as "mavo3d: a b." with its final period added only if
// absent.
int Erro(int status, const QString& mensagem) {
    QString linha = mensagem.simplified();
    if (!linha.endsWith(QLatin1Char('.'))) linha += QLatin1Char('.');
    Escreve(stderr, QStringLiteral("mavo3d: ") + linha + QLatin1Char('\n'));
    return status;
}

// Help and version print and end; a bad line prints its one error. -1: go on, with the
// language the line asks for, if any.
int Analisa(QCommandLineParser& p, TOpcoes& o, const QStringList& argumentos,
            std::optional<TIdioma>& idioma) {
    PreparaAnalisador(p, o);
    // A word after one dash is no option of ours (the toolkit's own, such as -style, are taken
    // only by the window, before this); read as short options it would give a puzzling message.
    for (qsizetype k = 1; k < argumentos.size() && argumentos[k] != QLatin1String("--"); ++k) {
        const QString& a = argumentos[k];
        // Only the separate form "--camera -700,0,300" matches here. The joined form
        // "--camera=-700,0,300" needs no skipping, since it begins with two dashes and passes the
        // test below.
        const bool comValor = std::any_of(
            std::begin(o.comValor), std::end(o.comValor),
            [&a](const QCommandLineOption* c) { return a == "--" + c->names().constFirst(); });
        if (comValor) {
            // May step past the end when the option is the last word; the loop then stops, and the
            // parser reports the value that is not there.
            ++k;  // its value, such as the camera's -700,0,300
            continue;
        }
        // Words of two characters, such as -h or -v, and a lone dash are left to the parser.
        // Longer ones are refused, so -hv is an unknown option here even though the parser could
        // read it as -h -v.
        if (a.size() > 2 && a.startsWith(QLatin1Char('-')) && a.at(1) != QLatin1Char('-'))
            return Erro(Uso, QStringLiteral("Unknown option '%1'").arg(Citacao(a)));
    }
    // the parser's own words name options, never values: whole
    if (!p.parse(argumentos)) return Erro(Uso, p.errorText());
    // The language is settled before the other checks because the help, printed just below,
    // depends on it. This also means a wrong --idioma is an error even next to --help.
    if (p.values(o.idioma).size() > 1) return Erro(Uso, QStringLiteral("give each option once"));
    if (p.isSet(o.idioma)) {
        idioma = InterpretaIdioma(p.value(o.idioma));
        if (!idioma)
            return Erro(Uso, QStringLiteral("'%1' is not a language: give --idioma en or "
                                            "--idioma pt")
                                 .arg(Citacao(p.value(o.idioma))));
    }
    // Help and version are answered before the rules on combinations, so --help still works on a
    // line that mixes options that exclude each other.
    if (p.isSet(o.ajuda)) {
        // the help in the language the window would have
        DefineIdioma(IdiomaInicial(idioma));
        // A second parser and a second set of options are needed: the texts in o were translated
        // when o was built, before DefineIdioma ran.
        QCommandLineParser traduzido;
        TOpcoes opcoes;
        PreparaAnalisador(traduzido, opcoes);
        if (!Escreve(stdout, traduzido.helpText())) return Erro(Falhou, SemSaida);
        return Sucesso;
    }
    if (p.isSet(o.versao)) {
        if (!Escreve(stdout,
                     QStringLiteral("mavo3d %1\n").arg(QCoreApplication::applicationVersion())))
            return Erro(Falhou, SemSaida);
        return Sucesso;
    }
    if (p.positionalArguments().size() > 1)
        return Erro(Uso, QStringLiteral("give at most one scene file"));
    // From here on the output modes are made exclusive, pair by pair. The code that runs them
    // later tests one mode at a time and relies on no two being set together.
    if (p.isSet(o.exportar) && p.isSet(o.pipeline))
        return Erro(Uso, QStringLiteral("give --exportar or --pipeline, not both"));
    if (p.isSet(o.exportarExterna) && (p.isSet(o.exportar) || p.isSet(o.pipeline)))
        return Erro(Uso, QStringLiteral("give --exportar-externa alone, not with --exportar or "
                                        "--pipeline"));
    if (p.isSet(o.superficie) &&
        (p.isSet(o.exportar) || p.isSet(o.pipeline) || p.isSet(o.exportarExterna)))
        return Erro(Uso, QStringLiteral("give --superficie alone, not with --exportar, "
                                        "--exportar-externa or --pipeline"));
    // p.value() would quietly take the last of several values, so a repeated option is refused.
    // --tamanho and --ampliacao get the same test further down, --idioma had it above, and the
    // options without a value may be repeated with no effect.
    for (const QCommandLineOption* uma :
         {&o.exportar, &o.camera, &o.formato, &o.superficie, &o.exportarExterna, &o.orbita,
          &o.exercicios, &o.semente, &o.tipos, &o.casas})
        if (p.values(*uma).size() > 1) return Erro(Uso, QStringLiteral("give each option once"));
    if (p.isSet(o.exercicios) &&
        (p.isSet(o.exportar) || p.isSet(o.pipeline) || p.isSet(o.exportarExterna) ||
         p.isSet(o.superficie) || p.isSet(o.camera) || !p.positionalArguments().isEmpty()))
        return Erro(Uso, QStringLiteral("give --exercicios alone, not with --exportar, "
                                        "--exportar-externa, --pipeline, --superficie, --camera "
                                        "or a scene file: each exercise has its own camera"));
    if (p.isSet(o.exercicios) && !p.isSet(o.semente))
        return Erro(Uso, QStringLiteral("--exercicios needs --semente S, so that the sheet can "
                                        "be made again"));
    // The message takes the option's own name, so --gabarito alone gives "--gabarito goes with
    // --exercicios".
    for (const QCommandLineOption* deExercicios : {&o.semente, &o.tipos, &o.gabarito})
        if (p.isSet(*deExercicios) && !p.isSet(o.exercicios))
            return Erro(Uso, QStringLiteral("--%1 goes with --exercicios")
                                 .arg(deExercicios->names().constFirst()));
    if (p.isSet(o.casas) && !p.isSet(o.pipeline) && !p.isSet(o.superficie) &&
        !p.isSet(o.exercicios))
        return Erro(Uso, QStringLiteral("--casas goes with --pipeline, --superficie or "
                                        "--exercicios"));
    if (p.isSet(o.formato) && !p.isSet(o.pipeline) && !p.isSet(o.superficie) &&
        !p.isSet(o.exercicios))
        return Erro(Uso, QStringLiteral("--formato goes with --pipeline, --superficie or "
                                        "--exercicios"));
    // The isSet test matters: without it an absent option would compare as an empty value and be
    // refused. Later code compares only with "latex" and treats the rest as text, which holds
    // because any third word has been stopped here.
    if (p.isSet(o.formato) && p.value(o.formato) != QLatin1String("texto") &&
        p.value(o.formato) != QLatin1String("latex"))
        return Erro(Uso, QStringLiteral("'%1' is not a format: give --formato texto or "
                                        "--formato latex")
                             .arg(Citacao(p.value(o.formato))));
    if (p.isSet(o.camera) && !p.isSet(o.exportar) && !p.isSet(o.pipeline) &&
        !p.isSet(o.superficie) && !p.isSet(o.exportarExterna))
        return Erro(Uso, QStringLiteral("--camera goes with --exportar, --exportar-externa, "
                                        "--pipeline or --superficie"));
    if (p.values(o.tamanho).size() > 1 || p.values(o.ampliacao).size() > 1)
        return Erro(Uso, QStringLiteral("give each option once"));
    if (p.isSet(o.ampliacao) && !p.isSet(o.exportar))
        return Erro(Uso, QStringLiteral("--ampliacao goes with --exportar"));
    if (p.isSet(o.tamanho) && !p.isSet(o.exportar) && !p.isSet(o.exportarExterna))
        return Erro(Uso, QStringLiteral("--tamanho goes with --exportar or --exportar-externa"));
    if (p.isSet(o.orbita) && !p.isSet(o.exportarExterna))
        return Erro(Uso, QStringLiteral("--orbita goes with --exportar-externa"));
    // Exit statuses are 0 or more, so callers recognise "go on" by testing for a result below
    // zero.
    return -1;
}

// No toolkit chatter around the one line that matters.
void Silencio(QtMsgType tipo, const QMessageLogContext&, const QString& mensagem) {
    // Other messages are dropped. After a fatal one Qt ends the program itself once the handler
    // returns, so this line is the last chance to say why.
    if (tipo == QtFatalMsg) Escreve(stderr, QStringLiteral("mavo3d: ") + mensagem + '\n');
}

// The values are recorded once and replayed into whichever writer the format calls for, so both
// formats show the same computation. An empty casas is passed on as it is, leaving the numbers to
// the writer's own way. An empty format, as when --formato is absent, gives text.
std::string TextoDoPipeline(const TPipelineGravado& valores, const QString& formato,
                            std::optional<int> casas) {
    if (formato == QLatin1String("latex")) {
        TPipelineLatex latex(casas);
        valores.Repete(latex);
        return latex.Texto;
    }
    TPipelineTexto texto(casas);
    valores.Repete(texto);
    return texto.Texto;
}

// A whole number in its range, written in plain digits; -1 for anything else.
long long Inteiro(const QString& texto, unsigned long long maximo, qsizetype digitos) {
    // Needed because toULongLong alone also takes a plus sign and blanks around the digits. \z is
    // used rather than $, which would let a final line break through.
    static const QRegularExpression so(QStringLiteral("\\A[0-9]+\\z"));
    // The limit on digits also bounds leading zeros. With maximo 15 and two digits, "07" gives 7,
    // "16" fails the range test below, and "007" fails here; an empty text fails the pattern.
    if (texto.size() > digitos || !so.match(texto).hasMatch()) return -1;
    bool ok = false;
    const unsigned long long v = texto.toULongLong(&ok);
    // The cast loses nothing as long as maximo fits in a long long, which a caller must respect;
    // -1 stays free as the failure mark because valid results are not negative.
    return ok && v <= maximo ? static_cast<long long>(v) : -1;
}

// Tells "not given" (empty) from "given wrong" (EErro), so each caller picks its own default: the
// exercises use 3, the other texts pass the empty value on. Callers must catch the exception and
// turn it into status 2.
std::optional<int> Casas(const QCommandLineParser& p, const QCommandLineOption& casas) {
    if (!p.isSet(casas)) return std::nullopt;
    const long long d = Inteiro(p.value(casas), 15, 2);
    if (d < 0)
        throw EErro(QStringLiteral("'%1' is not a number of places: give --casas from 0 to 15")
                        .arg(Citacao(p.value(casas)))
                        .toStdString());
    return static_cast<int>(d);
}

// For text already held as bytes, written without conversion. A short write sets the stream's
// error mark, so the count from fwrite is not compared; the flush forces late errors out before
// the mark is read.
bool Saida(const std::string& texto) {
    std::fwrite(texto.data(), 1, texto.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

// Checks the numbers of the exercise options, generates the exercises and writes the sheet. What
// is thrown inside the try counts as a bad command line (2); after it, only the writing can fail
// (1). Analisa has already made sure that --semente is present.
int EscreveExercicios(const QCommandLineParser& p, const TOpcoes& o) {
    std::vector<TExercicio> exercicios;
    int casas = 3;
    std::uint64_t semente = 0;
    try {
        // Four digits are enough for 1000. "0" comes back as 0 and "1001" as -1, so the single
        // test below 1 catches both.
        const long long n = Inteiro(p.value(o.exercicios), 1000, 4);
        if (n < 1)
            throw EErro(QStringLiteral("'%1' is not a number of exercises: give --exercicios "
                                       "from 1 to 1000")
                            .arg(Citacao(p.value(o.exercicios)))
                            .toStdString());
        // the whole unsigned range: a seed beyond long long is read on its own
        static const QRegularExpression digitos(QStringLiteral("\\A[0-9]{1,20}\\z"));
        // Stays false when the pattern does not match, so one test covers both failures. The
        // pattern alone is not enough: 18446744073709551616 has 20 digits and passes it, but
        // overflows, and toULongLong then sets ok to false.
        bool ok = false;
        if (digitos.match(p.value(o.semente)).hasMatch())
            semente = p.value(o.semente).toULongLong(&ok);
        if (!ok)
            throw EErro(QStringLiteral("'%1' is not a seed: give --semente an integer from 0 to "
                                       "18446744073709551615")
                            .arg(Citacao(p.value(o.semente)))
                            .toStdString());
        // Left empty when --tipos is absent; GeraExercicios receives the empty list.
        std::vector<TTipoExercicio> tipos;
        if (p.isSet(o.tipos)) tipos = InterpretaTipos(p.value(o.tipos).toStdString());
        casas = Casas(p, o.casas).value_or(3);
        exercicios = GeraExercicios(static_cast<int>(n), semente, tipos);
    } catch (const EErro& e) {
        return Erro(Uso, QString::fromUtf8(e.what()));
    }
    const bool gabarito = p.isSet(o.gabarito);
    // Only the LaTeX sheet is given the seed. The answers are chosen by a flag on the same
    // exercises, so a sheet and its key made from the same options and seed belong together.
    const std::string texto = p.value(o.formato) == QLatin1String("latex")
                                  ? FolhaLatex(exercicios, casas, gabarito, semente)
                                  : FolhaTexto(exercicios, casas, gabarito);
    return Saida(texto) ? Sucesso : Erro(Falhou, SemSaida);
}

const QString SemTela =
    QStringLiteral("no display to show the window on; --exportar and --pipeline work without one");

// A Qt application on the offscreen platform, whatever the environment says, that says nothing
// but the one line that matters. The toolkit's own options go to it only for the window.
class TAplicacaoSemTela {
  public:
    // The order of the members does the work here: the two character arrays and n_ are initialised
    // before args_, whose initialiser calls Argumentos and sets n_, and app_ comes last because it
    // uses both. Without the Qt options only the program name is passed, so Qt never sees the rest
    // of the line.
    TAplicacaoSemTela(int argc, char* argv[], bool opcoesDoQt)
        : args_(Argumentos(opcoesDoQt ? argc : std::min(argc, 1), argv)), app_(n_, args_.data()) {
        QCoreApplication::setApplicationName(QStringLiteral("mavo3d"));
    }

  private:
    std::vector<char*> Argumentos(int argc, char* argv[]) {
        // Installed before the application exists, so that messages from its start-up are already
        // filtered.
        qInstallMessageHandler(Silencio);
        std::vector<char*> args(argv, argv + argc);
        // Goes right after the program name, or first if there is none: {mavo3d, -style, x}
        // becomes {mavo3d, -platform, offscreen, -style, x}. The argument takes precedence over
        // QT_QPA_PLATFORM.
        args.insert(args.begin() + (argc > 0 ? 1 : 0), {plataforma_, offscreen_});
        // Counted before the closing null is added, as argc does not include it.
        n_ = static_cast<int>(args.size());
        args.push_back(nullptr);
        return args;
    }

    // Writable arrays rather than literals, because argv holds char*. Each has room for nine
    // letters and the ending zero, and must live as long as args_ points to it.
    char plataforma_[10] = "-platform";
    char offscreen_[10] = "offscreen";
    // QGuiApplication keeps a reference to this count and lowers it as it removes its own options,
    // so it has to be a member that outlives app_. Declared after args_, its initialiser would put
    // it back to 0 once Argumentos had set it.
    int n_ = 0;
    std::vector<char*> args_;
    QGuiApplication app_;
};

// A platform that draws on a display server: the X11 and Wayland ones.
bool PlataformaDeTela(const QByteArray& nomes) {
    // Qt accepts several platforms separated by semicolons, tried in turn. One entry outside the
    // two families is enough for the answer to be false.
    for (const QByteArray& nome : nomes.split(';')) {
        const QByteArray base = nome.left(nome.indexOf(':'));
        if (!base.startsWith("xcb") && !base.startsWith("wayland")) return false;
    }
    return true;
}

}  // namespace

bool TemTela(int argc, char* argv[]) {
    QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    // An argument replaces the value from the environment, and the last one given wins. The bound
    // k + 1 < argc keeps a final -platform without a value from reading past the arguments.
    for (int k = 1; k + 1 < argc; ++k)
        if (std::strcmp(argv[k], "-platform") == 0) plataforma = argv[k + 1];
    if (!plataforma.isEmpty() && !PlataformaDeTela(plataforma)) return true;
    // Reached when no platform was named or when those named need a display. Either variable is
    // enough, and one that is set but empty counts as absent.
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int SemTelaParaJanela(int argc, char* argv[]) {
    // The Qt options are passed on this time: the application takes them out of arguments(), so a
    // line that is valid for the window, such as one with -style, is not refused by Analisa for
    // lack of a display.
    TAplicacaoSemTela app(argc, argv, true);
    QString arquivo;
    // Help and version still print and end with 0 here; only a line that would have opened the
    // window reaches the no-display error.
    if (const int fim = AnalisaArgumentosJanela(QCoreApplication::arguments(), arquivo); fim >= 0)
        return fim;
    return Erro(Falhou, SemTela);
}

namespace {

// How the platform was asked for, so that the line can say how to ask for another.
struct TPartidaDaTela {
    // Put back by SoltaPartidaDaTela once the platform is up.
    QtMessageHandler anterior = nullptr;
    QStringList faltam;            // platform plugins Qt was asked for and does not have
    const char* pedida = nullptr;  // "-platform" or "QT_QPA_PLATFORM", or none
    // Whether DISPLAY was set; the advice to fall back to X11 is given only then.
    bool temX11 = false;
};

// A Qt message handler is a plain function with no argument for the caller's data, so what it
// needs is kept in this one static object, made at the first call.
TPartidaDaTela& Partida() {
    static TPartidaDaTela partida;
    return partida;
}

// A plugin that is not there: its name, the package it comes in (or the ones Qt has), and how
// to start without it.
QString PlataformaQueFalta(const QString& nome, const QString& fatal) {
    QString texto =
        QStringLiteral("the Qt platform plugin '%1' is not installed").arg(Citacao(nome));
    // Captures the list up to the end of its line without the final period: "Available platform
    // plugins are: xcb, offscreen." yields "xcb, offscreen". The last character class is what
    // leaves the period out.
    static const QRegularExpression disponiveis(
        QStringLiteral("Available platform plugins are: ([^\n]*[^.\n])"));
    if (nome == QLatin1String("wayland") || nome.startsWith(QLatin1String("wayland-")))
        texto += QStringLiteral(" (Debian package qt6-wayland)");
    else if (nome == QLatin1String("xcb"))
        texto += QStringLiteral(" (Debian package libqt6gui6)");
    else if (const auto r = disponiveis.match(fatal); r.hasMatch())
        texto += QStringLiteral(" (installed: %1)").arg(r.captured(1));
    const TPartidaDaTela& p = Partida();
    // Advice is added only if the user chose the platform, X11 can be reached and xcb is not
    // itself the plugin that is absent. Testing pedida first also keeps strcmp below from getting
    // a null pointer.
    if (p.pedida && p.temX11 && nome != QLatin1String("xcb"))
        texto += std::strcmp(p.pedida, "-platform") == 0
                     ? QStringLiteral("; leave out -platform to use X11")
                     : QStringLiteral("; unset QT_QPA_PLATFORM to use X11");
    return texto;
}

// The display's platform can still fail to start: a plugin that is not installed gets the
// line that names it, a display named that nobody serves the no-display line. The abort
// becomes that line, and what the toolkit says before is not shown.
void PartidaFatal(QtMsgType tipo, const QMessageLogContext&, const QString& mensagem) {
    static const QRegularExpression naoAchou(
        QStringLiteral("\\ACould not find the Qt platform plugin \"(.*)\" in "));
    // Qt names the absent plugin in an ordinary message and only afterwards raises the fatal one.
    // The name is therefore collected here, and each non-fatal message is swallowed whether it
    // matches or not.
    if (tipo != QtFatalMsg) {
        if (const auto r = naoAchou.match(mensagem); r.hasMatch())
            Partida().faltam.append(r.captured(1));
        return;
    }
    const QStringList& faltam = Partida().faltam;
    // With several absent plugins the first one reported is named. The fatal text goes along
    // because it may carry the list of installed plugins.
    Erro(Falhou, faltam.isEmpty() ? SemTela : PlataformaQueFalta(faltam.front(), mensagem));
    // Returning would let Qt abort the process. _Exit also skips static destructors and exit
    // handlers, which should not run with the application half built; nothing is lost, since Erro
    // has already flushed its line.
    std::_Exit(Falhou);
}

}  // namespace

// To be called before the window's application is created, as the plugins are loaded in its
// constructor. The handler is installed last, once the state it reads has been filled in.
void GuardaPartidaDaTela(int argc, char* argv[]) {
    TPartidaDaTela& p = Partida();
    p.faltam.clear();
    // The environment is noted first and an argument then overrides it, so the advice names the
    // setting that took effect. The values are string literals, so the pointer stays valid.
    p.pedida = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? nullptr : "QT_QPA_PLATFORM";
    for (int k = 1; k + 1 < argc; ++k)
        if (std::strcmp(argv[k], "-platform") == 0 || std::strcmp(argv[k], "--platform") == 0)
            p.pedida = "-platform";
    p.temX11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    p.anterior = qInstallMessageHandler(PartidaFatal);
}

void SoltaPartidaDaTela() {
    // Expects GuardaPartidaDaTela to have run. A null handler is also valid: Qt then returns to
    // its default one.
    qInstallMessageHandler(Partida().anterior);
}

int ConfereUtf8(int argc, char* argv[]) {
    for (int k = 1; k < argc; ++k) {
        // A new decoder for each argument, so that an error or a partial sequence in one does not
        // carry over to the next.
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The bytes are decoded only when the result is converted to a QString, so hasError() has
        // to be asked after this line. Invalid bytes become replacement characters, which lets the
        // text be quoted in the message.
        const QString texto = utf8(QByteArrayView(argv[k]));
        if (utf8.hasError())
            return Erro(
                Uso,
                QStringLiteral("'%1' is not valid UTF-8: give names in UTF-8").arg(Citacao(texto)));
    }
    return -1;
}

// Works on the raw arguments, because the choice between the window and the offscreen application
// must be made before either exists. It only routes; whether the line is valid is decided later by
// Analisa.
bool PedeJanela(int argc, char* argv[]) {
    // An option that runs without the window, or goes only with one that does, belongs here as
    // well as in TOpcoes. --idioma is left out because it also serves the window. -? and
    // --help-all are not options in TOpcoes: being listed sends them to the offscreen path, where
    // they are refused without needing a display.
    static const char* const semJanela[] = {"-h",           "--help",
                                            "-?",           "--help-all",
                                            "-v",           "--version",
                                            "--exportar",   "--pipeline",
                                            "--camera",     "--formato",
                                            "--tamanho",    "--ampliacao",
                                            "--superficie", "--exportar-externa",
                                            "--orbita",     "--exercicios",
                                            "--semente",    "--tipos",
                                            "--casas",      "--gabarito"};
    for (int k = 1; k < argc; ++k) {
        const char* a = argv[k];
        if (std::strcmp(a, "--") == 0) break;
        for (const char* s : semJanela) {
            // Matches the whole name or the name followed by an equals sign: "--camera" and
            // "--camera=1,2,3" do, "--cameras" does not.
            const std::size_t n = std::strlen(s);
            if (std::strncmp(a, s, n) == 0 && (a[n] == '\0' || a[n] == '=')) return false;
        }
    }
    return true;
}

int ExecutaSemJanela(int argc, char* argv[]) {
    TAplicacaoSemTela app(argc, argv, false);
    QStringList argumentos;
    // Taken from argv because the application received only the program name. The analysis thus
    // sees the full line, toolkit options included, and can refuse them.
    for (int k = 0; k < argc; ++k) argumentos << QString::fromUtf8(argv[k]);

    QCommandLineParser p;
    TOpcoes o;
    std::optional<TIdioma> idioma;
    if (const int fim = Analisa(p, o, argumentos, idioma); fim >= 0) return fim;
    // the pictures' words (the outside view's legend) in the language asked for
    if (idioma) DefineIdioma(*idioma);

    // The size is settled in steps: the default of the picture, that of the outside view, then
    // --tamanho and --ampliacao below.
    TTamanho tamanho{LarguraImagem, AlturaImagem};
    if (p.isSet(o.exportarExterna)) tamanho = {LarguraExterna, AlturaExterna};
    // Leaves before a scene is loaded or a view computed, since the exercises use neither.
    if (p.isSet(o.exercicios)) {
        // the tasks' prose in the language asked for on this line, else Portuguese: a sheet
        // does not depend on what the window last kept
        if (idioma) DefineIdioma(*idioma);
        return EscreveExercicios(p, o);
    }
    std::pair<double, double> parametros{};
    std::optional<int> casas;
    TOrbita orbita;
    // Option values are converted before the scene file is opened, so a bad line ends with status
    // 2 whatever the state of the file. The camera is the exception, handled after the file.
    try {
        // The result is not used; the call is here for the error it can raise, so that a file name
        // with no usable format stops the run before the work is done.
        if (p.isSet(o.exportar)) FormatoImagem(p.value(o.exportar));
        if (p.isSet(o.exportarExterna)) FormatoImagem(p.value(o.exportarExterna));
        if (p.isSet(o.orbita)) orbita = InterpretaOrbita(p.value(o.orbita));
        if (p.isSet(o.tamanho)) tamanho = InterpretaTamanho(p.value(o.tamanho));
        // Has to follow --tamanho, whose assignment replaces the whole structure, scale included.
        // 150 per cent becomes a scale of 1.5.
        if (p.isSet(o.ampliacao))
            tamanho.Escala = InterpretaAmpliacao(p.value(o.ampliacao)) / 100.0;
        if (p.isSet(o.superficie)) parametros = InterpretaParametros(p.value(o.superficie));
        casas = Casas(p, o.casas);
    } catch (const EErro& e) {
        return Erro(Uso, QString::fromUtf8(e.what()));
    }
    // The built-in scene stands unless a file is named. A file that cannot be read gives status 1,
    // not 2, because the command line itself was well formed.
    TDadosCena dados = CenaPadrao();
    try {
        if (!p.positionalArguments().isEmpty()) dados = LeCena(p.positionalArguments().first());
    } catch (const EErro& e) {
        return Erro(Falhou, QString::fromUtf8(e.what()));
    }
    // Comes after the file so that --camera overrides the position stored there. It has its own
    // try because the status differs: a bad file is 1, a bad camera 2, and with both wrong the
    // file is the one reported.
    try {
        if (p.isSet(o.camera)) dados.Camera = InterpretaCamera(p.value(o.camera));
    } catch (const EErro& e) {
        return Erro(Uso, QString::fromUtf8(e.what()));
    }

    TCena cena;
    IniciaCena(cena);
    AplicaDados(dados, cena);
    TPipelineGravado valores;
    // Done for the text modes and the image modes alike, so a camera from which no view can be
    // computed ends with status 1 before any output is written. The recorded steps in valores are
    // used only by --pipeline.
    try {
        CalculaPerspectiva(cena, cena.PosCamera, cena.PontoVisao, valores);
    } catch (const EErro& e) {
        return Erro(Falhou, QStringLiteral("the view from the camera at %1,%2,%3 cannot be "
                                           "computed: %4")
                                .arg(dados.Camera[0])
                                .arg(dados.Camera[1])
                                .arg(dados.Camera[2])
                                .arg(QString::fromUtf8(e.what())));
    }
    if (p.isSet(o.pipeline) || p.isSet(o.superficie)) {
        std::string texto;
        if (p.isSet(o.superficie)) {
            try {
                const TConstrucao c =
                    Constroi(cena.RedeControle, parametros.first, parametros.second, true);
                // The pixel refers to the default image size: --tamanho is refused with
                // --superficie, so no other size can have been asked for.
                const auto linhas =
                    LinhasSuperficie(c,
                                     PixelConstrucao(c.Ponto, cena.MatrizFinal,
                                                     TTamanho{LarguraImagem, AlturaImagem}, false),
                                     casas, true);
                texto = p.value(o.formato) == QLatin1String("latex") ? LatexLinhas(linhas)
                                                                     : TextoLinhas(linhas);
            } catch (const EErro& e) {
                return Erro(Falhou, QString::fromUtf8(e.what()));
            }
        } else {
            texto = TextoDoPipeline(valores, p.value(o.formato), casas);
        }
        if (!Saida(texto)) return Erro(Falhou, SemSaida);
        return Sucesso;
    }
    // The two exports are what is left. ExportaCamera can be the plain else because Analisa
    // refuses options such as --camera or --tamanho when no mode comes with them.
    try {
        if (p.isSet(o.exportarExterna)) {
            ExportaVistaExterna(cena, p.value(o.exportarExterna), orbita, tamanho);
        } else {
            // ExportaCamera needs somewhere to write its steps; this text is not read afterwards.
            TPipelineTexto outra;
            ExportaCamera(cena, p.value(o.exportar), outra, tamanho);
        }
    } catch (const EErro& e) {
        return Erro(Falhou, QString::fromUtf8(e.what()));
    }
    return Sucesso;
}

// For callers with no use for the language: --idioma is still checked, and its value is dropped.
int AnalisaArgumentosJanela(const QStringList& argumentos, QString& arquivo) {
    std::optional<TIdioma> idioma;
    return AnalisaArgumentosJanela(argumentos, arquivo, idioma);
}

int AnalisaArgumentosJanela(const QStringList& argumentos, QString& arquivo,
                            std::optional<TIdioma>& idioma) {
    QCommandLineParser p;
    TOpcoes o;
    if (const int fim = Analisa(p, o, argumentos, idioma); fim >= 0) return fim;
    // PedeJanela normally sends these elsewhere, so this guards a caller that comes straight here.
    if (p.isSet(o.exportar) || p.isSet(o.pipeline) || p.isSet(o.exportarExterna))
        return Erro(Uso, QStringLiteral("--exportar, --exportar-externa and --pipeline run "
                                        "without the window"));
    // value(0) gives an empty string when no file was named, where first() would need a non-empty
    // list. arquivo is written only on this path, so after an error it keeps what the caller had
    // in it.
    arquivo = p.positionalArguments().value(0);
    return -1;
}
