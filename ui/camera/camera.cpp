// The camera track bars, the "Camera" command and the menu commands.
#include <QApplication>
#include <QLabel>
#include <QSlider>

#include "render/canvas/canvas_gravado.h"
#include "render/scene/desenho_cena.h"
#include "ui/inspetor/inspetor.h"
#include "ui/window/guarda.h"
#include "ui/window/principal.h"

void TPrincipal::TrackBarChange(QSlider* barra, int eixo, const char* prefixo) {
    Protege([=, this] {
        const int p = barra->value();
        Cena.PosCamera[eixo] = static_cast<double>(p);
        StatusPanels[eixo - 1]->setText(QLatin1String(prefixo) + QString::number(p));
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

void TPrincipal::RedesenhaCamera() {
    // the window's own pipeline step: inspector, point sheet and outside view follow it
    DesenhaCamera(Cena, *desenho_, TamanhoVisao(), [this](TVetor camera, TVetor ponto) {
        CalculaPerspectiva(camera, ponto);
        sequencia_ = TSequencia::Camera;
    });
}

void TPrincipal::Camera1Click() {
    Protege([this] {
        const bool mostrar = !Camera1->isChecked();
        Panel2->setVisible(mostrar);
        Camera1->setChecked(mostrar);
    });
}

void TPrincipal::Sair1Click() {
    Protege([this] {
        // closing may ask to save a scene file first, and be cancelled there
        if (close()) QApplication::quit();
    });
}
