/*
 * Keeps three edit boxes in step with one control point, driven by the document's signals. A
 * selection change records the point's indices, a change of the net sends its coordinates through
 * Mostra, and a new scene zeroes the indices so that nothing more is written. Arrastando switches
 * on the time limit that holds while a drag lasts.
 */
#include "ui/edit/caixas_ponto.h"

#include <QLineEdit>
#include <cstring>

#include "document/documento_cena.h"
#include "geometry/erros.h"
#include "geometry/texto_numero.h"

namespace {

// The box's text is the number's, or a way of writing it: nothing to write.
bool Le(const QLineEdit* caixa, double valor) {
    try {
        const double lido = ConverteNumero(caixa->text().toStdString());
        // Compares bits, not values: 0 and -0 count as different, so the box is rewritten when
        // only the sign of zero changes.
        return std::memcmp(&lido, &valor, sizeof valor) == 0;
    } catch (const EErro&) {
        return false;
    }
}

}  // namespace

TCaixasPonto::TCaixasPonto(TDocumentoCena& documento, std::array<QLineEdit*, 3> caixas,
                           QObject* pai)
    : QObject(pai), documento_(documento), caixas_(caixas) {
    connect(&documento_, &TDocumentoCena::SelecaoMudou, this, [this] {
        const TCena& cena = documento_.Cena();
        if (!cena.Selecionado) return;
        i_ = cena.SelI;
        j_ = cena.SelJ;
    });
    connect(&documento_, &TDocumentoCena::CenaPosta, this, [this] { i_ = j_ = 0; });
    // the whole value in the tooltip, whatever part of it the box shows
    for (QLineEdit* caixa : caixas_)
        connect(caixa, &QLineEdit::textChanged, caixa, &QWidget::setToolTip);
    connect(&documento_, &TDocumentoCena::RedeMudou, this, [this] {
        if (!arrastando_ || !escritas_.isValid() || escritas_.elapsed() >= 33) Mostra();
    });
}

void TCaixasPonto::Arrastando(bool ativo) {
    arrastando_ = ativo;
    // With the timer invalid, the first change of a drag is written at once. The end writes too,
    // since the last moves may have fallen inside the 33 ms.
    if (ativo)
        escritas_.invalidate();
    else
        Mostra();
}

void TCaixasPonto::Mostra() {
    if (i_ < 1 || i_ > 4 || j_ < 1 || j_ > 4) return;
    if (arrastando_) escritas_.start();
    const TPonto& p = documento_.Cena().RedeControle(i_, j_);
    const double valores[] = {p.x, p.y, p.z};
    for (std::size_t k = 0; k < caixas_.size(); ++k) {
        const QString texto = QString::fromStdString(TextoNumero(valores[k]));
        // Parsing is tried only when the texts differ. Text that is no number makes Le false and
        // is replaced.
        if (caixas_[k]->text() != texto && !Le(caixas_[k], valores[k])) {
            caixas_[k]->setText(texto);
            caixas_[k]->setCursorPosition(0);  // a number is read from its start
        }
    }
}
