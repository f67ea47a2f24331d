// The camera put where the user wants it: typed into the "WC" sheet's boxes (Enter), or one
// of the positions of "Exibir" > "Câmera". Either sets the bars and runs "Camera".
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSlider>
#include <QToolButton>

#include "document/arquivo_cena.h"
#include "geometry/erros.h"
#include "ui/inspetor/inspetor.h"
#include "ui/window/guarda.h"
#include "ui/window/principal.h"

namespace {

// Each a position the pipeline can use: a camera straight above or below the view point
// cannot be computed, so "Cima" and "Baixo" lean 10 units towards +z.
struct TPredefinida {
    const char* nome;
    const char* legenda;
    std::array<int, 3> camera;
};
const TPredefinida Predefinidas[] = {
    {"CameraPadrao1", QT_TRANSLATE_NOOP("TPrincipal", "Padrão"), {1500, 1500, 1500}},
    {"CameraFrente1", QT_TRANSLATE_NOOP("TPrincipal", "Frente"), {0, 0, 2500}},
    {"CameraLado1", QT_TRANSLATE_NOOP("TPrincipal", "Lado"), {2500, 0, 0}},
    {"CameraCima1", QT_TRANSLATE_NOOP("TPrincipal", "Cima"), {0, 2500, 10}},
    {"CameraBaixo1", QT_TRANSLATE_NOOP("TPrincipal", "Baixo"), {0, -1000, 10}},
};

// The box's text as a camera coordinate; throws EErro naming the box and the range.
int CoordenadaDigitada(const QLineEdit* caixa, char eixo) {
    const QString texto = caixa->text().trimmed();
    const QString nome = QStringLiteral("Camera %1").arg(QLatin1Char(eixo));
    const QString faixa = QStringLiteral("%1 to %2").arg(CameraMinima).arg(CameraMaxima);
    if (texto.isEmpty())
        throw EErro((nome + QStringLiteral(": the box is empty; type an integer from ") + faixa)
                        .toStdString());
    static const QRegularExpression inteiro(QStringLiteral("^[+-]?[0-9]+$"));
    if (!inteiro.match(texto).hasMatch())
        throw EErro(
            (nome + QStringLiteral(": '%1' is not an integer from ").arg(caixa->text()) + faixa)
                .toStdString());
    bool ok = false;
    const long long valor = texto.toLongLong(&ok);
    if (!ok || valor < CameraMinima || valor > CameraMaxima)
        throw EErro(
            (nome + QStringLiteral(": %1 is outside the range ").arg(texto) + faixa).toStdString());
    return static_cast<int>(valor);
}

}  // namespace

void TPrincipal::MontaCameraDigitada() {
    for (QLineEdit* caixa : {Inspetor->CamX, Inspetor->CamY, Inspetor->CamZ})
        connect(caixa, &QLineEdit::returnPressed, this, [this] { CameraDigitada(); });
    // the view point is always the origin
    for (QLineEdit* caixa : {Inspetor->PontoX, Inspetor->PontoY, Inspetor->PontoZ})
        caixa->setReadOnly(true);
}

void TPrincipal::MontaCameraPredefinida(QMenu* exibir) {
    CameraPredefinida1 = exibir->addMenu(QString());
    CameraPredefinida1->setObjectName(QStringLiteral("CameraPredefinida1"));
    for (int k = 0; k < static_cast<int>(std::size(Predefinidas)); ++k) {
        QAction* a = CameraPredefinida1->addAction(QString());
        a->setObjectName(QLatin1String(Predefinidas[k].nome));
        connect(a, &QAction::triggered, this, [this, k] { CameraPredefinida(k); });
    }
}

void TPrincipal::RetraduzCameraPredefinida() {
    CameraPredefinida1->setTitle(tr("Câmera"));
    const QList<QAction*> itens = CameraPredefinida1->actions();
    for (int k = 0; k < itens.size(); ++k) {
        const std::array<int, 3>& c = Predefinidas[k].camera;
        itens[k]->setText(tr(Predefinidas[k].legenda) +
                          QStringLiteral(" (%1, %2, %3)").arg(c[0]).arg(c[1]).arg(c[2]));
    }
}

std::array<int, 3> TPrincipal::CameraPredefinidaPosicao(int indice) {
    return Predefinidas[indice].camera;
}

void TPrincipal::CameraDigitada() {
    bool lida = false;
    std::array<int, 3> c{};
    Protege([&] {
        // all three are read before anything moves
        c = {CoordenadaDigitada(Inspetor->CamX, 'X'), CoordenadaDigitada(Inspetor->CamY, 'Y'),
             CoordenadaDigitada(Inspetor->CamZ, 'Z')};
        lida = true;
    });
    if (lida) PoeCamera(c);
}

void TPrincipal::CameraPredefinida(int indice) {
    PoeCamera(Predefinidas[indice].camera);
}

void TPrincipal::PoeCamera(const std::array<int, 3>& camera) {
    TrackBarX->setValue(camera[0]);
    TrackBarY->setValue(camera[1]);
    TrackBarZ->setValue(camera[2]);
    // a bar already there raises no change: the camera follows the bars all the same
    TrackBarXChange();
    TrackBarYChange();
    TrackBarZChange();
    SpeedButton1->click();
}
