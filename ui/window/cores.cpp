// The colour panel: palette and grey ramp, the preview under the pointer and its commit.
#include <QPainter>
#include <QPixmap>

#include "document/documento_cena.h"
#include "ui/widgets/caixas.h"
#include "ui/widgets/controles.h"
#include "ui/widgets/paleta.h"
#include "ui/window/guarda.h"
#include "ui/window/principal.h"

void TPrincipal::PaintBox1Paint(QPainter& pintor) {
    Protege([&, this] {
        for (int i = 0; i < 128; ++i) {
            for (int j = 0; j < 32; ++j) {
                pintor.setPen(CorQt(TonalizaCor(Cena.Paleta, i, j)));
                pintor.drawPoint(j, i);
            }
        }
    });
}

void TPrincipal::PaintBox2Paint(QPainter& pintor) {
    Protege([&] {
        for (int i = 0; i < 128; ++i) {
            const int g = 128 + i;
            pintor.setPen(QColor(g, g, g));
            pintor.drawLine(0, i, 6, i);  // pixels 0 to 6: the end pixel is left out
        }
    });
}

namespace {

// The colour the box shows at (x, y), read back from its own pixels, in the preview swatch;
// outside the box, nothing.
void PreVisualiza(TForma* previa, TCaixaPintura* caixa, int x, int y) {
    if (!caixa->rect().contains(x, y)) return;
    const QImage pixel = caixa->grab(QRect(x, y, 1, 1)).toImage();
    previa->DefinePreenchimento(CorDe(pixel.pixelColor(0, 0)));
    previa->repaint();
}

}  // namespace

void TPrincipal::PaintBox1MouseMove(int x, int y) {
    Protege([=, this] { PreVisualiza(CorAux, PaintBox1, x, y); });
}

void TPrincipal::PaintBox2MouseMove(int x, int y) {
    Protege([=, this] { PreVisualiza(CorAux, PaintBox2, x, y); });
}

void TPrincipal::PretoMouseMove(int, int) {
    Protege([this] {
        CorAux->DefinePreenchimento(Preto->Preenchimento());
        CorAux->repaint();
    });
}

void TPrincipal::PaintBox1MouseUp(Qt::MouseButton botao, int, int) {
    Protege([=, this] {
        const TCor cor = CorAux->Preenchimento();
        if (botao == Qt::LeftButton) {
            FrenteShp->DefinePreenchimento(cor);
            Documento.DefineCorFrente(cor);
            FrenteShp->repaint();
        } else if (botao == Qt::RightButton) {
            FundoShp->DefinePreenchimento(cor);
            Documento.DefineCorFundo(cor);
            FundoShp->repaint();
        }
    });
    Documento.RegistraPasso(botao == Qt::RightButton ? TTipoPasso::CorFundo
                                                     : TTipoPasso::CorFrente);
}
