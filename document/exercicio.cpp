/*
 * Draws exercises about the camera pipeline and the Bézier surface from a seed, takes the answers
 * from the program's own calculation, checks typed answers and writes the sheets. One TSorteio
 * serves a whole batch: Gera draws the item and the kind's parameters, then a camera, computes the
 * scene into a TCalculo and lets the kind's function fill in the request, the givens and the
 * answers. The sheet writers read the finished TExercicio and calculate nothing again. As the
 * draws share one generator, their order and number are part of what a seed means: adding,
 * dropping or moving one changes the exercises that come after it.
 */
#include "document/exercicio.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <random>
#include <string_view>

#include "document/arquivo_cena.h"
#include "document/exporta_imagem.h"
#include "document/pipeline_gravado.h"
#include "document/pipeline_latex.h"
#include "geometry/erros.h"
#include "geometry/texto_numero.h"
#include "render/rota_ponto.h"
#include "surface/construcao.h"

namespace {

// Indexed by the value of TTipoExercicio, both here and when InterpretaTipos casts an index back
// to a kind, so the order must be the enum's.
constexpr const char* Nomes[] = {"vetores", "matriz", "ponto", "superficie"};

// Draws from mt19937_64 mapped by rejection, so that every residue is equally likely.
class TSorteio {
  public:
    explicit TSorteio(std::uint64_t semente) : gerador_(semente) {}

    // 0 to n - 1.
    int Ate(int n) {
        // n must be at least 1, as m divides just below.
        const auto m = static_cast<std::uint64_t>(n);
        // This is 2^64 mod m, the count of values at the top of the range that would favour the
        // small residues. For m = 3 it is 1, so only the largest value is refused; for m = 4 it is
        // 0 and nothing is refused.
        const std::uint64_t resto = (std::numeric_limits<std::uint64_t>::max() % m + 1) % m;
        for (;;) {
            const std::uint64_t r = gerador_();
            if (resto == 0 || r <= std::numeric_limits<std::uint64_t>::max() - resto)
                return static_cast<int>(r % m);
        }
    }

  private:
    std::mt19937_64 gerador_;
};

// A camera on the bars' multiples of 50, not on the vertical through the view point.
std::array<int, 3> SorteiaCamera(TSorteio& s) {
    for (;;) {
        // Ate(71) gives 0 to 70, so a coordinate runs from -1000 to 2500 in steps of 50. A braced
        // list is evaluated left to right, which fixes the draws as x, y, z; as arguments of a
        // function call their order would be open.
        const std::array<int, 3> c{-1000 + 50 * s.Ate(71), -1000 + 50 * s.Ate(71),
                                   -1000 + 50 * s.Ate(71)};
        // Refusing x = z = 0 also refuses the camera on the view point itself, (0, 0, 0). A
        // refused triple has used up its three draws.
        if (c[0] != 0 || c[2] != 0) return c;
    }
}

// The scene and the recorded stages of one calculation. Ponto reads the matrices held in Cena,
// while Vetores and Matrizes read Valores, so the two must come from the same run.
struct TCalculo {
    TCena Cena;
    TPipelineGravado Valores;
};

// The order matters: the start state first, the exercise's net and camera over it, and the
// pipeline last, since it takes the camera position and the view point from the scene just filled.
void Calcula(const TDadosCena& dados, TCalculo& c) {
    IniciaCena(c.Cena);
    AplicaDados(dados, c.Cena);
    CalculaPerspectiva(c.Cena, c.Cena.PosCamera, c.Cena.PontoVisao, c.Valores);
}

TLinhaNumeros Tripla(std::string rotulo, double x, double y, double z) {
    return {std::move(rotulo), {x, y, z}};
}

TLinhaNumeros PontoRede(const TRede& rede, int i, int j) {
    const TPonto& p = rede(i, j);
    return Tripla("P[" + std::to_string(i) + ',' + std::to_string(j) + ']', p.x, p.y, p.z);
}

// One answer row per matrix row, labelled from 1: "R[1]" holds the four values of R's first row.
void Matriz(TExercicio& e, const std::string& nome, const TMatriz& m) {
    for (int i = 1; i <= 4; ++i)
        e.Respostas.push_back(
            {nome + '[' + std::to_string(i) + ']', {m(i, 1), m(i, 2), m(i, 3), m(i, 4)}});
}

// The nets with round coordinates: the start-up one, the bump and the wave. They are the
// exercises' own, not the examples' (which may change), so a seed keeps its exercise.
constexpr int ExemplosRedondos[] = {0, 2, 3};

// Index 0 keeps the net CenaPadrao gives; 2 and 3 replace its sixteen points. In net 2 the point
// (2, 2) is (50, 170, 50); in net 3 the columns stand at heights 50, 250, -50 and 150. Changing a
// number here changes the answers of seeds already in use.
TDadosCena RedeDoExercicio(int exemplo) {
    TDadosCena d = CenaPadrao();
    const auto x = [](int c) { return 250.0 - 100 * c; };
    const auto z = [](int r) { return 250.0 - 100 * r; };
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            if (exemplo == 2) {
                const bool dentro = r > 1 && r < 4 && c > 1 && c < 4;
                d.Rede(r, c) = {x(c), dentro ? 170.0 : 0.0, z(r)};
            } else if (exemplo == 3) {
                const double altura[4] = {0, 200, -100, 100};
                d.Rede(r, c) = {x(c), 50 + altura[c - 1], z(r)};
            }
        }
    return d;
}

void Vetores(TExercicio& e, const TCalculo& c) {
    e.Pedido = "n, v, u";
    e.Enunciado = QCoreApplication::translate(
                      "Exercicios",
                      "Calcule os vetores unitários n, v e u da câmera que olha para o ponto de "
                      "visão, com o vetor para cima dado.")
                      .toStdString();
    // TVetor is read from index 1: 1, 2 and 3 are x, y and z.
    const TVetor& cima = c.Cena.VetorCima;
    e.Dados.push_back(Tripla("Cima", cima[1], cima[2], cima[3]));
    // The rows follow the order named in Pedido. The three vectors are dereferenced without a
    // test, so Calcula must have recorded them.
    for (const auto& [nome, v] :
         {std::pair{"n", c.Valores.N}, std::pair{"v", c.Valores.V}, std::pair{"u", c.Valores.U}})
        e.Respostas.push_back(Tripla(nome, v->Vetor[1], v->Vetor[2], v->Vetor[3]));
}

void Matrizes(TExercicio& e, const TCalculo& c) {
    // The names and the matrices below run in parallel under e.Item, 0 to 4; a new matrix needs an
    // entry in both and a higher count in Gera's itens.
    const char* nomes[] = {"T", "R", "R·T", "P", "P·R·T"};
    const TMatriz* m[] = {&*c.Valores.T, &*c.Valores.R, &*c.Valores.RT, &*c.Valores.P,
                          &*c.Valores.Final};
    e.Pedido = nomes[e.Item];
    e.Enunciado = QCoreApplication::translate(
                      "Exercicios", "Calcule a matriz %1 da câmera que olha para o ponto de visão.")
                      .arg(QString::fromUtf8(nomes[e.Item]))
                      .toStdString();
    Matriz(e, nomes[e.Item], *m[e.Item]);
}

// False where the stage asked has no value from this camera (w <= 0, a pixel beyond range).
bool Ponto(TExercicio& e, const TCalculo& c) {
    // Item picks from three parallel lists: these names, the stages in etapas and the wordings in
    // pedidos. The pixel, item 4, has no entry in etapas and is handled apart.
    const char* nomes[] = {"T·p", "R·T·p", "P·R·T·p", "P·R·T·p/w", "Pixel"};
    const TMatrizesVisao m{c.Cena.MatrizT, c.Cena.MatrizWcVcs, c.Cena.MatrizFinal};
    // The pixel is worked out for the fixed exercise size, not for a window's, so the answer is
    // the same wherever the exercise is opened.
    const TRotaPonto r = RotaPonto(c.Cena.RedeControle(e.I, e.J), m,
                                   TTamanho{LarguraExercicio, AlturaExercicio}, false);
    const TEtapa* etapas[] = {&r.T, &r.RT, &r.PRT, &r.Dividido};
    // The test of Item comes first because etapas has only four entries; index 4 would read past
    // its end.
    if (e.Item < 4 && etapas[e.Item]->Falta != TFalta::Nenhuma) return false;
    if (e.Item == 4 && r.Pixel.Falta != TFalta::Nenhuma) return false;
    // This holds for the early stages too: even T·p, which exists for any camera, is not asked
    // when the point has no divided value. All the refusals come before e is written to.
    if (r.Dividido.Falta != TFalta::Nenhuma) return false;  // behind the camera: no exercise

    e.Pedido = nomes[e.Item];
    const QString ponto = QStringLiteral("[%1,%2]").arg(e.I).arg(e.J);
    const QString pedidos[] = {
        QCoreApplication::translate("Exercicios", "T·p"),
        QCoreApplication::translate("Exercicios", "R·T·p"),
        QCoreApplication::translate("Exercicios", "P·R·T·p, com o seu w"),
        QCoreApplication::translate("Exercicios", "P·R·T·p dividido por w (x, y, z)"),
        QCoreApplication::translate(
            "Exercicios", "o pixel do seu marcador numa visão de 708 × 400, sem dividir por w")};
    e.Enunciado =
        QCoreApplication::translate(
            "Exercicios", "Siga o ponto de controle p = P%1 pelo pipeline da câmera e calcule %2.")
            .arg(ponto, pedidos[e.Item])
            .toStdString();
    e.Dados.push_back(PontoRede(c.Cena.RedeControle, e.I, e.J));
    if (e.Item == 4) {
        e.Dados.push_back({"Visão", {LarguraExercicio, AlturaExercicio}});
        e.Respostas.push_back({"Pixel",
                               {static_cast<long double>(r.Pixel.Valor.x),
                                static_cast<long double>(r.Pixel.Valor.y)}});
        // Makes the key print whole numbers; passed to ConfereResposta as inteiro, it asks for an
        // exact match instead of a tolerance.
        e.Inteiros = true;
    } else {
        const TVetor& v = etapas[e.Item]->Valor;
        TLinhaNumeros l{nomes[e.Item], {v[1], v[2], v[3]}};
        // Items 0 to 2 are still homogeneous, so w is part of the answer; item 3 has been divided
        // by w and keeps x, y and z only.
        if (e.Item < 3) l.Valores.push_back(v[4]);
        e.Respostas.push_back(std::move(l));
    }
    return true;
}

void Superficie(TExercicio& e, const TCalculo& c) {
    const TRede& rede = c.Cena.RedeControle;
    // The last argument asks for the construction along s first, which item 1 relies on: it reads
    // one curve per column of the net.
    const TConstrucao k = Constroi(rede, e.S(), e.T(), true);
    e.Dados.push_back({"s", {e.S()}});
    e.Dados.push_back({"t", {e.T()}});
    if (e.Item == 0) {
        e.Pedido = "S(s, t)";
        e.Enunciado = QCoreApplication::translate(
                          "Exercicios",
                          "Calcule o ponto S(s, t) da superfície de Bézier bicúbica da rede dada "
                          "(s pondera as linhas da rede, t as colunas).")
                          .toStdString();
        // The givens depend on the item: the whole net here, one column for a de Casteljau step,
        // and no points for the weights, which depend on s and t alone.
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j) e.Dados.push_back(PontoRede(rede, i, j));
        e.Respostas.push_back(Tripla("S", k.Ponto.x, k.Ponto.y, k.Ponto.z));
    } else if (e.Item == 1) {
        e.Pedido = 's' + std::to_string(e.Passo);
        e.Enunciado = QCoreApplication::translate(
                          "Exercicios",
                          "Na construção de de Casteljau ao longo de s, calcule os pontos do passo "
                          "%1 na coluna %2 da rede: %3[i,%2].")
                          .arg(e.Passo)
                          .arg(e.Coluna)
                          .arg(QString::fromStdString(e.Pedido))
                          .toStdString();
        for (int i = 1; i <= 4; ++i) e.Dados.push_back(PontoRede(rede, i, e.Coluna));
        // Passo and Coluna count from 1, the vectors from 0. Step 2 in column 3 reads
        // Niveis[1].Curvas[2] and labels its rows "s2[1,3]", "s2[2,3]", one for each point found
        // there.
        const std::vector<TPonto>& pontos = k.Niveis[e.Passo - 1].Curvas[e.Coluna - 1];
        for (std::size_t m = 0; m < pontos.size(); ++m)
            e.Respostas.push_back(Tripla(
                e.Pedido + '[' + std::to_string(m + 1) + ',' + std::to_string(e.Coluna) + ']',
                pontos[m].x, pontos[m].y, pontos[m].z));
    } else {
        e.Pedido = "B";
        e.Enunciado = QCoreApplication::translate(
                          "Exercicios",
                          "Calcule os 16 pesos B[k,l] = Bk(s)·Bl(t) da superfície de Bézier "
                          "bicúbica (linha k, coluna l, de 1 a 4).")
                          .toStdString();
        // Pesos counts from 0 and the labels from 1. FolhaLatex recognises this item by its
        // number, 2, and joins the four rows into one matrix.
        for (int i = 0; i < 4; ++i)
            e.Respostas.push_back({"B[" + std::to_string(i + 1) + ']',
                                   {k.Pesos[i][0], k.Pesos[i][1], k.Pesos[i][2], k.Pesos[i][3]}});
    }
}

TExercicio Gera(TTipoExercicio tipo, TSorteio& s) {
    TExercicio e;
    e.Tipo = tipo;
    // How many items each kind has, in the enum's order. The counts must agree with the lists in
    // Matrizes and Ponto and with the branches in Superficie. Vetores has a single item, yet
    // Ate(1) still takes a draw.
    const int itens[] = {1, 5, 5, 3};
    e.Item = s.Ate(itens[static_cast<int>(tipo)]);
    if (tipo == TTipoExercicio::Ponto) {
        e.Exemplo = ExemplosRedondos[s.Ate(3)];
        e.I = 1 + s.Ate(4);
        e.J = 1 + s.Ate(4);
    } else if (tipo == TTipoExercicio::Superficie) {
        // Skips the first entry, so a surface is set on net 2 or 3, never on the start-up net.
        e.Exemplo = ExemplosRedondos[1 + s.Ate(2)];
        // From 0.01 to 0.99: the ends are left out, where the surface point would lie on the
        // border and many weights would be 0.
        e.CentesimosS = 1 + s.Ate(99);
        e.CentesimosT = 1 + s.Ate(99);
        // Drawn for all three surface items, though only item 1 uses them, so the draws that
        // follow do not depend on the item.
        e.Passo = 1 + s.Ate(3);
        e.Coluna = 1 + s.Ate(4);
    }
    // Only a Ponto exercise can come round again. The item, net and point stay as drawn and just
    // the camera changes, so the loop ends at the first camera that gives the point a value.
    for (;;) {
        e.Cena = RedeDoExercicio(e.Exemplo);
        e.Cena.Camera = SorteiaCamera(s);
        // Made anew in each pass, so nothing recorded for a refused camera reaches the next one.
        TCalculo c;
        Calcula(e.Cena, c);
        // Assigned, not appended, so each pass starts from these two rows. FolhaLatex finds the
        // first by its label "Camera" in order to leave it out, so the two texts must stay equal.
        e.Dados = {Tripla("Camera", e.Cena.Camera[0], e.Cena.Camera[1], e.Cena.Camera[2]),
                   Tripla("Ponto de Visão", 0, 0, 0)};
        e.Respostas.clear();
        e.Inteiros = false;
        switch (tipo) {
            case TTipoExercicio::Vetores:
                Vetores(e, c);
                return e;
            case TTipoExercicio::Matriz:
                Matrizes(e, c);
                return e;
            case TTipoExercicio::Ponto:
                if (Ponto(e, c)) return e;
                break;  // another camera
            case TTipoExercicio::Superficie:
                Superficie(e, c);
                return e;
        }
    }
}

std::string Camera(const TExercicio& e) {
    return std::to_string(e.Cena.Camera[0]) + ',' + std::to_string(e.Cena.Camera[1]) + ',' +
           std::to_string(e.Cena.Camera[2]);
}

void Linha(std::string& t, const std::string& rotulo, const std::vector<std::string>& valores) {
    t += rotulo;
    for (const std::string& v : valores) t += '\t' + v;
    t += '\n';
}

// Without casas the numbers are written by TextoNumero, as the givens need; with it they are
// answers, rounded to that many places. inteiros counts only in the second case.
std::vector<std::string> Textos(const TLinhaNumeros& l, std::optional<int> casas, bool inteiros) {
    std::vector<std::string> v;
    for (long double x : l.Valores)
        v.push_back(casas ? TextoResposta(x, *casas, inteiros) : TextoNumero(x));
    return v;
}

// Text for LaTeX's paragraphs: its special characters escaped, the program's signs in math.
std::string LatexTexto(const std::string& texto) {
    std::string r;
    for (std::size_t k = 0; k < texto.size(); ++k) {
        const std::string_view resto = std::string_view(texto).substr(k);
        // The sign takes more than one byte in UTF-8, so k moves over the rest of it and the
        // loop's own step covers the last. Accented letters fall to the final branch and are
        // copied byte by byte, unchanged.
        if (resto.starts_with("·")) {
            r += "$\\cdot$";
            k += std::string_view("·").size() - 1;
        } else if (resto.starts_with("×")) {
            r += "$\\times$";
            k += std::string_view("×").size() - 1;
        } else if (std::string_view("#$%&_{}~^\\").find(texto[k]) != std::string_view::npos) {
            // A backslash needs a command of its own, as "\\" would break the line in LaTeX.
            r += texto[k] == '\\' ? "\\textbackslash{}" : std::string("\\") + texto[k];
            // "\~" and "\^" are accents that would settle on the next letter; the empty group
            // gives them nothing to sit on.
            if (texto[k] == '~' || texto[k] == '^') r += "{}";
        } else {
            r += texto[k];
        }
    }
    return r;
}

// A label in display math: "R·T[1]" as "R \cdot T[1]", a word upright.
std::string LatexRotulo(const std::string& rotulo) {
    std::string r;
    for (std::size_t k = 0; k < rotulo.size(); ++k) {
        if (std::string_view(rotulo).substr(k).starts_with("·")) {
            r += " \\cdot ";
            k += std::string_view("·").size() - 1;
        } else {
            r += rotulo[k];
        }
    }
    // A second character that is a letter marks a word: "Cima" and "Pixel" are set upright, while
    // "P[1,2]", "s2[1,3]" and "R·T" stay in math. The cast is needed because isalpha is undefined
    // for a negative char, such as a byte of "·".
    if (rotulo.size() > 2 && std::isalpha(static_cast<unsigned char>(rotulo[1])))
        return "\\text{" + r + '}';
    return r;
}

// Values are parted by semicolons because the sheet's numbers use a decimal comma: a comma between
// them could not be told from the one inside them.
std::string LatexTupla(const std::vector<std::string>& valores) {
    std::string t = "(";
    for (std::size_t k = 0; k < valores.size(); ++k)
        t += (k > 0 ? ";\\ " : "") + NumeroLatex(valores[k]);
    return t + ')';
}

}  // namespace

const char* NomeTipo(TTipoExercicio tipo) {
    return Nomes[static_cast<int>(tipo)];
}

// Repeats and order are kept, and GeraExercicios cycles through them: "ponto,ponto,matriz" gives
// two points for each matrix. Names must match exactly, with no spaces; an empty text or a
// trailing comma yields an empty name, which throws.
std::vector<TTipoExercicio> InterpretaTipos(const std::string& texto) {
    std::vector<TTipoExercicio> tipos;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fim = texto.find(',', inicio);
        // At the last name fim is npos, and the huge length left by the subtraction makes substr
        // stop at the end of the text.
        const std::string nome = texto.substr(inicio, fim - inicio);
        bool achou = false;
        for (int k = 0; k < 4; ++k)
            if (nome == Nomes[k]) {
                tipos.push_back(static_cast<TTipoExercicio>(k));
                achou = true;
            }
        if (!achou)
            throw EErro(QStringLiteral("'%1' is not a kind of exercise: give vetores, matriz, "
                                       "ponto or superficie, separated by commas")
                            .arg(Citacao(QString::fromStdString(texto)))
                            .toStdString());
        if (fim == std::string::npos) return tipos;
        inicio = fim + 1;
    }
}

std::vector<TExercicio> GeraExercicios(int n, std::uint64_t semente,
                                       const std::vector<TTipoExercicio>& tipos) {
    static const std::vector<TTipoExercicio> todos = {TTipoExercicio::Vetores,
                                                      TTipoExercicio::Matriz, TTipoExercicio::Ponto,
                                                      TTipoExercicio::Superficie};
    const std::vector<TTipoExercicio>& usados = tipos.empty() ? todos : tipos;
    TSorteio s(semente);
    std::vector<TExercicio> e;
    // The generator carries on from one exercise to the next, so with the same seed and kinds a
    // longer sheet begins with the exercises of a shorter one. For n of 0 or less the list is
    // empty.
    for (int k = 0; k < n; ++k) e.push_back(Gera(usados[k % usados.size()], s));
    return e;
}

// Equals exercise 1 of a sheet made with this seed and this kind alone.
TExercicio GeraExercicio(TTipoExercicio tipo, std::uint64_t semente) {
    return GeraExercicios(1, semente, {tipo}).front();
}

bool ConfereResposta(const std::string& digitado, long double certo, int casas, bool inteiro) {
    double valor = 0;
    try {
        valor = ConverteNumero(digitado);
    } catch (const EErro&) {
        return false;  // empty, or not a number
    }
    if (inteiro) return valor == certo;
    // against the value as the program shows it, so that the key's own rounding is right
    const long double mostrado = ConverteNumero(TextoNumero(certo));
    // and the two doubles' own rounding, so that a tie of the decimal texts counts as within
    const long double meia =
        0.5L * std::pow(10.0L, -casas) +
        4 * std::numeric_limits<double>::epsilon() * std::max(1.0L, std::fabs(mostrado));
    // For 2 places and an answer of 0.125, meia is just over 0.005, so 0.12 and 0.13 are both
    // accepted, while 0.11 is off by 0.015 and is not.
    return std::fabs(static_cast<long double>(valor) - mostrado) <= meia;
}

// A whole number ignores casas; the cast would drop a fraction, so inteiro is meant for pixels.
std::string TextoResposta(long double valor, int casas, bool inteiro) {
    return inteiro ? std::to_string(static_cast<long long>(valor)) : TextoCasas(valor, casas);
}

std::string FolhaTexto(const std::vector<TExercicio>& exercicios, int casas, bool gabarito) {
    std::string t;
    for (std::size_t k = 0; k < exercicios.size(); ++k) {
        const TExercicio& e = exercicios[k];
        if (k > 0) t += '\n';
        Linha(t, "Exercício", {std::to_string(k + 1)});
        Linha(t, "Tipo", {NomeTipo(e.Tipo)});
        Linha(t, "Pedido", {e.Pedido});
        Linha(t, "Enunciado", {e.Enunciado});
        // The camera as one option text, ready to paste; the same numbers follow as the "Camera"
        // row of Dados, split by tabs.
        Linha(t, "--camera", {Camera(e)});
        // Givens go out unrounded whatever casas says, so that working from the sheet can reach
        // the key's last place.
        for (const TLinhaNumeros& d : e.Dados) Linha(t, d.Rotulo, Textos(d, {}, false));
        if (gabarito)
            for (const TLinhaNumeros& r : e.Respostas)
                Linha(t, r.Rotulo, Textos(r, casas, e.Inteiros));
    }
    return t;
}

std::string FolhaLatex(const std::vector<TExercicio>& exercicios, int casas, bool gabarito,
                       std::uint64_t semente) {
    std::string t =
        "\\documentclass[a4paper]{article}\n"
        "\\usepackage[utf8]{inputenc}\n"
        "\\usepackage{amsmath}\n"
        "\\begin{document}\n"
        "\\raggedright\n";
    const QString titulo =
        gabarito ? QCoreApplication::translate("Exercicios", "Gabarito (semente %1)")
                 : QCoreApplication::translate("Exercicios", "Exercícios (semente %1)");
    // The seed is put in before the escaping, so LatexTexto sees the finished title; the commands
    // around it must stay outside the call.
    t += "\\section*{" + LatexTexto(titulo.arg(semente).toStdString()) + "}\n";
    t += LatexTexto(QCoreApplication::translate(
                        "Exercicios", "Números com vírgula decimal; respostas com %1 casas.")
                        .arg(casas)
                        .toStdString()) +
         "\n\n";
    for (std::size_t k = 0; k < exercicios.size(); ++k) {
        const TExercicio& e = exercicios[k];
        t += "\\subsection*{" +
             LatexTexto(QCoreApplication::translate("Exercicios", "Exercício %1")
                            .arg(k + 1)
                            .toStdString()) +
             "}\n";
        t += LatexTexto(e.Enunciado) + "\n\n";
        // The empty group between the hyphens keeps LaTeX from joining them into a dash.
        t += LatexTexto(QCoreApplication::translate("Exercicios", "Câmera:").toStdString()) +
             " \\texttt{-{}-camera " + Camera(e) + "}";
        // The camera was printed just above as an option, so its row is passed over here.
        for (const TLinhaNumeros& d : e.Dados)
            if (d.Rotulo != "Camera")
                t += ", $" + LatexRotulo(d.Rotulo) + " = " + LatexTupla(Textos(d, {}, false)) + '$';
        t += ".\n";
        if (!gabarito) continue;
        // These answers are rows of one matrix and share one equation under Pedido. In the other
        // kinds each row is a result of its own.
        const bool matriz = e.Tipo == TTipoExercicio::Matriz ||
                            (e.Tipo == TTipoExercicio::Superficie && e.Item == 2);
        if (matriz) {
            TLinhasTexto linhas;
            for (const TLinhaNumeros& r : e.Respostas) linhas.push_back(Textos(r, casas, false));
            t += LatexEquacao(LatexRotulo(e.Pedido), linhas);
        } else {
            for (const TLinhaNumeros& r : e.Respostas) {
                TLinhasTexto coluna;
                // Each value becomes a row with a single cell, so a result is set as a column: a
                // Pixel has two rows, a homogeneous point four.
                for (const std::string& v : Textos(r, casas, e.Inteiros)) coluna.push_back({v});
                t += LatexEquacao(LatexRotulo(r.Rotulo), coluna);
            }
        }
    }
    return t + "\\end{document}\n";
}
