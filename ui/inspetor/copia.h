#pragma once
// Copying the inspector's values out: every grid and vector (the camera, the view point, n,
// v, u and the stages of the "Ponto" sheet) has a context menu and Ctrl+C.
//   "Copiar"             the rows as tab-separated text in the number text, one row a line
//   "Copiar como LaTeX"  a bmatrix (a vector as a column), the decimal comma written {,}
//   "Copiar tudo"        the whole pipeline as --pipeline writes it
// Anywhere else on a sheet the menu offers "Copiar tudo". In a box with selected text
// Ctrl+C copies the selection, as a box does.

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "document/pipeline_latex.h"

class QMenu;
class QWidget;
class TFolhaPonto;
class TInspetor;

enum class TCopia { Texto, Latex, Tudo };

class TCopiaInspetor : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TCopiaInspetor)

  public:
    TCopiaInspetor(TInspetor& inspetor, TFolhaPonto& ponto, QObject* dono);

    // What a copy from the control w gives: empty when w shows no value to copy (yet).
    QString Texto(QWidget* w, TCopia tipo) const;
    // Puts that on the clipboard; false, and the clipboard untouched, when it is empty.
    bool Copia(QWidget* w, TCopia tipo) const;

    // The menu for w at the pointer: the box's own items first for a line edit.
    QMenu* Menu(QWidget* w) const;

    // Told what went to the clipboard.
    std::function<void(const QString& texto)> Copiado;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    struct TAlvo {
        std::vector<QWidget*> controles;
        std::function<std::optional<TLinhasTexto>()> linhas;
        bool vetor;  // LaTeX as a column
    };
    const TAlvo* Alvo(const QWidget* w) const;
    void Registra(std::vector<QWidget*> controles, std::function<std::optional<TLinhasTexto>()> l,
                  bool vetor);
    void RegistraPonto();

    TInspetor& inspetor_;
    TFolhaPonto& ponto_;
    std::vector<TAlvo> alvos_;
    bool pontoRegistrado_ = false;
};
