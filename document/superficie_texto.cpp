/*
 * Lists the construction of a surface point as labelled lines, and reads the parameters that
 * choose such a point. LinhasSuperficie builds the lines from a finished construction and
 * TextoLinhas joins them into text, so the same lines can also be used unjoined. In the other
 * direction, InterpretaParametros splits a pair and leaves the range check of each half to
 * InterpretaParametro.
 */
#include "document/superficie_texto.h"

#include <QStringList>

#include "document/arquivo_cena.h"
#include "geometry/erros.h"
#include "geometry/texto_numero.h"

namespace {

TLinhaTexto Ponto(std::string rotulo, const TPonto& p) {
    return {std::move(rotulo), {TextoNumero(p.x), TextoNumero(p.y), TextoNumero(p.z)}};
}

// "s1[2,3]": the level's direction and step, the curve and the point, from 1.
std::string RotuloNivel(const TNivel& n, std::size_t curva, std::size_t ponto) {
    // The string is one copy of the direction letter. Direction 's', step 2, curva 0 and ponto 1
    // give "s2[1,2]".
    std::string r(1, n.Direcao);
    r += std::to_string(n.Passo);
    r += '[';
    r += std::to_string(curva + 1);
    r += ',';
    r += std::to_string(ponto + 1);
    r += ']';
    return r;
}

}  // namespace

std::vector<TLinhaTexto> LinhasSuperficie(const TConstrucao& c,
                                          const std::optional<TPixel>& pixel) {
    std::vector<TLinhaTexto> l;
    l.push_back(Ponto("S", c.Ponto));
    l.push_back(Ponto("dS/ds", c.DerivadaS));
    l.push_back(Ponto("dS/dt", c.DerivadaT));
    // The N line is present either way, with SemValor in place of the three numbers when there is
    // no normal; Pixel below does the same.
    if (c.Normal)
        l.push_back(Ponto("N", *c.Normal));
    else
        l.push_back({"N", {SemValor}});
    for (int k = 0; k < 4; ++k) {
        std::string rotulo = "B[";
        rotulo += std::to_string(k + 1);
        rotulo += ']';
        TLinhaTexto b{rotulo, {}};
        for (int j = 0; j < 4; ++j) b.Valores.push_back(TextoNumero(c.Pesos[k][j]));
        l.push_back(std::move(b));
    }
    // Levels keep their order in the construction; within one, points run curve by curve.
    for (const TNivel& n : c.Niveis)
        for (std::size_t a = 0; a < n.Curvas.size(); ++a)
            for (std::size_t m = 0; m < n.Curvas[a].size(); ++m)
                l.push_back(Ponto(RotuloNivel(n, a, m), n.Curvas[a][m]));
    if (pixel)
        l.push_back({"Pixel", {std::to_string(pixel->x), std::to_string(pixel->y)}});
    else
        l.push_back({"Pixel", {SemValor}});
    return l;
}

std::string TextoLinhas(const std::vector<TLinhaTexto>& linhas) {
    std::string t;
    for (const TLinhaTexto& l : linhas) {
        t += l.Rotulo;
        for (const std::string& v : l.Valores) t += '\t' + v;
        t += '\n';
    }
    return t;
}

double InterpretaParametro(const std::string& texto) {
    const double v = ConverteNumero(texto);
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too; 0
    // and 1 themselves are accepted.
    if (!(v >= 0 && v <= 1))
        throw EErro(QStringLiteral("'%1' is not a parameter from 0 to 1")
                        .arg(Citacao(QString::fromStdString(texto)))
                        .toStdString());
    return v;
}

std::pair<double, double> InterpretaParametros(const QString& texto) {
    // "0,3/0,7" gives two parts; "0,3" gives one and "0/1/1" three, and both are refused below.
    const QStringList partes = texto.split(QLatin1Char('/'));
    const auto erro = [&] {
        return EErro(QStringLiteral("'%1' is not S/T: give two numbers from 0 to 1 with the "
                                    "decimal comma, as 0,3/0,7")
                         .arg(Citacao(texto))
                         .toStdString());
    };
    // as typed in a shell: a blank around it is no part of a number here
    if (partes.size() != 2 || texto != texto.trimmed()) throw erro();
    // An error from one half would quote only that half, so it is replaced by one quoting the
    // whole text.
    try {
        return {InterpretaParametro(partes[0].toStdString()),
                InterpretaParametro(partes[1].toStdString())};
    } catch (const EErro&) {
        throw erro();
    }
}
