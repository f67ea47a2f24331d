// The camera track bars, the "Camera" command and the menu commands.
#include <QApplication>
#include <QLabel>
#include <QSlider>

#include "ui/guarda.h"
#include "ui/principal.h"

// The axis counts from 1, as PosCamera does, while StatusPanels counts from 0. With TrackBarY at
// 1500, eixo is 2: PosCamera[2] becomes 1500.0 and StatusPanels[1] shows "Y: 1500".
void TPrincipal::TrackBarChange(QSlider* barra, int eixo, const char* prefixo) {
    Protege([=, this] {
        const int p = barra->value();
        Cena.PosCamera[eixo] = static_cast<double>(p);
        StatusPanels[eixo - 1]->setText(QLatin1String(prefixo) + QString::number(p));
        // Comes after the new coordinate is stored in the scene, so a redraw that follows can use
        // it.
        AgendaCameraAoVivo();
    });
}

void TPrincipal::TrackBarXChange() {
    TrackBarChange(TrackBarX, 1, "X: ");
}
void TPrincipal::TrackBarYChange() {
    TrackBarChange(TrackBarY, 2, "Y: ");
}
void TPrincipal::TrackBarZChange() {
    TrackBarChange(TrackBarZ, 3, "Z: ");
}

void TPrincipal::SpeedButton1Click() {
    Executa([this] { RedesenhaCamera(); });
}

// The view point returns to the origin before the matrices are computed, and all drawing comes
// after both. In either branch ProjetaControle runs before DesenhaControle. A camera at height 0
// takes the second branch, with the floor drawn last.
void TPrincipal::RedesenhaCamera() {
    Cena.PontoVisao[1] = 0;
    Cena.PontoVisao[2] = 0;
    Cena.PontoVisao[3] = 0;
    CalculaPerspectiva(Cena.PosCamera, Cena.PontoVisao);
    LimpaVisao();
    Eixos();
    // painter's order: the floor lies under the surface only when seen from above
    if (Cena.PosCamera[2] > 0) {
        DesenharSuperficie();
        SuperBezier();
        ProjetaControle();
        DesenhaControle();
    } else {
        SuperBezier();
        ProjetaControle();
        DesenhaControle();
        DesenharSuperficie();
    }
}

void TPrincipal::Camera1Click() {
    Protege([this] {
        // The new state is the opposite of the present check mark, and both the panel and the mark
        // are set from it, so they agree.
        const bool mostrar = !Camera1->isChecked();
        Panel2->setVisible(mostrar);
        Camera1->setChecked(mostrar);
    });
}

void TPrincipal::Sair1Click() {
    Protege([this] {
        close();
        QApplication::quit();
    });
}
