/*
 * Draws lines, rectangles and ellipses straight into the pixels of a QImage, each cut to the image
 * before its loop starts, so that huge coordinates cost no extra time and write nothing outside.
 * Differences of 64-bit coordinates are taken in 128 bits, where they cannot overflow. The pen
 * colours lines and outlines, the brush fills shapes and the box behind a text, and the text
 * itself takes its colour from the font. LineTo starts from the position left by MoveTo, LineTo or
 * TextOut, while Rectangle and Ellipse leave that position alone.
 */
#include "render/canvas_raster.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "render/fonte_qt.h"
#include "render/inteiro.h"

namespace {

// Wide enough for any difference or product of two 64-bit pixel coordinates.
__extension__ typedef __int128 Largo;
__extension__ typedef unsigned __int128 LargoSemSinal;

QRgb CorQt(TCor cor) {
    return qRgb(Vermelho(cor), Verde(cor), Azul(cor));
}

QColor CorQColor(TCor cor) {
    return QColor(CorQt(cor));
}

// Written out because the standard gives std::abs no overload for __int128.
Largo Abs(Largo v) {
    return v < 0 ? -v : v;
}

}  // namespace

// A negative size counts as 0, and the clipping then lets no line or shape pixel through.
// Format_RGB32 keeps one 32-bit value per pixel, which the casts of scan lines to QRgb rely on.
CanvasRaster::CanvasRaster(int largura, int altura)
    : imagem_(std::max(largura, 0), std::max(altura, 0), QImage::Format_RGB32) {
    imagem_.fill(qRgb(255, 255, 255));
}

// Nothing is checked here, so every caller has to clip first.
void CanvasRaster::Pinta(std::int64_t x, std::int64_t y, TCor cor) {
    reinterpret_cast<QRgb*>(imagem_.scanLine(static_cast<int>(y)))[x] = CorQt(cor);
}

void CanvasRaster::MoveTo(std::int64_t x, std::int64_t y) {
    posicao_ = {x, y};
}

// The end pixel is not painted. In a chain of lines the next one starts on it and paints it, and
// the last one's end stays open.
void CanvasRaster::LineTo(std::int64_t x, std::int64_t y) {
    const TPixel inicio = posicao_;
    posicao_ = {x, y};
    TracaLinha(inicio.x, inicio.y, x, y);
}

// Bresenham without the end pixel, in closed form: pixel i (0 <= i < n) lies at
// major = a0 + sa·i, minor = b0 + sb·floor((i·dm + dM/2) / dM). Only the steps whose
// pixel falls inside the image are walked, so the cost is bounded by the image's size.
void CanvasRaster::TracaLinha(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    const Largo dx = Largo{x1} - x0, dy = Largo{y1} - y0;
    // A line of no length has no pixels, and dM, the divisor further down, would be 0.
    if (dx == 0 && dy == 0) return;
    // The longer direction is the major axis, with one pixel per step; on a tie it is x.
    const bool xMaior = Abs(dx) >= Abs(dy);
    const Largo a0 = xMaior ? x0 : y0, b0 = xMaior ? y0 : x0;
    const Largo sa = (xMaior ? dx : dy) < 0 ? -1 : 1, sb = (xMaior ? dy : dx) < 0 ? -1 : 1;
    const LargoSemSinal dM = static_cast<LargoSemSinal>(Abs(xMaior ? dx : dy));
    const LargoSemSinal dm = static_cast<LargoSemSinal>(Abs(xMaior ? dy : dx));
    const Largo limA = xMaior ? imagem_.width() : imagem_.height();
    const Largo limB = xMaior ? imagem_.height() : imagem_.width();
    // Half a step of rounding. From (0, 0) to (5, 2), dM is 5, dm is 2 and meio is 2, so the minor
    // offsets (2i + 2) / 5 are 0, 0, 1, 1, 2 for steps 0 to 4.
    const LargoSemSinal meio = dM / 2;

    // Steps whose major coordinate is inside.
    Largo lo = sa > 0 ? -a0 : a0 - (limA - 1);
    Largo hi = sa > 0 ? limA - 1 - a0 : a0;
    lo = std::max<Largo>(lo, 0);
    // The last step is dM - 1, which is what leaves the end pixel out.
    hi = std::min<Largo>(hi, static_cast<Largo>(dM) - 1);
    if (lo > hi) return;

    // Minor offsets that are inside, and the steps that reach them.
    Largo offLo = sb > 0 ? -b0 : b0 - (limB - 1);
    Largo offHi = sb > 0 ? limB - 1 - b0 : b0;
    offLo = std::max<Largo>(offLo, 0);
    // Over the whole line the minor coordinate moves by no more than dm.
    offHi = std::min<Largo>(offHi, static_cast<Largo>(dm));
    if (offLo > offHi) return;
    // With dm at 0 the minor offset stays 0, already known to be inside, and there is nothing to
    // divide by.
    if (dm > 0) {
        const LargoSemSinal a = static_cast<LargoSemSinal>(offLo);
        const LargoSemSinal b = static_cast<LargoSemSinal>(offHi);
        // First step that reaches offset a, rounded up. With dM 5, dm 2 and a = 1 it is (5 - 2 + 2
        // - 1) / 2 = 2. Offset 0 needs no bound, and for it the unsigned subtraction could wrap
        // below zero.
        if (a > 0) lo = std::max<Largo>(lo, static_cast<Largo>((a * dM - meio + dm - 1) / dm));
        // Last step still at offset b: with the same line and b = 1 it is (10 - 2 - 1) / 2 = 3.
        hi = std::min<Largo>(hi, static_cast<Largo>(((b + 1) * dM - meio - 1) / dm));
        if (lo > hi) return;
    }

    // Works out offset and remainder for the first visible step directly, so the hidden steps are
    // never walked. From there additions are enough, and as dm is at most dM the offset grows by
    // one at most per step.
    const LargoSemSinal num = static_cast<LargoSemSinal>(lo) * dm + meio;
    LargoSemSinal off = num / dM, resto = num % dM;
    for (Largo i = lo; i <= hi; ++i) {
        const Largo a = a0 + sa * i, b = b0 + sb * static_cast<Largo>(off);
        if (xMaior)
            Pinta(static_cast<std::int64_t>(a), static_cast<std::int64_t>(b), caneta_);
        else
            Pinta(static_cast<std::int64_t>(b), static_cast<std::int64_t>(a), caneta_);
        resto += dm;
        if (resto >= dM) {
            resto -= dM;
            ++off;
        }
    }
}

void CanvasRaster::Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // The right and bottom edges are exclusive. Corners (2, 2) and (6, 5) paint columns 2 to 5 and
    // rows 2 to 4, with the brush only on columns 3 and 4 of row 3. Equal corners in either
    // direction paint nothing.
    const Largo ultimaColuna = Largo{x2} - 1, ultimaLinha = Largo{y2} - 1;
    const Largo c0 = std::max<Largo>(x1, 0),
                c1 = std::min<Largo>(ultimaColuna, imagem_.width() - 1);
    const Largo r0 = std::max<Largo>(y1, 0),
                r1 = std::min<Largo>(ultimaLinha, imagem_.height() - 1);
    const QRgb caneta = CorQt(caneta_), pincel = CorQt(pincel_);
    for (Largo r = r0; r <= r1; ++r) {
        auto* linha = reinterpret_cast<QRgb*>(imagem_.scanLine(static_cast<int>(r)));
        // Compared with the rectangle's own edges, not the clipped ones, so a side that lies off
        // the image does not show up as a false border along the image's edge.
        const bool bordaHorizontal = r == y1 || r == ultimaLinha;
        for (Largo c = c0; c <= c1; ++c)
            linha[c] = bordaHorizontal || c == x1 || c == ultimaColuna ? caneta : pincel;
    }
}

// The ellipse inscribed in the box's pixel area: a pixel is in when its centre is; those
// with a 4-neighbour out form the outline.
void CanvasRaster::Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // An empty box would give a radius of 0, by which dentro divides.
    if (x1 == x2 || y1 == y2) return;
    // Pixel centres sit on whole numbers and the far edge is exclusive, hence the - 1. A box from
    // 0 to 5 covers columns 0 to 4, with its centre at 2 and a radius of 2.5.
    const long double cx = (static_cast<long double>(x1) + static_cast<long double>(x2) - 1) / 2;
    const long double cy = (static_cast<long double>(y1) + static_cast<long double>(y2) - 1) / 2;
    const long double rx = static_cast<long double>(Largo{x2} - x1) / 2;
    const long double ry = static_cast<long double>(Largo{y2} - y1) / 2;
    const auto dentro = [&](Largo c, Largo r) {
        const long double u = (static_cast<long double>(c) - cx) / rx;
        const long double v = (static_cast<long double>(r) - cy) / ry;
        return u * u + v * v <= 1;
    };
    const Largo c0 = std::max<Largo>(x1, 0),
                c1 = std::min<Largo>(Largo{x2} - 1, imagem_.width() - 1);
    const Largo r0 = std::max<Largo>(y1, 0),
                r1 = std::min<Largo>(Largo{y2} - 1, imagem_.height() - 1);
    for (Largo r = r0; r <= r1; ++r)
        for (Largo c = c0; c <= c1; ++c) {
            if (!dentro(c, r)) continue;
            // The neighbours are tested against the ellipse and not the image, so a shape cut by
            // the image's edge gets no outline there.
            const bool borda =
                !dentro(c - 1, r) || !dentro(c + 1, r) || !dentro(c, r - 1) || !dentro(c, r + 1);
            Pinta(static_cast<std::int64_t>(c), static_cast<std::int64_t>(r),
                  borda ? caneta_ : pincel_);
        }
}

void CanvasRaster::TextOut(std::int64_t x, std::int64_t y, const std::string& texto) {
    // Qt's fonts need a QGuiApplication. The check comes before anything is measured, painted or
    // moved.
    if (!qGuiApp) throw std::logic_error("CanvasRaster::TextOut needs a QGuiApplication");
    const QString qtexto = QString::fromStdString(texto);
    const QFont fonte = FonteQt(fonte_);
    const TMedidaTexto medida = MedeTexto(fonte, qtexto, &imagem_);
    const int largura = medida.Largura;
    const QRect caixa = medida.Caixa;
    // Text wholly off the image skips the painting but still moves the position below.
    const bool visivel = Largo{x} + caixa.left() < imagem_.width() &&
                         Largo{y} + caixa.top() < imagem_.height() &&
                         Largo{x} + caixa.right() >= 0 && Largo{y} + caixa.bottom() >= 0;
    if (visivel) {
        // Inside the test above both coordinates fit an int.
        const int xi = static_cast<int>(x), yi = static_cast<int>(y);
        QPainter pintor(&imagem_);
        // The box is filled with the brush before the letters, so text hides what was under it.
        pintor.fillRect(caixa.translated(xi, yi), CorQColor(pincel_));
        pintor.setFont(fonte);
        pintor.setPen(CorQColor(fonte_.Cor));
        // drawText expects the baseline, while y is the top of the text, so the ascent is added.
        pintor.drawText(xi, yi + medida.Ascendente, qtexto);
    }
    posicao_ = {SomaSatura(x, largura), y};
}

void CanvasRaster::Repaint() {
    // Calling an empty std::function would throw, so without a callback nothing happens.
    if (repinta_) repinta_();
}
