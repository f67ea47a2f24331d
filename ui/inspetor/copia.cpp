/*
 * Copies the values the inspector shows, through a context menu or Ctrl+C. The constructor ties
 * each group of controls to a function that makes their rows on demand, and puts an event filter
 * on each control. An event on a control leads through Alvo to its group, then through Texto to
 * the string that Copia puts on the clipboard. The groups of the point sheet are added later by
 * RegistraPonto, because its controls do not exist until that sheet is built.
 */
#include "ui/inspetor/copia.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

#include "document/pipeline_texto.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"

namespace {

QWidget* Filho(QWidget* folha, const char* nome) {
    return folha->findChild<QWidget*>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
}

// The closure holds a reference to the optional, not a copy, so each use reads the value as it is
// at that moment. The optional must outlive the closure; the ones passed in are members of
// in.Mostrado.
template <class T>
std::function<std::optional<TLinhasTexto>()> Matriz(const std::optional<T>& m) {
    return [&m]() -> std::optional<TLinhasTexto> {
        if (!m) return std::nullopt;
        return LinhasMatriz(*m);
    };
}

std::function<std::optional<TLinhasTexto>()> Vetor(
    const std::optional<TPipelineGravado::TVetorMostrado>& v) {
    return [&v]() -> std::optional<TLinhasTexto> {
        if (!v) return std::nullopt;
        return LinhaVetor(v->Vetor[1], v->Vetor[2], v->Vetor[3]);
    };
}

std::function<std::optional<TLinhasTexto>()> Posicao(
    const std::optional<std::array<double, 3>>& p) {
    return [&p]() -> std::optional<TLinhasTexto> {
        if (!p) return std::nullopt;
        return LinhaVetor((*p)[0], (*p)[1], (*p)[2]);
    };
}

}  // namespace

TCopiaInspetor::TCopiaInspetor(TInspetor& in, TFolhaPonto& ponto, QObject* dono)
    : QObject(dono), inspetor_(in), ponto_(ponto) {
    const TPipelineGravado& m = in.Mostrado;
    QWidget* wc = in.CamX->parentWidget();
    QWidget* vcs = in.nX->parentWidget();
    Registra({in.CamX, in.CamY, in.CamZ, Filho(wc, "LCam"), Filho(wc, "LCamX"), Filho(wc, "LCamY"),
              Filho(wc, "LCamZ")},
             Posicao(m.Camera), true);
    Registra({in.PontoX, in.PontoY, in.PontoZ, Filho(wc, "Label1"), Filho(wc, "LPonX"),
              Filho(wc, "LPonY"), Filho(wc, "LPonZ")},
             Posicao(m.PontoVisao), true);
    Registra({in.nX, in.nY, in.nZ, Filho(vcs, "Label9"), Filho(vcs, "Label6"), Filho(vcs, "Label7"),
              Filho(vcs, "Label8")},
             Vetor(m.N), true);
    Registra({in.vX, in.vY, in.vZ, Filho(vcs, "v"), Filho(vcs, "Label12"), Filho(vcs, "Label11"),
              Filho(vcs, "Label10")},
             Vetor(m.V), true);
    Registra({in.uX, in.uY, in.uZ, Filho(vcs, "u"), Filho(vcs, "Label17"), Filho(vcs, "Label18"),
              Filho(vcs, "Label19")},
             Vetor(m.U), true);
    // The grid gets the key events and its viewport the context menu events, so both are
    // registered for the two ways of copying to work.
    const auto grade = [this](TGradeTexto* g, auto linhas) {
        Registra({g, g->viewport()}, linhas, false);
    };
    grade(in.MatrizTGrid, Matriz(m.T));
    grade(in.MatrizRGrid, Matriz(m.R));
    grade(in.MatrizGrid, Matriz(m.RT));
    grade(in.PMatrizGrid, Matriz(m.P));
    grade(in.FMatrizGrid, Matriz(m.Final));
    // the sheets themselves: "Copiar tudo" anywhere on them
    for (int k = 0; k < in.Paginas->count(); ++k) in.Paginas->widget(k)->installEventFilter(this);
    // the "Ponto" sheet is made when the panel first shows
    in.Paginas->installEventFilter(this);
}

void TCopiaInspetor::Registra(std::vector<QWidget*> controles,
                              std::function<std::optional<TLinhasTexto>()> linhas, bool vetor) {
    // Filho gives null when no direct child has the name; such entries are removed first, since
    // the next loop dereferences every pointer.
    std::erase(controles, nullptr);
    for (QWidget* c : controles) c->installEventFilter(this);
    alvos_.push_back({std::move(controles), std::move(linhas), vetor});
}

// While TabPonto is still null it returns without setting the flag, so a later call can try again;
// once set, the flag keeps the stages from being added twice.
void TCopiaInspetor::RegistraPonto() {
    if (pontoRegistrado_ || !ponto_.TabPonto) return;
    pontoRegistrado_ = true;
    ponto_.TabPonto->installEventFilter(this);
    for (const TFolhaPonto::TLinha& l : ponto_.Linhas) {
        std::vector<QWidget*> controles = {l.Legenda, l.Estado};
        for (QLineEdit* e : l.Campos) controles.push_back(e);
        // The closure outlives this function, so it takes its own copy of the field pointers. The
        // texts are read from the fields at copy time.
        const auto campos = l.Campos;
        Registra(
            controles,
            [this, campos]() -> std::optional<TLinhasTexto> {
                // isVisibleTo asks whether the road would show if its sheet did, so copying does
                // not depend on the sheet being the current page.
                if (!ponto_.Rota->isVisibleTo(ponto_.TabPonto)) return std::nullopt;
                std::vector<std::string> linha;
                for (const QLineEdit* e : campos) {
                    if (e->isHidden()) return std::nullopt;  // the stage has no value
                    linha.push_back(e->text().toStdString());
                }
                return TLinhasTexto{linha};
            },
            true);
    }
}

const TCopiaInspetor::TAlvo* TCopiaInspetor::Alvo(const QWidget* w) const {
    for (const TAlvo& a : alvos_)
        for (const QWidget* c : a.controles)
            if (c == w) return &a;
    return nullptr;
}

QString TCopiaInspetor::Texto(QWidget* w, TCopia tipo) const {
    if (tipo == TCopia::Tudo) {
        TPipelineTexto texto;
        inspetor_.Mostrado.Repete(texto);
        return QString::fromStdString(texto.Texto);
    }
    const TAlvo* a = Alvo(w);
    if (!a) return {};
    const std::optional<TLinhasTexto> linhas = a->linhas();
    if (!linhas || linhas->empty()) return {};
    if (tipo == TCopia::Texto) return QString::fromStdString(TextoTabulado(*linhas));
    return QString::fromStdString(a->vetor ? LatexColuna(linhas->front()) : LatexMatriz(*linhas));
}

bool TCopiaInspetor::Copia(QWidget* w, TCopia tipo) const {
    const QString texto = Texto(w, tipo);
    if (texto.isEmpty()) return false;
    QGuiApplication::clipboard()->setText(texto);
    if (Copiado) Copiado(texto);
    return true;
}

QMenu* TCopiaInspetor::Menu(QWidget* w) const {
    auto* caixa = qobject_cast<QLineEdit*>(w);
    QMenu* menu = caixa ? caixa->createStandardContextMenu() : new QMenu(w);
    // Passing the current flags keeps the menu a popup; setParent with the parent alone would
    // clear them and embed it in w.
    menu->setParent(w, menu->windowFlags());
    menu->setObjectName(QStringLiteral("MenuCopia"));
    if (caixa) menu->addSeparator();
    const auto item = [this, menu, w](const char* nome, const QString& texto, TCopia tipo) {
        QAction* a = menu->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        // The text is worked out here to decide whether the item is enabled, and again when it is
        // triggered, so what is copied is the value at the click.
        a->setEnabled(!Texto(w, tipo).isEmpty());
        connect(a, &QAction::triggered, this, [this, w, tipo] { Copia(w, tipo); });
        return a;
    };
    if (Alvo(w)) {
        item("Copiar1", tr("Copiar"), TCopia::Texto)->setShortcut(QKeySequence(QKeySequence::Copy));
        item("CopiarLatex1", tr("Copiar como LaTeX"), TCopia::Latex);
    }
    item("CopiarTudo1", tr("Copiar tudo"), TCopia::Tudo);
    return menu;
}

bool TCopiaInspetor::eventFilter(QObject* objeto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w) return false;
    switch (evento->type()) {
        // The queued call runs when control is back in the event loop. If the sheet is still
        // missing then, pontoRegistrado_ stays false and the next Show tries again.
        case QEvent::Show:
            // the "Ponto" sheet is built as the panel first shows, after this
            if (objeto == inspetor_.Paginas && !pontoRegistrado_)
                QMetaObject::invokeMethod(
                    this, [this] { RegistraPonto(); }, Qt::QueuedConnection);
            return false;
        case QEvent::ContextMenu: {
            if (objeto == inspetor_.Paginas) return false;
            QMenu* menu = Menu(w);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(evento)->globalPos());
            return true;
        }
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            if (!tecla->matches(QKeySequence::Copy) || !Alvo(w)) return false;
            if (auto* caixa = qobject_cast<QLineEdit*>(w); caixa && caixa->hasSelectedText())
                return false;
            // Accepting the override makes Qt deliver Ctrl+C to this control as a key press
            // instead of firing a shortcut set elsewhere. The copy is made in that key press, so
            // it happens once.
            if (evento->type() == QEvent::ShortcutOverride)
                evento->accept();
            else
                Copia(w, TCopia::Texto);
            return true;
        }
        default:
            return false;
    }
}
