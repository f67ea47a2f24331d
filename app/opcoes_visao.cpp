/*
 * Reads the size and zoom options in the same steps: an anchored pattern, then a check of the
 * number, with 0 standing for "no match" so that one test and one EErro cover both ways to fail.
 */
#include "app/opcoes_visao.h"

#include <QRegularExpression>

#include "document/arquivo_cena.h"
#include "geometry/erros.h"
#include "render/ampliacao.h"
#include "render/tela.h"

TTamanho InterpretaTamanho(const QString& texto) {
    // At most nine digits a side, so toInt cannot overflow: 999999999 still fits in an int.
    static const QRegularExpression forma(QStringLiteral("\\A([0-9]{1,9})[xX]([0-9]{1,9})\\z"));
    const QRegularExpressionMatch m = forma.match(texto);
    const int largura = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int altura = m.hasMatch() ? m.captured(2).toInt() : 0;
    const auto lado = [](int v) { return v >= 1 && v <= LadoMaximoImagem; };
    if (!lado(largura) || !lado(altura))
        throw EErro(QStringLiteral("'%1' is not a picture size: give --tamanho WIDTHxHEIGHT in "
                                   "pixels, each from 1 to %2, such as 708x400")
                        .arg(Citacao(texto))
                        .arg(LadoMaximoImagem)
                        .toStdString());
    return {largura, altura};
}

int InterpretaAmpliacao(const QString& texto) {
    // 150 and 150% both give 150; ExecutaSemJanela divides it by 100.
    static const QRegularExpression forma(QStringLiteral("\\A([0-9]{3})%?\\z"));
    const QRegularExpressionMatch m = forma.match(texto);
    const int percentual = m.hasMatch() ? m.captured(1).toInt() : 0;
    if (!AmpliacaoValida(percentual))
        throw EErro(QStringLiteral("'%1' is not a zoom: give --ampliacao 100, 150, 200 or 300")
                        .arg(Citacao(texto))
                        .toStdString());
    return percentual;
}
