// Picking a control point in the view, showing it and applying typed coordinates.
#include <QLabel>
#include <QLineEdit>

#include "document/documento_cena.h"
#include "geometry/texto_numero.h"
#include "render/tela.h"
#include "ui/view/passos_cena.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/controles.h"
#include "ui/window/principal.h"

namespace {

// Strictly less than 5 pixels of the design apart (5k image pixels when zoomed), without
// overflow for far-off markers.
bool Perto(std::int64_t marcador, std::int64_t mouse, double k) {
    if (k == 1) return marcador > mouse - 5 && marcador < mouse + 5;
    const long double d = static_cast<long double>(marcador) - static_cast<long double>(mouse);
    return (d < 0 ? -d : d) < 5.0L * k;
}

}  // namespace

void TPrincipal::VisaoMouseDown(Qt::MouseButton, int x, int y) {
    Executa([=, this] {
        Documento.LimpaSelecao();
        // a later row wins; within a row the first column hit
        int selI = -1, selJ = -1;
        const TTamanho visao = TamanhoVisao();
        // the image pixel under the pointer: the view's pixels times the device pixel ratio
        const QPoint canto = Visao->Canto();
        const TPixel m = PixelDoPonteiro(x - canto.x(), y - canto.y(), visao);
        for (int i = 1; i <= 4; ++i) {
            for (int j = 1; j <= 4; ++j) {
                const TPonto& p = Cena.RedeProjetada(i, j);
                // a marker too far away to have a pixel is not under the pointer
                const std::optional<TPixel> s = PontoTelaSeCabe(p.x, p.y, visao);
                if (s && Perto(s->x, m.x, visao.Escala) && Perto(s->y, m.y, visao.Escala)) {
                    selI = i;
                    selJ = j;
                    break;
                }
            }
        }
        if (selI >= 0) Seleciona(selI, selJ);
    });
}

// What a press on the marker of (i, j) does; the keyboard selects through it too.
void TPrincipal::Seleciona(int i, int j) {
    Documento.Seleciona(i, j);
    // any button shows the point it selects, so "Setar" writes where the label says
    MostraSelecionado();
    DesenhaControle();
}

void TPrincipal::VisaoClick() {
    Executa([this] {
        if (Cena.Selecionado) MostraSelecionado();
    });
}

void TPrincipal::MostraSelecionado() {
    const TPonto& p = Cena.RedeControle(Cena.SelI, Cena.SelJ);
    PtControleX->setText(QString::fromStdString(TextoNumero(p.x)));
    PtControleY->setText(QString::fromStdString(TextoNumero(p.y)));
    PtControleZ->setText(QString::fromStdString(TextoNumero(p.z)));
    for (QLineEdit* e : {PtControleX, PtControleY, PtControleZ}) e->setCursorPosition(0);
    SelCoord->setText(QStringLiteral("[%1,%2]").arg(Cena.SelI).arg(Cena.SelJ));
    // "Ponto[i,j]" whole within its panel, at the designed places where it fits
    AutoDimensionaAoLado(CamPanel->findChild<QLabel*>(QStringLiteral("SelLabel")), SelCoord, 8, 48);
}

void TPrincipal::SpBtSelClick() {
    Executa([this] {
        if (!Cena.Selecionado) return;
        // the point is taken whole or not at all
        const double x = ConverteNumero(PtControleX->text().toStdString());
        const double y = ConverteNumero(PtControleY->text().toStdString());
        const double z = ConverteNumero(PtControleZ->text().toStdString());
        Documento.DefinePonto(Cena.SelI, Cena.SelJ, {x, y, z});
        Passos->RedesenhaComoSetar();
    });
    // a stored point is a step even when the redraw failed: undo is the way back
    if (Cena.Selecionado) Documento.RegistraPasso(TTipoPasso::Setar, Cena.SelI, Cena.SelJ);
}
