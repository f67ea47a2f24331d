#include "ui/widgets/avanco_texto.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The letters a number is written with; an index into the table below, or -1.
constexpr char16_t Letras[] = u"0123456789,.-+eE \u2212";
constexpr int NumLetras = static_cast<int>(sizeof(Letras) / sizeof(Letras[0])) - 1;

int Indice(QChar c) {
    for (int i = 0; i < NumLetras; ++i)
        if (c.unicode() == Letras[i]) return i;
    return -1;
}

// An advance in the layout's own fixed point, 1/64 of a pixel.
std::int64_t Unidades(qreal avanco) {
    return std::llround(avanco * 64);
}

// Per font: each letter's advance, and whether every pair of them is shaped as its two
// letters apart. A font that kerns any pair is measured whole, always.
struct TLetrasFonte {
    QFont fonte;
    bool aditiva = false;
    std::array<std::int64_t, NumLetras> avanco{};
};

TLetrasFonte Examina(const QFont& fonte) {
    TLetrasFonte l;
    l.fonte = fonte;
    const QFontMetricsF m(fonte);
    for (int i = 0; i < NumLetras; ++i)
        l.avanco[static_cast<std::size_t>(i)] =
            Unidades(m.horizontalAdvance(QString(QChar(Letras[i]))));
    for (int i = 0; i < NumLetras; ++i)
        for (int j = 0; j < NumLetras; ++j) {
            const QString par = QString(QChar(Letras[i])) + QChar(Letras[j]);
            if (Unidades(m.horizontalAdvance(par)) !=
                l.avanco[static_cast<std::size_t>(i)] + l.avanco[static_cast<std::size_t>(j)])
                return l;
        }
    l.aditiva = true;
    return l;
}

const TLetrasFonte& LetrasDe(const QFont& fonte) {
    thread_local std::vector<TLetrasFonte> fontes;
    for (const TLetrasFonte& l : fontes)
        if (l.fonte == fonte) return l;
    if (fontes.size() >= 32) fontes.clear();
    fontes.push_back(Examina(fonte));
    return fontes.back();
}

}  // namespace

int AvancoTexto(const QFont& fonte, const QString& texto) {
    if (texto.isEmpty()) return 0;
    std::int64_t soma = 0;
    bool numero = true;
    for (const QChar c : texto) {
        if (Indice(c) < 0) {
            numero = false;
            break;
        }
    }
    if (numero) {
        const TLetrasFonte& l = LetrasDe(fonte);
        if (l.aditiva) {
            for (const QChar c : texto) soma += l.avanco[static_cast<std::size_t>(Indice(c))];
            // the layout rounds its fixed-point width half up, as QFixed does
            return static_cast<int>((soma + 32) >> 6);
        }
    }
    return QFontMetrics(fonte).horizontalAdvance(texto);
}
