// The advance of a number's text summed from its letters is the one the whole text is
// shaped to, in every font the inspector uses and in a few it may get.
#include "ui/widgets/avanco_texto.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <random>

#include "geometry/texto_numero.h"

namespace {

// Gives 26 fonts: 4 sizes by 3 stretches by 2 weights make 24, then the fixed-width and serif
// ones. Bold is set on the copy after its plain form is stored, and each round starts again from
// the base font.
std::vector<QFont> Fontes() {
    std::vector<QFont> fontes;
    const QFont base = QGuiApplication::font();
    for (const int pixels : {8, 11, 13, 17}) {
        for (const int estreita : {100, 85, 60}) {
            QFont f = base;
            f.setPixelSize(pixels);
            f.setStretch(estreita);
            fontes.push_back(f);
            f.setBold(true);
            fontes.push_back(f);
        }
    }
    fontes.push_back(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QFont serifa(QStringLiteral("Serif"));
    serifa.setStyleHint(QFont::Serif);
    fontes.push_back(serifa);
    return fontes;
}

// Ten fixed texts cover signs, separators, exponents, spaces and the Unicode minus; forty drawn
// numbers follow.
std::vector<QString> Textos() {
    std::vector<QString> t = {QStringLiteral("0"),          QStringLiteral("-1"),
                              QStringLiteral("1.234,5678"), QStringLiteral("-0,000125"),
                              QStringLiteral("1,5e+300"),   QStringLiteral("2E-7"),
                              QStringLiteral(" 10 "),       QStringLiteral("\u22123,5"),
                              QStringLiteral("11111111"),   QStringLiteral("-.,+eE")};
    // A fixed seed repeats the same numbers on each run, so a failure can be reproduced.
    std::mt19937_64 sorte(7);
    std::uniform_real_distribution<double> valor(-2000, 2000);
    // Even rounds scale the value by 1e-6, leaving magnitudes up to 0.002; odd rounds keep up to
    // 2000.
    for (int i = 0; i < 40; ++i)
        t.push_back(QString::fromStdString(TextoNumero(valor(sorte) * (i % 2 ? 1 : 1e-6))));
    return t;
}

// Exact equality, over 26 fonts by 50 texts.
TEST(AvancoTexto, NumeroSomadoIgualAoTextoInteiro) {
    for (const QFont& f : Fontes())
        for (const QString& t : Textos())
            EXPECT_EQ(AvancoTexto(f, t), QFontMetrics(f).horizontalAdvance(t))
                << t.toStdString() << " in " << f.toString().toStdString();
}

TEST(AvancoTexto, OutrosTextosMedidosInteiros) {
    const QFont f = QGuiApplication::font();
    // Kerning, ligatures and a combining accent make the width of these differ from a sum of
    // letters.
    for (const QString& t :
         {QString(), QStringLiteral("Ponto [1,2]"), QStringLiteral("AVA 12"),
          QStringLiteral("fi ffl"), QStringLiteral("ação"), QStringLiteral("12\u0301")})
        EXPECT_EQ(AvancoTexto(f, t), QFontMetrics(f).horizontalAdvance(t)) << t.toStdString();
}

}  // namespace
