#include "render/canvas/canvas_raster.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "render/canvas/fonte_qt.h"
#include "render/canvas/inteiro.h"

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

Largo Abs(Largo v) {
    return v < 0 ? -v : v;
}

bool MesmaFonte(const TFonte& a, const TFonte& b) {
    return a.Nome == b.Nome && a.Altura == b.Altura && a.Negrito == b.Negrito;
}

// The image's pixels as one array: pixel (x, y) at y * passo + x.
struct Pixels {
    QRgb* base;
    std::ptrdiff_t passo;
    explicit Pixels(QImage& img)
        : base(reinterpret_cast<QRgb*>(img.bits())),
          passo(static_cast<std::ptrdiff_t>(img.bytesPerLine() / 4)) {}
    QRgb* Linha(std::int64_t y) const { return base + static_cast<std::ptrdiff_t>(y) * passo; }
};

// n pixels of one row set to one colour; a grey one (white, black) is a byte pattern, which
// the C library stores faster than a loop of pixels.
void PreencheLinha(QRgb* p, std::size_t n, QRgb cor) {
    const unsigned char byte = static_cast<unsigned char>(cor);
    if (cor == 0x01010101u * byte)
        std::memset(p, byte, n * sizeof(QRgb));
    else
        std::fill_n(p, n, cor);
}

// n pixels of one line from index i, the minor step taken when the remainder passes dM.
template <class U>
void Percorre(QRgb* base, std::ptrdiff_t i, std::ptrdiff_t passoMaior, std::ptrdiff_t passoMenor,
              std::int64_t n, U resto, U dm, U dM, QRgb cor) {
    for (; n > 0; --n) {
        base[i] = cor;
        i += passoMaior;
        resto += dm;
        if (resto >= dM) {
            resto -= dM;
            i += passoMenor;
        }
    }
}

// Beyond this, a box's offsets are no longer exact in long double arithmetic, and the
// ellipse is not a function of the box's size alone.
constexpr std::int64_t LimiteMascara = std::int64_t{1} << 40;
constexpr std::int64_t AreaMaximaMascara = 1 << 16;

}  // namespace

std::vector<QRect> CanvasRaster::Caixas(Caixa Faixa::*qual) const {
    std::vector<QRect> r;
    for (const Faixa& f : faixas_) {
        const Caixa& c = f.*qual;
        if (c.Vazia()) continue;
        if (!r.empty() && r.back().left() == c.x0 && r.back().right() == c.x1 &&
            r.back().bottom() + 1 == c.y0)
            r.back().setBottom(c.y1);
        else
            r.emplace_back(QPoint(c.x0, c.y0), QPoint(c.x1, c.y1));
    }
    return r;
}

std::int64_t CanvasRaster::AreaSuja() const {
    std::int64_t area = 0;
    for (const Faixa& f : faixas_)
        if (!f.suja.Vazia())
            area += std::int64_t{f.suja.x1 - f.suja.x0 + 1} * (f.suja.y1 - f.suja.y0 + 1);
    return area;
}

void CanvasRaster::Esquece(Caixa Faixa::*qual) {
    for (Faixa& f : faixas_) f.*qual = Caixa();
}

CanvasRaster::CanvasRaster(int largura, int altura, double razao)
    : imagem_(std::max(largura, 0), std::max(altura, 0), QImage::Format_RGB32),
      faixas_(static_cast<std::size_t>((imagem_.height() + AlturaFaixa - 1) / AlturaFaixa)) {
    imagem_.fill(qRgb(255, 255, 255));
    if (razao > 0 && razao != 1) imagem_.setDevicePixelRatio(razao);
}

void CanvasRaster::DefineRepintura(std::function<void()> repinta) {
    if (repinta)
        repinta_ = [r = std::move(repinta)](const QRegion&) { r(); };
    else
        repinta_ = {};
}

QRegion CanvasRaster::TomaAlterada() {
    // one box per band, top to bottom and apart: already in the region's own banded form
    const std::vector<QRect> caixas = Caixas(&Faixa::alterada);
    Esquece(&Faixa::alterada);
    QRegion r;
    if (!caixas.empty()) r.setRects(caixas.data(), static_cast<int>(caixas.size()));
    return r;
}

void CanvasRaster::MarcaAlterada(int x0, int y0, int x1, int y1) {
    const int b0 = y0 / AlturaFaixa, b1 = y1 / AlturaFaixa;
    if (b0 == b1) {
        Faixa& f = faixas_[static_cast<std::size_t>(b0)];
        f.alterada.Junta(x0, y0, x1, y1);
        f.suja.Junta(x0, y0, x1, y1);
        return;
    }
    for (int b = b0; b <= b1; ++b) {
        Faixa& f = faixas_[static_cast<std::size_t>(b)];
        const int topo = std::max(y0, b * AlturaFaixa);
        const int base = std::min(y1, b * AlturaFaixa + AlturaFaixa - 1);
        f.alterada.Junta(x0, topo, x1, base);
        f.suja.Junta(x0, topo, x1, base);
    }
}

void CanvasRaster::MoveTo(std::int64_t x, std::int64_t y) {
    posicao_ = {x, y};
}

// A wide line is the 1-pixel line repeated side by side across its minor axis, so that each
// of its columns (or rows) is exactly larguraLinha_ pixels thick and the end rule still holds.
void CanvasRaster::LineTo(std::int64_t x, std::int64_t y) {
    const TPixel inicio = posicao_;
    posicao_ = {x, y};
    if (larguraLinha_ == 1) {
        TracaLinha(inicio.x, inicio.y, x, y);
        return;
    }
    const Largo dx = Largo{x} - inicio.x, dy = Largo{y} - inicio.y;
    const bool xMaior = Abs(dx) >= Abs(dy);
    for (int d = -(larguraLinha_ - 1) / 2; d <= larguraLinha_ / 2; ++d) {
        if (xMaior)
            TracaLinha(inicio.x, SomaSatura(inicio.y, d), x, SomaSatura(y, d));
        else
            TracaLinha(SomaSatura(inicio.x, d), inicio.y, SomaSatura(x, d), y);
    }
}

// Bresenham without the end pixel, in closed form: pixel i (0 <= i < n) lies at
// major = a0 + sa·i, minor = b0 + sb·floor((i·dm + dM/2) / dM). Only the steps whose
// pixel falls inside the image are walked, so the cost is bounded by the image's size.
void CanvasRaster::TracaLinha(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    if (TracaLinhaInterna(x0, y0, x1, y1)) return;
    const Largo dx = Largo{x1} - x0, dy = Largo{y1} - y0;
    if (dx == 0 && dy == 0) return;
    const bool xMaior = Abs(dx) >= Abs(dy);
    const Largo a0 = xMaior ? x0 : y0, b0 = xMaior ? y0 : x0;
    const Largo sa = (xMaior ? dx : dy) < 0 ? -1 : 1, sb = (xMaior ? dy : dx) < 0 ? -1 : 1;
    const LargoSemSinal dM = static_cast<LargoSemSinal>(Abs(xMaior ? dx : dy));
    const LargoSemSinal dm = static_cast<LargoSemSinal>(Abs(xMaior ? dy : dx));
    const Largo limA = xMaior ? imagem_.width() : imagem_.height();
    const Largo limB = xMaior ? imagem_.height() : imagem_.width();
    const LargoSemSinal meio = dM / 2;

    // Steps whose major coordinate is inside.
    Largo lo = sa > 0 ? -a0 : a0 - (limA - 1);
    Largo hi = sa > 0 ? limA - 1 - a0 : a0;
    lo = std::max<Largo>(lo, 0);
    hi = std::min<Largo>(hi, static_cast<Largo>(dM) - 1);
    if (lo > hi) return;

    // Minor offsets that are inside, and the steps that reach them.
    Largo offLo = sb > 0 ? -b0 : b0 - (limB - 1);
    Largo offHi = sb > 0 ? limB - 1 - b0 : b0;
    offLo = std::max<Largo>(offLo, 0);
    offHi = std::min<Largo>(offHi, static_cast<Largo>(dm));
    if (offLo > offHi) return;
    if (dm > 0) {
        const LargoSemSinal a = static_cast<LargoSemSinal>(offLo);
        const LargoSemSinal b = static_cast<LargoSemSinal>(offHi);
        if (a > 0) lo = std::max<Largo>(lo, static_cast<Largo>((a * dM - meio + dm - 1) / dm));
        hi = std::min<Largo>(hi, static_cast<Largo>(((b + 1) * dM - meio - 1) / dm));
        if (lo > hi) return;
    }

    // From here on every pixel walked is inside: plain indices into the image.
    const LargoSemSinal num = static_cast<LargoSemSinal>(lo) * dm + meio;
    const LargoSemSinal off = num / dM, resto = num % dM;
    const std::int64_t n = static_cast<std::int64_t>(hi - lo + 1);
    const auto aIni = static_cast<std::int64_t>(a0 + sa * lo);
    const auto bIni = static_cast<std::int64_t>(b0 + sb * static_cast<Largo>(off));
    const auto aFim = static_cast<std::int64_t>(a0 + sa * hi);
    const auto bFim = static_cast<std::int64_t>(
        b0 + sb * static_cast<Largo>((static_cast<LargoSemSinal>(hi) * dm + meio) / dM));
    const int xIni = static_cast<int>(xMaior ? aIni : bIni),
              yIni = static_cast<int>(xMaior ? bIni : aIni);
    const int xFim = static_cast<int>(xMaior ? aFim : bFim),
              yFim = static_cast<int>(xMaior ? bFim : aFim);
    MarcaAlterada(std::min(xIni, xFim), std::min(yIni, yFim), std::max(xIni, xFim),
                  std::max(yIni, yFim));

    const Pixels px(imagem_);
    const std::ptrdiff_t passoX = 1, passoY = px.passo;
    const std::ptrdiff_t passoMaior = static_cast<std::ptrdiff_t>(sa) * (xMaior ? passoX : passoY);
    const std::ptrdiff_t passoMenor = static_cast<std::ptrdiff_t>(sb) * (xMaior ? passoY : passoX);
    const std::ptrdiff_t inicio = static_cast<std::ptrdiff_t>(yIni) * px.passo + xIni;
    const QRgb cor = CorQt(caneta_);
    if (dM <= (LargoSemSinal{1} << 62))
        Percorre<std::uint64_t>(px.base, inicio, passoMaior, passoMenor, n,
                                static_cast<std::uint64_t>(resto), static_cast<std::uint64_t>(dm),
                                static_cast<std::uint64_t>(dM), cor);
    else
        Percorre<LargoSemSinal>(px.base, inicio, passoMaior, passoMenor, n, resto, dm, dM, cor);
}

// Both ends inside, so is every pixel between: no clipping, and the walk starts at step 0
// with the remainder dM/2.
bool CanvasRaster::TracaLinhaInterna(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                     std::int64_t y1) {
    const std::int64_t w = imagem_.width(), h = imagem_.height();
    if (!(x0 >= 0 && x0 < w && x1 >= 0 && x1 < w && y0 >= 0 && y0 < h && y1 >= 0 && y1 < h))
        return false;
    const std::int64_t dx = x1 - x0, dy = y1 - y0;
    if (dx == 0 && dy == 0) return true;
    const std::int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    const bool xMaior = ax >= ay;
    const std::uint64_t dM = static_cast<std::uint64_t>(xMaior ? ax : ay);
    const std::uint64_t dm = static_cast<std::uint64_t>(xMaior ? ay : ax);
    const std::int64_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    // A long slanted line is marked as the boxes of its pieces, not one big box; a line no
    // thicker than a band across its length, by its own box.
    if (dm <= AlturaFaixa) {
        // the last pixel, one step short of the end: its minor offset, floor(((dM - 1)·dm +
        // dM/2) / dM), is dm less one when dm passes dM/2
        const auto a = static_cast<std::int64_t>(dM) - 1;
        const auto b = static_cast<std::int64_t>(dm) - (dm > dM / 2 ? 1 : 0);
        const std::int64_t xb = x0 + sx * (xMaior ? a : b), yb = y0 + sy * (xMaior ? b : a);
        MarcaAlterada(static_cast<int>(std::min(x0, xb)), static_cast<int>(std::min(y0, yb)),
                      static_cast<int>(std::max(x0, xb)), static_cast<int>(std::max(y0, yb)));
    }
    const std::uint64_t pedaco = dm > AlturaFaixa ? AlturaFaixa : dM;
    for (std::uint64_t i = 0; dm > AlturaFaixa && i < dM; i += pedaco) {
        const std::uint64_t j = std::min(dM, i + pedaco) - 1;  // the piece's last step
        const auto off = [&](std::uint64_t k) {
            return static_cast<std::int64_t>((k * dm + dM / 2) / dM);
        };
        const auto passo = [&](std::uint64_t k, std::int64_t& x, std::int64_t& y) {
            const auto a = static_cast<std::int64_t>(k);
            x = xMaior ? x0 + sx * a : x0 + sx * off(k);
            y = xMaior ? y0 + sy * off(k) : y0 + sy * a;
        };
        std::int64_t xa, ya, xb, yb;
        passo(i, xa, ya);
        passo(j, xb, yb);
        MarcaAlterada(static_cast<int>(std::min(xa, xb)), static_cast<int>(std::min(ya, yb)),
                      static_cast<int>(std::max(xa, xb)), static_cast<int>(std::max(ya, yb)));
    }
    const Pixels px(imagem_);
    const std::ptrdiff_t passoMaior = xMaior ? sx : sy * px.passo;
    const std::ptrdiff_t passoMenor = xMaior ? sy * px.passo : sx;
    Percorre<std::uint64_t>(px.base, static_cast<std::ptrdiff_t>(y0) * px.passo + x0, passoMaior,
                            passoMenor, static_cast<std::int64_t>(dM), dM / 2, dm, dM,
                            CorQt(caneta_));
    return true;
}

// Clipped once, then filled a whole row at a time.
void CanvasRaster::Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const Largo ultimaColuna = Largo{x2} - 1, ultimaLinha = Largo{y2} - 1;
    const Largo c0 = std::max<Largo>(x1, 0),
                c1 = std::min<Largo>(ultimaColuna, imagem_.width() - 1);
    const Largo r0 = std::max<Largo>(y1, 0),
                r1 = std::min<Largo>(ultimaLinha, imagem_.height() - 1);
    if (c0 > c1 || r0 > r1) return;
    const int ci0 = static_cast<int>(c0), ci1 = static_cast<int>(c1);
    const int ri0 = static_cast<int>(r0), ri1 = static_cast<int>(r1);
    const QRgb caneta = CorQt(caneta_), pincel = CorQt(pincel_);
    const bool bordaEsquerda = x1 == c0, bordaDireita = ultimaColuna == c1;
    const bool bordaTopo = y1 == r0, bordaBase = ultimaLinha == r1;

    // The whole image, outline outside: the clear step. Outside what was drawn since the last
    // one the image already has that colour, so only the drawn part changes.
    if (!bordaEsquerda && !bordaDireita && !bordaTopo && !bordaBase && ci0 == 0 && ri0 == 0 &&
        ci1 == imagem_.width() - 1 && ri1 == imagem_.height() - 1) {
        if (pincel != fundo_) {
            MarcaAlterada(ci0, ri0, ci1, ri1);
            imagem_.fill(pincel);
        } else {
            const std::vector<QRect> sujas = Caixas(&Faixa::suja);
            for (Faixa& f : faixas_)
                if (!f.suja.Vazia()) f.alterada.Junta(f.suja.x0, f.suja.y0, f.suja.x1, f.suja.y1);
            // filling the whole image is quicker per pixel than row by row: worth it past half
            if (2 * AreaSuja() >= qint64(imagem_.width()) * imagem_.height()) {
                imagem_.fill(pincel);
            } else {
                const Pixels px(imagem_);
                for (const QRect& r : sujas)
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        PreencheLinha(px.Linha(y) + r.left(), static_cast<std::size_t>(r.width()),
                                      pincel);
            }
        }
        fundo_ = pincel;
        Esquece(&Faixa::suja);
        return;
    }
    MarcaAlterada(ci0, ri0, ci1, ri1);
    const Pixels px(imagem_);
    const std::size_t largura = static_cast<std::size_t>(ci1 - ci0 + 1);
    for (int r = ri0; r <= ri1; ++r) {
        QRgb* linha = px.Linha(r) + ci0;
        if ((bordaTopo && r == ri0) || (bordaBase && r == ri1)) {
            PreencheLinha(linha, largura, caneta);
            continue;
        }
        PreencheLinha(linha, largura, pincel);
        if (bordaEsquerda) linha[0] = caneta;
        if (bordaDireita) linha[largura - 1] = caneta;
    }
}

// The ellipse inscribed in the box's pixel area: a pixel is in when its centre is; those
// with a 4-neighbour out form the outline. A small box's shape depends on its size alone,
// so it is worked out once and kept while boxes of that size follow (the markers).
void CanvasRaster::Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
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
    if (c0 > c1 || r0 > r1) return;
    MarcaAlterada(static_cast<int>(c0), static_cast<int>(r0), static_cast<int>(c1),
                  static_cast<int>(r1));
    const QRgb caneta = CorQt(caneta_), pincel = CorQt(pincel_);
    const Pixels px(imagem_);

    const auto perto = [](std::int64_t v) { return v > -LimiteMascara && v < LimiteMascara; };
    const Largo largura = Largo{x2} - x1, altura = Largo{y2} - y1;
    if (!(perto(x1) && perto(x2) && perto(y1) && perto(y2) &&
          largura * altura <= AreaMaximaMascara)) {
        for (Largo r = r0; r <= r1; ++r)
            for (Largo c = c0; c <= c1; ++c) {
                if (!dentro(c, r)) continue;
                const bool borda = !dentro(c - 1, r) || !dentro(c + 1, r) || !dentro(c, r - 1) ||
                                   !dentro(c, r + 1);
                px.Linha(static_cast<std::int64_t>(r))[static_cast<std::ptrdiff_t>(c)] =
                    borda ? caneta : pincel;
            }
        return;
    }

    const auto w = static_cast<std::int64_t>(largura), h = static_cast<std::int64_t>(altura);
    if (mascara_.largura != w || mascara_.altura != h) {
        std::vector<unsigned char> in(static_cast<std::size_t>(w * h));
        for (std::int64_t r = 0; r < h; ++r)
            for (std::int64_t c = 0; c < w; ++c)
                in[static_cast<std::size_t>(r * w + c)] = dentro(Largo{x1} + c, Largo{y1} + r);
        // Outside the box nothing is in.
        const auto em = [&](std::int64_t c, std::int64_t r) {
            return c >= 0 && c < w && r >= 0 && r < h && in[static_cast<std::size_t>(r * w + c)];
        };
        mascara_.tipo.assign(in.size(), 0);
        for (std::int64_t r = 0; r < h; ++r)
            for (std::int64_t c = 0; c < w; ++c) {
                if (!em(c, r)) continue;
                const bool borda = !em(c - 1, r) || !em(c + 1, r) || !em(c, r - 1) || !em(c, r + 1);
                mascara_.tipo[static_cast<std::size_t>(r * w + c)] = borda ? 2 : 1;
            }
        mascara_.largura = w;
        mascara_.altura = h;
    }
    for (auto r = static_cast<std::int64_t>(r0); r <= static_cast<std::int64_t>(r1); ++r) {
        QRgb* linha = px.Linha(r);
        const std::int64_t inicio = (r - y1) * w - x1;
        for (auto c = static_cast<std::int64_t>(c0); c <= static_cast<std::int64_t>(c1); ++c) {
            const unsigned char tipo = mascara_.tipo[static_cast<std::size_t>(inicio + c)];
            if (tipo) linha[c] = tipo == 2 ? caneta : pincel;
        }
    }
}

void CanvasRaster::DefineFonte(const TFonte& fonte) {
    if (!MesmaFonte(fonte, fonte_)) feita_ = nullptr;
    fonte_ = fonte;
}

CanvasRaster::FonteFeita& CanvasRaster::FonteAtual() {
    if (feita_) return *feita_;
    ChaveFonte chave{fonte_.Nome, fonte_.Altura, fonte_.Negrito};
    auto achada = fontes_.find(chave);
    if (achada == fontes_.end()) {
        if (fontes_.size() >= 16) fontes_.clear();
        QFont qt = FonteQt(fonte_);
        QFontMetrics medidas(qt, &imagem_);
        achada = fontes_.emplace(std::move(chave), FonteFeita{std::move(qt), medidas, {}}).first;
    }
    feita_ = &achada->second;
    return *feita_;
}

// The box is the text's cell, widened where a glyph's ink overhangs it, so the letters
// always stand on the brush colour. The text is drawn once on a tile of the brush colour with
// a margin; when the margin stays clean the tile is exactly what drawing on the image gives.
const CanvasRaster::Letreiro& CanvasRaster::LetreiroDe(const std::string& texto) {
    FonteFeita& feita = FonteAtual();
    const QFont& fonte = feita.qt;
    const QFontMetrics& medidas = feita.medidas;
    auto& letreiros = feita.letreiros;
    ChaveLetreiro chave{texto, CorQt(pincel_), CorQt(fonte_.Cor)};
    auto achado = letreiros.find(chave);
    if (achado != letreiros.end()) return achado->second;
    if (letreiros.size() >= 64) letreiros.clear();

    const QString qtexto = QString::fromStdString(texto);
    Letreiro l;
    const TMedidaTexto medida = MedeTexto(fonte, qtexto, &imagem_);
    l.avanco = medida.Largura;
    l.caixa = medida.Caixa;
    const int margem = std::max(8, medidas.height());
    if (!l.caixa.isEmpty() && l.caixa.width() < 4096 && l.caixa.height() < 4096) {
        QImage prova(l.caixa.width() + 2 * margem, l.caixa.height() + 2 * margem, imagem_.format());
        prova.fill(chave.fundo);
        {
            QPainter pintor(&prova);
            pintor.setFont(fonte);
            pintor.setPen(QColor(chave.tinta));
            pintor.drawText(margem - l.caixa.left(), margem - l.caixa.top() + medidas.ascent(),
                            qtexto);
        }
        const QRect dentro(margem, margem, l.caixa.width(), l.caixa.height());
        bool limpa = true;
        for (int y = 0; y < prova.height() && limpa; ++y) {
            const auto* linha = reinterpret_cast<const QRgb*>(prova.constScanLine(y));
            for (int x = 0; x < prova.width(); ++x)
                if (!dentro.contains(x, y) && linha[x] != chave.fundo) {
                    limpa = false;
                    break;
                }
        }
        if (limpa) l.pixels = prova.copy(dentro);
    }
    return letreiros.emplace(std::move(chave), std::move(l)).first->second;
}

void CanvasRaster::EscreveDireto(const QString& texto, const Letreiro& l, int x, int y) {
    // the same pixels seen without the device pixel ratio, so the painter works in them
    QImage pixels(imagem_.bits(), imagem_.width(), imagem_.height(), imagem_.bytesPerLine(),
                  imagem_.format());
    QPainter pintor(&pixels);
    pintor.fillRect(l.caixa.translated(x, y), CorQColor(pincel_));
    const FonteFeita& feita = FonteAtual();
    pintor.setFont(feita.qt);
    pintor.setPen(CorQColor(fonte_.Cor));
    pintor.drawText(x, y + feita.medidas.ascent(), texto);
}

void CanvasRaster::TextOut(std::int64_t x, std::int64_t y, const std::string& texto) {
    if (!qGuiApp) throw std::logic_error("CanvasRaster::TextOut needs a QGuiApplication");
    const Letreiro& l = LetreiroDe(texto);
    const QRect& caixa = l.caixa;
    const bool visivel = Largo{x} + caixa.left() < imagem_.width() &&
                         Largo{y} + caixa.top() < imagem_.height() &&
                         Largo{x} + caixa.right() >= 0 && Largo{y} + caixa.bottom() >= 0;
    if (visivel) {
        // Inside the test above both coordinates fit an int.
        const int xi = static_cast<int>(x), yi = static_cast<int>(y);
        const QRect alvo = caixa.translated(xi, yi) & imagem_.rect();
        if (l.pixels.isNull()) {
            // the ink overhangs the box by an unknown amount: anything may have changed
            MarcaAlterada(0, 0, imagem_.width() - 1, imagem_.height() - 1);
            EscreveDireto(QString::fromStdString(texto), l, xi, yi);
        } else if (!alvo.isEmpty()) {
            MarcaAlterada(alvo.left(), alvo.top(), alvo.right(), alvo.bottom());
            const Pixels px(imagem_);
            const QPoint origem = alvo.topLeft() - caixa.translated(xi, yi).topLeft();
            const std::size_t bytes = static_cast<std::size_t>(alvo.width()) * sizeof(QRgb);
            for (int r = 0; r < alvo.height(); ++r)
                std::memcpy(px.Linha(alvo.top() + r) + alvo.left(),
                            reinterpret_cast<const QRgb*>(l.pixels.constScanLine(origem.y() + r)) +
                                origem.x(),
                            bytes);
        }
    }
    posicao_ = {SomaSatura(x, l.avanco), y};
}

void CanvasRaster::Repaint() {
    if (repinta_) {
        repinta_(TomaAlterada());
        return;
    }
    Esquece(&Faixa::alterada);
}
