/*
 * Turns typed coordinates and menu presets into one signal, PoeCamera, which carries a whole
 * camera position. Enter in any of the three camera boxes reads them all, and a bad one stops the
 * reading and has the boxes rewritten. A preset skips the parsing, since its position comes
 * straight from a constant table. MontaPredefinidas must run before Retraduz and Letras, which
 * both use the submenu it creates.
 */
#include "ui/camera/camera_digitada.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>

#include "document/arquivo_cena.h"
#include "geometry/erros.h"
#include "ui/access/aceleradores.h"
#include "ui/inspetor/inspetor.h"
#include "ui/window/guarda.h"

namespace {

// Each a position the pipeline can use: a camera straight above or below the view point
// cannot be computed, so "Cima" and "Baixo" lean 10 units towards +z.
struct TPredefinida {
    const char* nome;
    const char* legenda;
    std::array<int, 3> camera;
};
// The row number is the preset's identity: the menu's actions are added in this order, Retraduz
// pairs them by position, and Letras names them one by one from c[0] to c[4]. Moving, adding or
// removing a row means changing Letras too.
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
    // Only a sign and decimal digits pass, so "12.5" and "1e3" get the message about integers, not
    // the one about the range.
    static const QRegularExpression inteiro(QStringLiteral("^[+-]?[0-9]+$"));
    if (!inteiro.match(texto).hasMatch())
        throw EErro(
            (nome + QStringLiteral(": '%1' is not an integer from ").arg(caixa->text()) + faixa)
                .toStdString());
    bool ok = false;
    const long long valor = texto.toLongLong(&ok);
    // A string of digits too long for 64 bits passes the pattern but clears ok, and is reported as
    // outside the range like any other number too large. The narrowing to int comes only after
    // this check.
    if (!ok || valor < CameraMinima || valor > CameraMaxima)
        throw EErro(
            (nome + QStringLiteral(": %1 is outside the range ").arg(texto) + faixa).toStdString());
    return static_cast<int>(valor);
}

}  // namespace

TCameraDigitada::TCameraDigitada(TInspetor& inspetor, QObject* pai)
    : QObject(pai), inspetor_(inspetor) {
    for (QLineEdit* caixa : {inspetor_.CamX, inspetor_.CamY, inspetor_.CamZ})
        connect(caixa, &QLineEdit::returnPressed, this, [this] { CameraDigitada(); });
    // the view point is always the origin
    for (QLineEdit* caixa : {inspetor_.PontoX, inspetor_.PontoY, inspetor_.PontoZ})
        caixa->setReadOnly(true);
}

void TCameraDigitada::MontaPredefinidas(QMenu* exibir) {
    // The submenu and its items start without text; Retraduz fills them in, and can do so again
    // when the language changes.
    CameraPredefinida1 = exibir->addMenu(QString());
    CameraPredefinida1->setObjectName(QStringLiteral("CameraPredefinida1"));
    for (int k = 0; k < static_cast<int>(std::size(Predefinidas)); ++k) {
        QAction* a = CameraPredefinida1->addAction(QString());
        a->setObjectName(QLatin1String(Predefinidas[k].nome));
        // k is captured by value, so each action keeps its own row after the loop ends.
        connect(a, &QAction::triggered, this, [this, k] { CameraPredefinida(k); });
    }
}

void TCameraDigitada::Retraduz() {
    // under the window's name, where its captions are translated
    CameraPredefinida1->setTitle(QCoreApplication::translate("TPrincipal", "Câmera"));
    const QList<QAction*> itens = CameraPredefinida1->actions();
    for (int k = 0; k < itens.size(); ++k) {
        const std::array<int, 3>& c = Predefinidas[k].camera;
        // The numbers come from the row that is emitted on a click, so caption and effect agree:
        // "Cima" reads "Cima (0, 2500, 10)" before translation.
        itens[k]->setText(QCoreApplication::translate("TPrincipal", Predefinidas[k].legenda) +
                          QStringLiteral(" (%1, %2, %3)").arg(c[0]).arg(c[1]).arg(c[2]));
    }
}

std::vector<std::pair<QAction*, char>> TCameraDigitada::Letras() const {
    const QList<QAction*> c = CameraPredefinida1->actions();
    return {{CameraPredefinida1->menuAction(),
             Letra(QCoreApplication::translate("TPrincipal", "m", "letra: Câmera"))},
            {c[0], Letra(QCoreApplication::translate("TPrincipal", "P", "letra: Padrão"))},
            {c[1], Letra(QCoreApplication::translate("TPrincipal", "F", "letra: Frente"))},
            {c[2], Letra(QCoreApplication::translate("TPrincipal", "L", "letra: Lado"))},
            {c[3], Letra(QCoreApplication::translate("TPrincipal", "C", "letra: Cima"))},
            {c[4], Letra(QCoreApplication::translate("TPrincipal", "B", "letra: Baixo"))}};
}

// indice is a row of Predefinidas, so it must lie from 0 to 4.
std::array<int, 3> TCameraDigitada::Posicao(int indice) {
    return Predefinidas[indice].camera;
}

void TCameraDigitada::CameraDigitada() {
    // Set as the last step inside the lambda, so it stays false if any box throws. With X and Y
    // good and Z empty, no signal goes out and all three boxes are rewritten, the good ones
    // included.
    bool lida = false;
    std::array<int, 3> c{};
    Protege([&] {
        // all three are read before anything moves
        c = {CoordenadaDigitada(inspetor_.CamX, 'X'), CoordenadaDigitada(inspetor_.CamY, 'Y'),
             CoordenadaDigitada(inspetor_.CamZ, 'Z')};
        lida = true;
    });
    if (lida) {
        emit PoeCamera(c);
        return;
    }
    // refused: the boxes show the camera that stays, not the text it refused
    for (QLineEdit* caixa : {inspetor_.CamX, inspetor_.CamY, inspetor_.CamZ})
        inspetor_.Reescreve(caixa);
}

void TCameraDigitada::CameraPredefinida(int indice) {
    emit PoeCamera(Predefinidas[indice].camera);
}
