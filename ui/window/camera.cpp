// The camera track bars, the "Camera" command and the menu commands.
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QSlider>

#include "document/documento_cena.h"
#include "ui/camera/camera_ao_vivo.h"
#include "ui/outside/doca_externa.h"
#include "ui/view/passos_cena.h"
#include "ui/window/arquivos.h"
#include "ui/window/guarda.h"
#include "ui/window/principal.h"

// eixo counts from 1 while StatusPanels counts from 0: axis 2 at value 40 writes "Y: 40" in panel
// 1. The document takes the new value before AoVivo is told, so whatever that schedules finds the
// camera already moved.
void TPrincipal::TrackBarChange(QSlider* barra, int eixo, const char* prefixo) {
    Protege([=, this] {
        const int p = barra->value();
        Documento.DefineCamera(eixo, static_cast<double>(p));
        StatusPanels[eixo - 1]->setText(QLatin1String(prefixo) + QString::number(p));
        AoVivo->Agenda();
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
    Executa([this] { Passos->RedesenhaCamera(); });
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

// Ignoring the event keeps the window open and makes close() return false, so Sair1Click does not
// quit. Doca->Guarda waits until the close is settled, and a cancelled one leaves it uncalled.
void TPrincipal::closeEvent(QCloseEvent* evento) {
    if (!Arquivos->PodeDescartar()) {
        evento->ignore();
        return;
    }
    Doca->Guarda();
    evento->accept();
}
