#include "ui/view/copia_imagem.h"

#include <cmath>

QSize TamanhoNaVisao(const QImage& imagem) {
    if (imagem.devicePixelRatio() == 1) return imagem.size();
    return imagem.deviceIndependentSize().toSize();
}

QRegion RegiaoNaVisao(const QRegion& alterada, qreal razao, QPoint canto) {
    if (razao == 1) return alterada.translated(canto);
    QRegion r;
    for (const QRect& a : alterada) {
        const QRectF f(a.left() / razao, a.top() / razao, a.width() / razao, a.height() / razao);
        r += QRect(
            QPoint(static_cast<int>(std::floor(f.left())), static_cast<int>(std::floor(f.top()))),
            QPoint(static_cast<int>(std::ceil(f.right())) - 1,
                   static_cast<int>(std::ceil(f.bottom())) - 1));
    }
    return r.translated(canto);
}

bool CopiaDireta(QPainter& pintor, const QImage& imagem, QPoint canto, const QRegion& regiao) {
    const qreal razao = imagem.devicePixelRatio();
    const int k = static_cast<int>(std::lround(razao));
    if (k < 1 || razao != k) return false;
    const QRect coberta(canto, TamanhoNaVisao(imagem));
    // Clipped to one rectangle at a time the paint engine copies rows straight across; under
    // the region of several it would blend them pixel by pixel through the clip's spans.
    const bool variasPartes = regiao.rectCount() > 1;
    if (k == 1) {
        for (const QRect& r : regiao) {
            const QRect parte = r & coberta;
            if (parte.isEmpty()) continue;
            if (variasPartes) pintor.setClipRect(parte);
            pintor.drawImage(parte.topLeft(), imagem, parte.translated(-canto));
        }
        if (variasPartes) pintor.setClipping(false);
        return true;
    }
    // In device pixels: under the screen's own scale the engine would resample the image,
    // even at one image pixel a device pixel.
    pintor.save();
    pintor.scale(1.0 / k, 1.0 / k);
    for (const QRect& r : regiao) {
        const QRect parte = r & coberta;
        if (parte.isEmpty()) continue;
        const QRect alvo(parte.topLeft() * k, parte.size() * k);
        if (variasPartes) pintor.setClipRect(alvo);
        pintor.drawImage(QRectF(alvo), imagem, QRectF(alvo.translated(-canto * k)));
    }
    pintor.restore();
    return true;
}
