/*
 * Records drawing calls as a list of SVG elements, which Documento writes out in the same order
 * over a white background. Lines are gathered in a pending path, traco_, until FechaTraco turns it
 * into an element. Since SVG paints later elements over earlier ones, Acrescenta closes that path
 * before it stores anything else, and setting the line width or drawing in another pen colour
 * closes it too. Stored elements hold their colours and sizes as text, so later pen, brush or font
 * changes do not touch them.
 */
#include "render/canvas/canvas_svg.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QXmlStreamWriter>
#include <algorithm>
#include <stdexcept>

#include "render/canvas/fonte_qt.h"
#include "render/canvas/inteiro.h"

namespace {

// Each channel is padded to two digits, so red 10, green 0, blue 255 gives #0a00ff.
QString Hex(TCor cor) {
    return QStringLiteral("#%1%2%3")
        .arg(Vermelho(cor), 2, 16, QLatin1Char('0'))
        .arg(Verde(cor), 2, 16, QLatin1Char('0'))
        .arg(Azul(cor), 2, 16, QLatin1Char('0'));
}

// At most twelve significant digits, without trailing zeros and with a decimal point whatever the
// locale.
QString Num(long double v) {
    return QString::number(static_cast<double>(v), 'g', 12);
}

// Whole numbers stay exact here. A plain int would be ambiguous between the two overloads, so
// callers widen it to 64 bits first.
QString Num(std::int64_t v) {
    return QString::number(v);
}

// Keeps the order given; names are taken as qualified names, so "xml:space" goes in with its
// prefix.
QXmlStreamAttributes Atributos(std::initializer_list<std::pair<const char*, QString>> lista) {
    QXmlStreamAttributes a;
    for (const auto& [nome, valor] : lista) a.append(QLatin1String(nome), valor);
    return a;
}

}  // namespace

// A negative size counts as 0.
CanvasSvg::CanvasSvg(int largura, int altura)
    : largura_(std::max(largura, 0)),
      altura_(std::max(altura, 0)),
      medida_(1, 1, QImage::Format_RGB32) {}

void CanvasSvg::DefineLarguraLinha(int largura) {
    // The pending lines were drawn at the old width, and FechaTraco reads larguraLinha_, so they
    // must be closed before it changes.
    FechaTraco();
    larguraLinha_ = std::max(largura, 1);
}

// A line, a box and a line thus become path, rect, path, keeping what was drawn last on top.
void CanvasSvg::Acrescenta(Elemento e) {
    FechaTraco();
    elementos_.push_back(std::move(e));
}

// Uses corTraco_, the colour the lines were drawn in, because caneta_ may have changed since. With
// nothing pending it does nothing.
void CanvasSvg::FechaTraco() {
    if (traco_.isEmpty()) return;
    Elemento e{QStringLiteral("path"),
               Atributos({{"fill", QStringLiteral("none")},
                          {"stroke", Hex(corTraco_)},
                          {"d", traco_.trimmed()}}),
               {}};
    // Width 1 is inherited from the root element's stroke-width.
    if (larguraLinha_ != 1)
        e.atributos.append(QStringLiteral("stroke-width"), QString::number(larguraLinha_));
    elementos_.push_back(std::move(e));
    traco_.clear();
}

// Leaves the pending path open: every segment in it begins with its own M, so a jump needs no new
// element.
void CanvasSvg::MoveTo(std::int64_t x, std::int64_t y) {
    posicao_ = {x, y};
}

// The pixels the raster sets lie along the segment from half a step before the first
// pixel's centre to half a step before the end pixel's (which is left out). The segment is
// cut to a band one line width around the image (Liang-Barsky), so far-off ends stay exact.
// A wide line's copies lie side by side across the minor axis, from -(w-1)/2 to w/2: an
// even width's centre is half a pixel past the 1-pixel line's.
void CanvasSvg::LineTo(std::int64_t x, std::int64_t y) {
    const TPixel inicio = posicao_;
    // Moved before any early return, so the next line starts from here even when this one shows
    // nothing.
    posicao_ = {x, y};
    if (inicio.x == x && inicio.y == y) return;
    long double x0 = inicio.x + 0.5L, y0 = inicio.y + 0.5L;
    // Converted before subtracting, since the difference of two far-apart 64-bit coordinates could
    // overflow.
    const long double dx = static_cast<long double>(x) - inicio.x;
    const long double dy = static_cast<long double>(y) - inicio.y;
    const long double adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    // With width 2, a horizontal line at y = 5 covers rows 5 and 6, so its centre is 5.5 + 0.5 =
    // 6.
    if (larguraLinha_ % 2 == 0) (adx >= ady ? y0 : x0) += 0.5L;
    // Half a pixel along the longer axis, as a fraction of the segment; the divisor is not 0
    // because equal ends have returned. From (0, 0) to (4, 0) it is 0.125, so t runs from -0.125
    // to 0.875 and x from 0 to 4: pixels 0 to 3.
    const long double passo = 0.5L / std::max(adx, ady);
    long double t0 = -passo, t1 = 1 - passo;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double m = larguraLinha_;
    const long double q[4] = {x0 + m, largura_ + m - x0, y0 + m, altura_ + m - y0};
    for (int k = 0; k < 4; ++k) {
        // Parallel to this edge: the line is either wholly beyond it or not limited by it.
        if (p[k] == 0) {
            if (q[k] < 0) return;
            continue;
        }
        const long double r = q[k] / p[k];
        // A negative p means the line enters the band across this edge, so the start can only move
        // later; otherwise it leaves, and the end can only move earlier.
        if (p[k] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    if (t0 >= t1) return;
    // A path has a single stroke colour, so the old one is closed before corTraco_ is overwritten.
    if (!traco_.isEmpty() && corTraco_ != caneta_) FechaTraco();
    corTraco_ = caneta_;
    traco_ += QStringLiteral("M%1 %2L%3 %4 ")
                  .arg(Num(x0 + t0 * dx), Num(y0 + t0 * dy), Num(x0 + t1 * dx), Num(y0 + t1 * dy));
}

// Outline on the first and last column and row, inside in the brush colour.
void CanvasSvg::Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // two pixels outside the image nothing shows: cut there, outline and inside alike
    const std::int64_t xa = std::max<std::int64_t>(x1, -2), ya = std::max<std::int64_t>(y1, -2);
    // A far right edge puts its outline on column largura_ + 1, out of sight, and the inside still
    // fills the view up to its border.
    const std::int64_t xb = std::min<std::int64_t>(x2, std::int64_t{largura_} + 2);
    const std::int64_t yb = std::min<std::int64_t>(y2, std::int64_t{altura_} + 2);
    if (xa >= xb || ya >= yb) return;
    // the outline as a box of the pen colour, the inside over it: no corners to join
    Acrescenta({QStringLiteral("rect"),
                Atributos({{"x", Num(xa)},
                           {"y", Num(ya)},
                           {"width", Num(xb - xa)},
                           {"height", Num(yb - ya)},
                           {"fill", Hex(caneta_)}}),
                {}});
    Acrescenta({QStringLiteral("rect"),
                Atributos({{"x", Num(xa + 1)},
                           {"y", Num(ya + 1)},
                           {"width", Num(xb - xa - 2)},
                           {"height", Num(yb - ya - 2)},
                           {"fill", Hex(pincel_)}}),
                {}});
}

// Inscribed in the box's pixels, its outline one pixel wide along the edge.
void CanvasSvg::Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    // x2 and y2 are exclusive: with x2 = 0 the last column is -1, outside the image.
    if (x2 <= 0 || y2 <= 0 || x1 >= largura_ || y1 >= altura_) return;
    // The stroke is centred on the curve, so the radius is half a pixel short. A box from 0 to 10
    // gives centre 5 and radius 4.5, and the stroke reaches exactly 0 and 10.
    const long double rx = (static_cast<long double>(x2) - x1) / 2;
    const long double ry = (static_cast<long double>(y2) - y1) / 2;
    Elemento e{QStringLiteral("ellipse"),
               Atributos({{"cx", Num(x1 + rx)},
                          {"cy", Num(y1 + ry)},
                          {"rx", Num(std::max(rx - 0.5L, 0.0L))},
                          {"ry", Num(std::max(ry - 0.5L, 0.0L))},
                          {"fill", Hex(pincel_)},
                          {"stroke", Hex(caneta_)}}),
               {}};
    // outlines stay 1 pixel wide, whatever the lines
    if (larguraLinha_ != 1) e.atributos.append(QStringLiteral("stroke-width"), QStringLiteral("1"));
    Acrescenta(std::move(e));
}

// On its opaque box of the brush colour, the baseline where the raster puts it.
void CanvasSvg::TextOut(std::int64_t x, std::int64_t y, const std::string& texto) {
    if (!qGuiApp) throw std::logic_error("CanvasSvg::TextOut needs a QGuiApplication");
    const QString qtexto = QString::fromStdString(texto);
    const QFont fonte = FonteQt(fonte_);
    const TMedidaTexto m = MedeTexto(fonte, qtexto, &medida_);
    const QRect caixa = m.Caixa;
    // Saturating sums keep a far-off position from wrapping into view. QRect's right and bottom
    // are the last pixels inside, hence >= 0.
    const bool visivel = SomaSatura(x, caixa.left()) < largura_ &&
                         SomaSatura(y, caixa.top()) < altura_ &&
                         SomaSatura(x, caixa.right()) >= 0 && SomaSatura(y, caixa.bottom()) >= 0;
    if (visivel) {
        // Names the face and pixel size Qt actually matched, which may differ from those asked
        // for.
        const QFontInfo info(fonte);
        Acrescenta({QStringLiteral("rect"),
                    Atributos({{"x", Num(x + caixa.x())},
                               {"y", Num(y + caixa.y())},
                               {"width", Num(std::int64_t{caixa.width()})},
                               {"height", Num(std::int64_t{caixa.height()})},
                               {"fill", Hex(pincel_)}}),
                    {}});
        // SVG places text by its baseline, so the ascent is added to the top y. Plain sums are
        // enough here, as the visibility test has kept x and y near the view.
        Acrescenta({QStringLiteral("text"),
                    Atributos({{"x", Num(x)},
                               {"y", Num(y + m.Ascendente)},
                               {"font-family", info.family() + QStringLiteral(", sans-serif")},
                               {"font-size", QStringLiteral("%1px").arg(info.pixelSize())},
                               {"font-weight",
                                fonte_.Negrito ? QStringLiteral("bold") : QStringLiteral("normal")},
                               {"fill", Hex(fonte_.Cor)},
                               {"xml:space", QStringLiteral("preserve")}}),
                    qtexto});
    }
    // The position advances even when the text is out of view.
    posicao_ = {SomaSatura(x, m.Largura), y};
}

// Built afresh at each call without changing the canvas, so drawing can go on afterwards.
QByteArray CanvasSvg::Documento() const {
    QByteArray saida;
    QXmlStreamWriter xml(&saida);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(0);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    const QString w = QString::number(largura_), h = QString::number(altura_);
    xml.writeAttributes(Atributos({{"version", QStringLiteral("1.1")},
                                   {"width", w},
                                   {"height", h},
                                   {"viewBox", QStringLiteral("0 0 %1 %2").arg(w, h)},
                                   {"stroke-width", QStringLiteral("1")},
                                   {"shape-rendering", QStringLiteral("crispEdges")}}));
    const auto escreve = [&xml](const Elemento& e) {
        xml.writeStartElement(e.nome);
        xml.writeAttributes(e.atributos);
        // writeCharacters escapes markup, so the text may contain < or &.
        if (!e.texto.isEmpty()) xml.writeCharacters(e.texto);
        xml.writeEndElement();
    };
    // Goes first, or it would cover the drawing.
    escreve({QStringLiteral("rect"),
             Atributos({{"x", QStringLiteral("0")},
                        {"y", QStringLiteral("0")},
                        {"width", w},
                        {"height", h},
                        {"fill", QStringLiteral("#ffffff")}}),
             {}});
    for (const Elemento& e : elementos_) escreve(e);
    if (!traco_.isEmpty())
        escreve({QStringLiteral("path"),
                 Atributos({{"fill", QStringLiteral("none")},
                            {"stroke", Hex(corTraco_)},
                            {"d", traco_.trimmed()}}),
                 {}});
    xml.writeEndElement();
    xml.writeEndDocument();
    return saida;
}
