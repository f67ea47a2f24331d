/*
 * Asks the user whether to save and which file to use, through two replaceable functions.
 * PerguntaSalvar and EscolheArquivo call whatever Pergunta and Escolhe hold, which is the real
 * dialog until a Define function puts another there. The suggested file name travels apart from
 * the arguments, in Sugerido, where both the real dialog and a replacement can read it. All this
 * state is static and shared by the whole program.
 */
#include "ui/window/dialogos.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "language/idioma.h"

namespace {

// Runs modally and returns once a button is chosen.
TResposta PerguntaReal(const QString& nomeArquivo) {
    QMessageBox caixa(
        QMessageBox::Warning, TituloTraduzido(),
        QCoreApplication::translate("Dialogos", "A cena \"%1\" tem alterações não salvas.")
            .arg(nomeArquivo),
        QMessageBox::NoButton, QApplication::activeWindow());
    caixa.setInformativeText(
        QCoreApplication::translate("Dialogos", "Deseja salvar as alterações?"));
    QPushButton* salvar =
        caixa.addButton(QCoreApplication::translate("Dialogos", "Salvar"), QMessageBox::AcceptRole);
    QPushButton* descartar = caixa.addButton(QCoreApplication::translate("Dialogos", "Não salvar"),
                                             QMessageBox::DestructiveRole);
    QPushButton* cancelar = caixa.addButton(QCoreApplication::translate("Dialogos", "Cancelar"),
                                            QMessageBox::RejectRole);
    // Enter saves, while Esc or closing the box cancels, so no stray key discards the changes.
    caixa.setDefaultButton(salvar);
    caixa.setEscapeButton(cancelar);
    caixa.exec();
    if (caixa.clickedButton() == salvar) return TResposta::Salvar;
    if (caixa.clickedButton() == descartar) return TResposta::Descartar;
    return TResposta::Cancelar;
}

// Carries the name past TEscolheArquivo, whose signature has no parameter for it.
QString& Sugerido() {
    static QString nome;
    return nome;
}

QString EscolheReal(TDialogo dialogo, const QString& pasta) {
    const QString cenas = QCoreApplication::translate("Dialogos", "Cenas do Mavo 3D (*.mavo3d)");
    QFileDialog d(QApplication::activeWindow());
    d.setDirectory(pasta);
    switch (dialogo) {
        case TDialogo::AbrirCena:
            d.setWindowTitle(QCoreApplication::translate("Dialogos", "Abrir cena"));
            d.setAcceptMode(QFileDialog::AcceptOpen);
            d.setFileMode(QFileDialog::ExistingFile);
            d.setNameFilters(
                {cenas, QCoreApplication::translate("Dialogos", "Todos os arquivos (*)")});
            break;
        case TDialogo::SalvarCena:
            d.setWindowTitle(QCoreApplication::translate("Dialogos", "Salvar cena como"));
            d.setAcceptMode(QFileDialog::AcceptSave);
            d.setNameFilters({cenas});
            // Added when the typed name has no suffix: cone becomes cone.mavo3d.
            d.setDefaultSuffix(QStringLiteral("mavo3d"));
            break;
        case TDialogo::ExportarImagem: {
            d.setWindowTitle(QCoreApplication::translate("Dialogos", "Exportar imagem"));
            d.setAcceptMode(QFileDialog::AcceptSave);
            const QString png = QCoreApplication::translate("Dialogos", "Imagem PNG (*.png)");
            const QString svg = QCoreApplication::translate("Dialogos", "Imagem SVG (*.svg)");
            d.setNameFilters({png, svg});
            d.selectNameFilter(png);
            d.setDefaultSuffix(QStringLiteral("png"));
            // The suffix follows the chosen filter, so cone typed under the SVG filter becomes
            // cone.svg. That matters because the export picks its format from the path. svg is
            // captured by value, as it goes out of scope before exec runs.
            QObject::connect(&d, &QFileDialog::filterSelected, &d, [&d, svg](const QString& f) {
                d.setDefaultSuffix(f == svg ? QStringLiteral("svg") : QStringLiteral("png"));
            });
            break;
        }
    }
    if (!Sugerido().isEmpty()) d.selectFile(Sugerido());
    // An empty string stands for a cancelled dialog; callers test for it before doing anything.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().constFirst();
}

// Held in a function's static, so it is ready at first use whatever the order of initialisation
// between source files.
TPerguntaSalvar& Pergunta() {
    static TPerguntaSalvar p = PerguntaReal;
    return p;
}

TEscolheArquivo& Escolhe() {
    static TEscolheArquivo e = EscolheReal;
    return e;
}

}  // namespace

// The replacement stays until the next call, so whoever sets one must pass an empty function to
// get the real dialog back.
void DefinePerguntaSalvar(TPerguntaSalvar pergunta) {
    Pergunta() = pergunta ? std::move(pergunta) : PerguntaReal;
}

void DefineEscolheArquivo(TEscolheArquivo escolhe) {
    Escolhe() = escolhe ? std::move(escolhe) : EscolheReal;
}

TResposta PerguntaSalvar(const QString& nomeArquivo) {
    return Pergunta()(nomeArquivo);
}

QString EscolheArquivo(TDialogo dialogo, const QString& pasta, const QString& nome) {
    // Stored on every call, even when empty, so that a name suggested for an export does not turn
    // up in the next dialog to open a scene.
    Sugerido() = nome;
    return Escolhe()(dialogo, pasta);
}

QString NomeArquivoSugerido() {
    return Sugerido();
}
