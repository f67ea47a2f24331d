/*
 * Widens the inspector's sheets until their numbers show whole, then puts the designed layout
 * back. While on, a changed text, a caption or a shown row asks for one adjustment through Agenda;
 * Ajusta measures and places each sheet, and the widest right edge goes to Sincroniza. That asks
 * the window for room, and Rola gives the panel what it got, with a scroll bar for the rest.
 * Coloca notes each control's geometry before its first move, and Restaura depends on those notes,
 * so an existing control must not be moved around it.
 */
#include "ui/inspetor/valores_completos.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "document/uma_vez_por_passo.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/lugar_janela.h"
#include "ui/widgets/avanco_texto.h"
#include "ui/widgets/controles.h"

namespace {

constexpr int LarguraFolha = 100;  // the sheets' designed width
constexpr int Margem = 4;
// Lower limits in pixels for a grid's column, a box of the first two sheets and a box of the
// point's sheet: short texts keep at least these widths.
constexpr int ColunaMinima = 23, CampoMinimo = 50, CampoPonto = 47;
constexpr int PassoVetor = 24;  // one box under the other
constexpr int BlocoVetor = 98;  // three boxes, the length and a separator

// Marks a label whose size follows its value. The number held is the maximum width Restaura passes
// to AutoDimensiona, 0 where the inspector passes none.
const char* const PropriedadeValor = "mavoValorAutoDimensionado";

// Only the property's presence counts, not its value. Restaura moves such a label back but leaves
// its size alone.
bool EhLegenda(const QWidget* w) {
    return w->property("mavoCaixaDesenhada").isValid();
}

// The advance of a text in a font, measured again only when the text shown in that place
// (a box, or a grid's cell) has changed since it was last measured: the wide inspector lays
// every sheet out at each change, and most of its texts stay as they were.
int Avanco(const void* lugar, int celula, const QFont& fonte, const QString& texto) {
    struct Medida {
        QFont fonte;
        QString texto;
        int avanco;
    };
    // Keyed by the widget's address and a cell number: boxes and labels use 0, a grid uses column
    // * 4 + row. Entries of destroyed widgets stay until the map is emptied.
    thread_local std::map<std::pair<const void*, int>, Medida> medidas;
    // the width depends on the font and the text alone, so a place reused is no harm
    auto achada = medidas.find({lugar, celula});
    if (achada != medidas.end() && achada->second.texto == texto && achada->second.fonte == fonte)
        return achada->second.avanco;
    // Keeps the map bounded; emptying it costs no more than measuring the texts again.
    if (medidas.size() >= 4096) medidas.clear();
    const int avanco = AvancoTexto(fonte, texto);
    // The place may already hold an older text, which a plain insert would keep.
    medidas.insert_or_assign({lugar, celula}, Medida{fonte, texto, avanco});
    return avanco;
}

// Lays out at once instead of waiting for a posted request. Without invalidate, activate does
// nothing on a layout that is already active. A widget without a layout is left alone.
void Refaz(QWidget* w) {
    if (QLayout* l = w->layout()) {
        l->invalidate();
        l->activate();
    }
}

}  // namespace

// The inspector's controls must be built by now, since their labels are marked here. The panel is
// the QObject parent, so it deletes this object.
TValoresCompletos::TValoresCompletos(TInspetor& inspetor, TFolhaPonto& ponto, QWidget* painel,
                                     TLarguraJanela& largura)
    : QObject(painel),
      inspetor_(inspetor),
      ponto_(ponto),
      painel_(painel),
      larguraJanela_(largura) {
    ajuste_ = new TUmaVezPorPasso(this, [this] { Ajusta(); });
    connect(&largura, &TLarguraJanela::SalaMudou, this, [this] { Agenda(); });
    painel_->installEventFilter(this);
    // the value labels are sized to their text by the inspector: off, they are sized again so
    for (QLabel* l : {inspetor_.nNormal, inspetor_.vNormal, inspetor_.uNormal})
        l->setProperty(PropriedadeValor, 0);
    // Read before any adjustment moves the label: at x = 30 it keeps 100 - 30 = 70, the same limit
    // MostraDistancia works out for itself.
    inspetor_.LDistancia->setProperty(PropriedadeValor, LarguraFolha - inspetor_.LDistancia->x());
}

// Adds to the text's advance what the style and the margins take. The style is asked for the
// contents of a frame 200 px wide and only the difference is used: contents of 196 and a text of
// 60, with no margins, give 60 + 4 + 6 = 70.
int TValoresCompletos::LarguraNecessaria(const QLineEdit* e) {
    constexpr int Prova = 200;
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = QRect(0, 0, Prova, e->height());
    // A box without a frame must report no line width, or the style could take off a border that
    // is not drawn.
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    const QRect conteudo = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
    const QMargins m = e->textMargins();
    // the line edit keeps 2 px free on each side of its text, and one more for the cursor
    return Avanco(e, 0, e->font(), e->text()) + (Prova - conteudo.width()) + m.left() +
           m.right() + 2 * 2 + 2;
}

// The widest of the column's four texts decides: 40 px gives 2 + 40 + 3 = 45, while 10 px gives 15
// and the column stays at 23.
int TValoresCompletos::LarguraColuna(const TGradeTexto* grade, int coluna) {
    int largura = ColunaMinima;
    const QFont& fonte = grade->font();
    // the text starts 2 px in; the column's last pixel is its grid line
    for (int linha = 0; linha < 4; ++linha)
        largura = std::max(largura,
                           2 + Avanco(grade, coluna * 4 + linha, fonte, grade->Celula(coluna, linha)) + 3);
    return largura;
}

// ligado_ changes before anything else runs: Ajusta returns at once while it is false, and
// Restaura's last call to Sincroniza gives back the window's width only if it is already false.
void TValoresCompletos::Define(bool ligado) {
    if (ligado == ligado_) return;
    ligado_ = ligado;
    if (ligado) {
        LigaSinais();
        Ajusta();
    } else {
        for (const auto& s : sinais_) disconnect(s);
        sinais_.clear();
        // The connections to the point's boxes were in sinais_ too, so AjustaPonto has to make
        // them again after the next turning on.
        pontoLigado_ = false;
        Restaura();
    }
}

// Each connection is kept in sinais_ so that Define can cut them all. The point's boxes are
// missing here because their sheet may not be built yet; AjustaPonto connects them.
void TValoresCompletos::LigaSinais() {
    const auto agenda = [this] { Agenda(); };
    for (TGradeTexto* g : {inspetor_.MatrizTGrid, inspetor_.MatrizRGrid, inspetor_.MatrizGrid,
                           inspetor_.PMatrizGrid, inspetor_.FMatrizGrid})
        sinais_.push_back(connect(g->model(), &QAbstractItemModel::dataChanged, this, agenda));
    for (QLineEdit* e :
         {inspetor_.CamX, inspetor_.CamY, inspetor_.CamZ, inspetor_.PontoX, inspetor_.PontoY,
          inspetor_.PontoZ, inspetor_.nX, inspetor_.nY, inspetor_.nZ, inspetor_.vX, inspetor_.vY,
          inspetor_.vZ, inspetor_.uX, inspetor_.uY, inspetor_.uZ})
        sinais_.push_back(connect(e, &QLineEdit::textChanged, this, agenda));
}

// Requests made while the mode is off end here. That matters because the event filters and the
// connection to largura stay in place after Define(false).
void TValoresCompletos::Agenda() {
    // after the handler, before the window paints (painting is posted at a lower priority)
    if (ligado_) ajuste_->Agenda();
}

// Watches without consuming: each event goes on to the base class and then to its widget.
bool TValoresCompletos::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::Hide:
            // The window gives back at once what it grew by, when the panel itself is hidden
            // (not when the window closes: the inspector may be gone by then).
            if (objeto == painel_ && painel_->isHidden() && ligado_) Sincroniza(0);
            Agenda();
            break;
        case QEvent::Show:
        case QEvent::LanguageChange:
        // These two reach a box even while its sheet is not the one in front. AjustaPonto counts
        // only the boxes that are not hidden, so a row that shows or hides boxes can change the
        // columns.
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            Agenda();
            break;
        // Desloca causes another Move, but by then x matches the scroll bar and the test stops the
        // recursion.
        case QEvent::Move:
            // the panel's layout stands the page control at its right edge: while scrolled,
            // it stands where the scroll bar puts it
            if (rolagem_ && objeto == inspetor_.Paginas && rolagem_->isVisibleTo(painel_) &&
                inspetor_.Paginas->x() != paginasProjeto_.x() - rolagem_->value())
                Desloca(rolagem_->value());
            break;
        case QEvent::LayoutRequest:
            // a label of the point's road changed its text's size
            if (objeto == ponto_.Rota) Agenda();
            break;
        default:
            break;
    }
    return QObject::eventFilter(objeto, evento);
}

// try_emplace keeps the first geometry noted since the mode was turned on, so later adjustments do
// not overwrite the designed place. Restaura reads the notes and empties them.
void TValoresCompletos::Coloca(QWidget* w, const QRect& r) {
    projeto_.try_emplace(w, w->geometry());
    if (w->geometry() != r) w->setGeometry(r);
}

// Makes a label the design does not have. It is kept in novos_, hidden when the mode goes off and
// shown again by Ajusta, never made twice, since the callers test their pointers first.
QLabel* TValoresCompletos::Rotulo(QWidget* pai, const char* nome, const QString& texto, int pixels,
                                  bool negrito, unsigned cor) {
    const TEstiloTexto estilo{QStringLiteral("MS Sans Serif"), pixels, negrito, cor};
    QLabel* l = CriaRotulo(pai, nome, texto, {0, 0, 0, 0}, &estilo);
    AutoDimensiona(l);
    novos_.push_back(l);
    return l;
}

void TValoresCompletos::Ajusta() {
    if (!ligado_) return;
    ++ajustes_;
    for (QWidget* w : novos_) w->show();
    int folha = LarguraFolha;
    // Each function returns its sheet's right edge with the margin included. AjustaPonto returns 0
    // while its sheet is not built, which leaves the maximum untouched.
    folha = std::max({folha, AjustaWC(), AjustaVCS(), AjustaGrades(), AjustaPonto()});
    // sheets the inspector may have beyond these keep their layout; the panel holds them
    QTabWidget* paginas = inspetor_.Paginas;
    for (int k = 0; k < paginas->count(); ++k) {
        QWidget* p = paginas->widget(k);
        if (p->objectName() == QLatin1String("WC") || p->objectName() == QLatin1String("VCS") ||
            p->objectName() == QLatin1String("Matriz") ||
            p->objectName() == QLatin1String("Perspect") || p == ponto_.TabPonto)
            continue;
        // QRect::right is the last pixel inside, hence the + 1: a child at x = 2 and 118 wide ends
        // at 119, which asks for 119 + 1 + 4 = 124.
        folha = std::max(folha, p->childrenRect().right() + 1 + Margem);
    }
    Sincroniza(folha);
}

// The boxes grow in place, and each group of three shares one width: needs of 70, 88 and 64 make
// all three 88. The camera's and the point's groups may differ.
int TValoresCompletos::AjustaWC() {
    int direita = 0;
    const TInspetor& in = inspetor_;
    for (const auto& grupo :
         {std::array{in.CamX, in.CamY, in.CamZ}, std::array{in.PontoX, in.PontoY, in.PontoZ}}) {
        int largura = CampoMinimo;
        for (const QLineEdit* e : grupo) largura = std::max(largura, LarguraNecessaria(e));
        for (QLineEdit* e : grupo) {
            Coloca(e, {e->x(), e->y(), largura, e->height()});
            direita = std::max(direita, e->geometry().right() + 1);
        }
    }
    return direita + Margem;
}

// Lays the sheet out anew, from top to bottom: the three blocks start at y = 26, 124 and 222, and
// the plane's caption follows at 26 + 3 * 98 = 320. All widths are settled first, because the
// separators need the final right edge.
int TValoresCompletos::AjustaVCS() {
    TInspetor& in = inspetor_;
    QWidget* folha = in.nX->parentWidget();
    // The result is used untested, so each name asked for below must belong to a direct child of
    // the sheet.
    const auto filho = [folha](const char* nome) {
        return folha->findChild<QWidget*>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
    };
    if (!rotuloN_) {
        rotuloN_ = Rotulo(folha, "LnNormal", QStringLiteral("|n| ="), 11, false, 0);
        rotuloV_ = Rotulo(folha, "LvNormal", QStringLiteral("|v| ="), 11, false, 0);
        rotuloU_ = Rotulo(folha, "LuNormal", QStringLiteral("|u| ="), 11, false, 0);
        rotuloD_ = Rotulo(folha, "LD", QStringLiteral("D ="), 16, true, CorMarrom);
    }
    struct TBloco {
        std::array<QLineEdit*, 3> campos;
        std::array<const char*, 3> eixos;
        const char* letra;
        QLabel* rotulo;
        QLabel* valor;
        const char* chanfro;
    };
    const TBloco blocos[3] = {{{in.nX, in.nY, in.nZ},
                               {"Label6", "Label7", "Label8"},
                               "Label9",
                               rotuloN_,
                               in.nNormal,
                               "Bevel1"},
                              {{in.vX, in.vY, in.vZ},
                               {"Label12", "Label11", "Label10"},
                               "v",
                               rotuloV_,
                               in.vNormal,
                               "Bevel2"},
                              {{in.uX, in.uY, in.uZ},
                               {"Label17", "Label18", "Label19"},
                               "u",
                               rotuloU_,
                               in.uNormal,
                               "Bevel3"}};
    // One width for all nine boxes keeps the three blocks aligned.
    int largura = CampoMinimo;
    for (const TBloco& b : blocos)
        for (const QLineEdit* e : b.campos) largura = std::max(largura, LarguraNecessaria(e));
    // The right edge is the furthest of the boxes, the length lines and the distance. Boxes 90 px
    // wide end at 136; a 22 px label with a 110 px value ends at 26 + 22 + 4 + 110 = 162 and wins.
    int direita = 46 + largura;
    for (const TBloco& b : blocos) {
        QLabel* valor = b.valor;
        AutoDimensiona(valor);
        direita = std::max(direita, 26 + b.rotulo->width() + 4 + valor->width());
    }
    QLabel* d = in.LDistancia;
    // Sized here without the maximum that MostraDistancia applies, so it is no longer narrowed to
    // the designed sheet.
    AutoDimensiona(d);
    direita = std::max(direita, 6 + rotuloD_->width() + 6 + d->width()) + Margem;

    for (int k = 0; k < 3; ++k) {
        const TBloco& b = blocos[k];
        const int topo = 26 + k * BlocoVetor;
        for (int c = 0; c < 3; ++c) {
            // readable black text, and the keyboard reaches the box to copy it
            QLineEdit* e = b.campos[c];
            // Notes only the boxes found disabled, so a later adjustment does not add them twice
            // and Restaura disables no others. Read-only comes before enabling, so the box never
            // takes typing.
            if (!e->isEnabled()) {
                desabilitados_.push_back(e);
                e->setReadOnly(true);
                e->setEnabled(true);
            }
            Coloca(e, {46, topo + c * PassoVetor, largura, 21});
            QWidget* eixo = filho(b.eixos[c]);
            Coloca(eixo, {26, topo + c * PassoVetor - 1, eixo->width(), eixo->height()});
        }
        QWidget* letra = filho(b.letra);
        Coloca(letra, {5, topo + PassoVetor - 2, letra->width(), letra->height()});
        const int y = topo + 3 * PassoVetor + 2;
        // Moved directly, without Coloca: this label is not part of the design, and Restaura only
        // hides it.
        b.rotulo->move(26, y);
        Coloca(b.valor, {26 + b.rotulo->width() + 4, y, b.valor->width(), b.valor->height()});
        QWidget* chanfro = filho(b.chanfro);
        // Starts at x = 2 and ends where the margin begins: with direita at 166 it is 160 wide and
        // stops at 162.
        Coloca(chanfro, {2, topo + 3 * PassoVetor + 20, direita - 2 - Margem, chanfro->height()});
    }
    QWidget* plano = filho("LPlano");
    const int yPlano = 26 + 3 * BlocoVetor;
    Coloca(plano, {5, yPlano, plano->width(), plano->height()});
    const int yD = yPlano + plano->height() + 6;
    rotuloD_->move(6, yD);
    Coloca(d, {6 + rotuloD_->width() + 6, yD, d->width(), d->height()});
    return direita;
}

void TValoresCompletos::AjustaGrade(TGradeTexto* g, int larguraFolha,
                                    std::vector<QWidget*> chanfros) {
    // The designed column widths are noted on the first pass only; later passes would find the
    // widened ones.
    auto [it, novo] = colunas_.try_emplace(g);
    if (novo)
        for (int c = 0; c < 4; ++c) it->second[static_cast<std::size_t>(c)] = g->columnWidth(c);
    int total = 0;
    for (int c = 0; c < 4; ++c) {
        const int w = LarguraColuna(g, c);
        if (g->columnWidth(c) != w) g->setColumnWidth(c, w);
        total += w;
    }
    // The 5 px beyond the columns must match the 5 in AjustaGrades, or the edge computed there
    // would not be the grid's. Four columns of 23 give a grid of 97.
    Coloca(g, {g->x(), g->y(), total + 5, g->height()});
    for (QWidget* c : chanfros) Coloca(c, {c->x(), c->y(), larguraFolha - c->x() - 2, c->height()});
}

// Two passes: the first finds the right edge shared by the five grids, the second sizes them,
// since the separators run to that common edge. Columns adding up to 210 in a grid at x = 2 give 2
// + 215 + 4 = 221.
int TValoresCompletos::AjustaGrades() {
    TInspetor& in = inspetor_;
    int direita = 0;
    for (TGradeTexto* g :
         {in.MatrizTGrid, in.MatrizRGrid, in.MatrizGrid, in.PMatrizGrid, in.FMatrizGrid}) {
        int total = 5;
        for (int c = 0; c < 4; ++c) total += LarguraColuna(g, c);
        direita = std::max(direita, g->x() + total + Margem);
    }
    const auto chanfro = [](TGradeTexto* g, const char* nome) {
        return g->parentWidget()->findChild<QWidget*>(QLatin1String(nome),
                                                      Qt::FindDirectChildrenOnly);
    };
    AjustaGrade(in.MatrizTGrid, direita, {chanfro(in.MatrizTGrid, "Bevel4")});
    AjustaGrade(in.MatrizRGrid, direita, {chanfro(in.MatrizRGrid, "Bevel10")});
    AjustaGrade(in.MatrizGrid, direita, {});
    AjustaGrade(in.PMatrizGrid, direita, {chanfro(in.PMatrizGrid, "Bevel5")});
    AjustaGrade(in.FMatrizGrid, direita, {chanfro(in.FMatrizGrid, "Bevel6")});
    return direita;
}

int TValoresCompletos::AjustaPonto() {
    TFolhaPonto& f = ponto_;
    if (!f.TabPonto) return 0;
    // Done once for each time the mode is on, at the first adjustment that finds the sheet built.
    // The filters catch boxes and status labels being shown or hidden, which textChanged does not
    // report.
    if (!pontoLigado_) {
        pontoLigado_ = true;
        const auto agenda = [this] { Agenda(); };
        for (const TFolhaPonto::TLinha& l : f.Linhas) {
            for (QLineEdit* e : l.Campos) {
                sinais_.push_back(connect(e, &QLineEdit::textChanged, this, agenda));
                e->installEventFilter(this);
            }
            l.Estado->installEventFilter(this);
        }
        f.Rota->installEventFilter(this);
    }
    if (!colunasPonto_[0]) {
        static const char* const nomes[4] = {"LPtColunaX", "LPtColunaY", "LPtColunaZ",
                                             "LPtColunaW"};
        static const char* const letras[4] = {"x", "y", "z", "w"};
        for (int k = 0; k < 4; ++k)
            colunasPonto_[static_cast<std::size_t>(k)] =
                Rotulo(f.Rota, nomes[k], QLatin1String(letras[k]), 13, true, CorMarrom);
    }
    int legenda = f.LegendaPixel->width();
    for (const TFolhaPonto::TLinha& l : f.Linhas) legenda = std::max(legenda, l.Legenda->width());
    const int x0 = 2 + legenda + 6;
    std::array<int, 4> colunas{};
    colunas.fill(CampoPonto);
    for (const TFolhaPonto::TLinha& l : f.Linhas)
        for (int k = 0; k < 4; ++k)
            if (!l.Campos[k]->isHidden())
                colunas[k] = std::max(colunas[k], LarguraNecessaria(l.Campos[k]));
    int total = 0;
    for (int k = 0; k < 4; ++k) {
        QLabel* c = colunasPonto_[static_cast<std::size_t>(k)];
        // The gaps between columns are added as 2 * k, because total holds the columns alone until
        // the loop ends. With x0 = 60 and a first column of 80, the second letter stands at 60 +
        // 80 + 2 + 3 = 145, 3 px inside its box at 142.
        c->move(x0 + total + 2 * k + 3, 0);
        total += colunas[k];
    }
    // The three gaps between four columns, so that total now spans the whole row.
    total += 2 * 3;
    constexpr int Topo = 18, Passo = 24;
    // At least as wide as the row of boxes, wider if the text needs it, and as high as the text is
    // at that width, with 16 px as the minimum.
    const auto estende = [](QLabel* l, int minima) {
        const int largura = std::max(minima, Avanco(l, 0, l->font(), l->text()) + 4);
        return QSize(largura, std::max(16, l->heightForWidth(largura)));
    };
    for (int i = 0; i < TFolhaPonto::NumLinhas; ++i) {
        const TFolhaPonto::TLinha& l = f.Linhas[i];
        const int y = Topo + i * Passo;
        Coloca(l.Legenda, {2, y + 3, l.Legenda->width(), l.Legenda->height()});
        int x = x0;
        for (int k = 0; k < 4; ++k) {
            Coloca(l.Campos[k], {x, y, colunas[k], 21});
            x += colunas[k] + 2;
        }
        // The status starts where the boxes do and takes their place in the row; Legenda stays
        // clear at its left.
        Coloca(l.Estado, {QPoint(x0, y + 3), estende(l.Estado, total)});
    }
    const int y = Topo + TFolhaPonto::NumLinhas * Passo + 4;
    Coloca(f.LegendaPixel, {2, y, f.LegendaPixel->width(), f.LegendaPixel->height()});
    Coloca(f.Pixel, {QPoint(x0, y), estende(f.Pixel, total)});
    const QRect rota = f.Rota->geometry();
    // The pixel's text can reach beyond the columns, so the wider of the two sets the width.
    const int largura = std::max(x0 + total, f.Pixel->geometry().right() + 1) + Margem;
    Coloca(f.Rota, {rota.x(), rota.y(), largura, f.Pixel->geometry().bottom() + 1 + Margem});
    return f.Rota->geometry().right() + 1 + Margem;
}

// The order matters: the designed sizes are noted before anything is resized, the window is asked
// for room before Rola divides it, and the layouts run last. A larguraFolha of 0 brings no new
// measure, as when the panel is hidden or the mode goes off.
void TValoresCompletos::Sincroniza(int larguraFolha) {
    QTabWidget* paginas = inspetor_.Paginas;
    // Zero means not noted yet. Taken once, since after the first Rola these widths would no
    // longer be the design's.
    if (larguraPainel_ == 0) {
        larguraPainel_ = painel_->width();
        larguraPaginas_ = paginas->width();
        paginasProjeto_ = paginas->geometry();
        paginasLayout_ = paginasProjeto_;
    }
    // What the page control takes beyond its pages can be measured only once it is laid out. Until
    // then sobra_ is negative and the panel does not grow.
    if (paginas->isVisible()) {
        if (const auto* pilha =
                paginas->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
            pilha && sobra_ < 0)
            sobra_ = paginas->width() - pilha->width();
    }
    if (ligado_ && larguraFolha > 0 && sobra_ >= 0) {
        // the page control stands right-aligned in the panel, 3 px from its left edge
        const int painel = larguraFolha + sobra_ + (larguraPainel_ - larguraPaginas_);
        // Only grows while the mode is on, so a shorter number does not pull the window back in;
        // Restaura sets it to zero. A sheet of 221, a surplus of 6 and 3 px between panel and page
        // control ask for 230.
        largura_ = std::max({largura_, painel, larguraPainel_});
    }
    // The window is asked for the growth alone: 230 over a designed panel of 113 is 117. Off or
    // with the panel hidden it is 0, which returns what was taken.
    const int alvo =
        ligado_ && !painel_->isHidden() && largura_ > 0 ? largura_ - larguraPainel_ : 0;
    larguraJanela_.Define(this, alvo);
    if (ligado_ && largura_ > 0) Rola(largura_);
    // laid out again only when the panel, its page control or the window moved or changed
    // size: a layout of the window's area, even to the same places, repaints all of it
    QWidget* area = painel_->parentWidget();
    const std::array<QRect, 3> agora = {painel_->geometry(), paginas->geometry(),
                                        area ? area->rect() : QRect()};
    if (agora != refeito_) {
        Refaz(painel_);
        if (area) Refaz(area);
        // the layout gives the page control the panel's height (the window may have grown
        // since the design's place was taken); the width and the scrolling are ours again
        paginasLayout_ = paginas->geometry();
        if (ligado_ && largura_ > 0) Rola(largura_);
        // Noted after the second Rola, so that an unchanged adjustment compares equal next time
        // and skips the layout.
        refeito_ = {painel_->geometry(), paginas->geometry(), area ? area->rect() : QRect()};
    }
    if (rolagem_ && rolagem_->isVisibleTo(painel_)) Desloca(rolagem_->value());
}

// x counts from the designed place and y from the last layout: a design x of 3 scrolled by 40 puts
// the page control at -37, its left part outside the panel.
void TValoresCompletos::Desloca(int valor) {
    inspetor_.Paginas->move(paginasProjeto_.x() - valor, paginasLayout_.y());
}

// Splits the wanted width into what the panel shows and what is scrolled. Wanting 230 where the
// window leaves 180 gives a panel of 180 and a bar from 0 to 50.
void TValoresCompletos::Rola(int largura) {
    // as wide as the window leaves it; the sheets scroll sideways in what it has
    QTabWidget* paginas = inspetor_.Paginas;
    const int mostrada = std::min(largura, larguraJanela_.LarguraPainel(larguraPainel_));
    const int extra = larguraPainel_ - larguraPaginas_;
    if (!rolagem_) {
        rolagem_ = new QScrollBar(Qt::Horizontal, painel_);
        rolagem_->setObjectName(QStringLiteral("RolagemInspetor"));
        rolagem_->hide();
        // setRange and setValue can change the value and so move the page control at once; the
        // geometry set at the end of this function has the last word.
        connect(rolagem_, &QScrollBar::valueChanged, this, &TValoresCompletos::Desloca);
        paginas->installEventFilter(this);
    }
    painel_->resize(mostrada, painel_->height());
    const int falta = largura - mostrada;
    const int altura = rolagem_->sizeHint().height();
    if (falta > 0) {
        rolagem_->setGeometry(0, painel_->height() - altura, mostrada, altura);
        rolagem_->setRange(0, falta);
        rolagem_->setPageStep(mostrada);
        rolagem_->setSingleStep(20);
        rolagem_->show();
        rolagem_->raise();
    } else {
        rolagem_->hide();
        rolagem_->setValue(0);
    }
    // The page control keeps its full width even when the panel is narrower, and gives up the
    // bar's height at the bottom so the bar covers none of it.
    const QRect r(paginasProjeto_.x() - (falta > 0 ? rolagem_->value() : 0), paginasLayout_.y(),
                  largura - extra, paginasLayout_.height() - (falta > 0 ? altura : 0));
    if (paginas->geometry() != r) paginas->setGeometry(r);
}

// Runs with ligado_ already false. Empties the notes as it uses them, so the next turning on
// records the design afresh.
void TValoresCompletos::Restaura() {
    for (QWidget* w : novos_) w->hide();
    for (QLineEdit* e : desabilitados_) {
        // Disabled before read-only is lifted, so at no moment can the box be typed in.
        e->setEnabled(false);
        e->setReadOnly(false);
    }
    desabilitados_.clear();
    for (const auto& [w, r] : projeto_) {
        auto* rotulo = qobject_cast<QLabel*>(w);
        if (rotulo && rotulo->property(PropriedadeValor).isValid()) {
            // sized to the text it shows now, as the inspector sizes it
            rotulo->move(r.topLeft());
            // Its text may have changed since the geometry was noted, so the old size would not
            // fit; only the old corner is used.
            AutoDimensiona(rotulo, rotulo->property(PropriedadeValor).toInt());
        } else if (rotulo && EhLegenda(rotulo)) {
            rotulo->move(r.topLeft());  // its size follows its caption and the language
        } else {
            w->setGeometry(r);
        }
    }
    projeto_.clear();
    for (const auto& [g, larguras] : colunas_)
        for (int c = 0; c < 4; ++c) g->setColumnWidth(c, larguras[static_cast<std::size_t>(c)]);
    colunas_.clear();
    if (rolagem_) {
        rolagem_->hide();
        // Comes before the page control's geometry is set, because a change of value moves it
        // through Desloca.
        rolagem_->setValue(0);
    }
    if (larguraPainel_ > 0) {
        inspetor_.Paginas->setGeometry(paginasProjeto_);
        painel_->resize(larguraPainel_, painel_->height());
    }
    largura_ = 0;
    // With the mode off this asks the window for a growth of 0 and lays the panel out again if its
    // geometry changed.
    Sincroniza(0);
}
