/*
 * Shows one point at each stage of the matrix chain, with its pixel, in read-only fields. The
 * first Show of painel_ runs Monta and then Atualiza; until then Atualiza and Retraduz return at
 * once. PipelineCalculado keeps the matrices, and Atualiza hands them to RotaPonto with the point
 * and the view size, then passes the results to Mostra and MostraPixel. Descricoes, Linhas and the
 * stage enum are indexed alike, so their order must stay the same.
 */
#include "ui/inspetor/folha_ponto.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "geometry/texto_numero.h"
#include "render/tela.h"
#include "ui/widgets/controles.h"
#include "ui/widgets/legendas.h"

namespace {

// Four fields of a stage, two to a row: x and y above, z and w below.
constexpr int AlturaLinha = 64;
// Two fields and their gap fill the width of the caption: the first spans 2 to 49, the second 51
// to 98, and the caption is 96 wide from 2.
constexpr int LarguraCampo = 47;
constexpr const char* Componentes[4] = {"x", "y", "z", "w"};
constexpr const char* Sufixos[4] = {"X", "Y", "Z", "W"};

// The name goes into object names: "RT" gives "LPtRT" for the caption and "PtRTX" for the x field.
// The other two are source texts that Tr translates on use, so a change of language needs no
// change here.
struct TDescricao {
    const char* nome;
    const char* legenda;
    const char* dica;
};

// Captions and what each stage's arithmetic is.
const TDescricao Descricoes[TFolhaPonto::NumLinhas] = {
    {"Mundo", QT_TRANSLATE_NOOP("TFolhaPonto", "p (mundo)"),
     QT_TRANSLATE_NOOP("TFolhaPonto", "O ponto de controle em coordenadas do mundo, com w = 1.")},
    {"T", QT_TRANSLATE_NOOP("TFolhaPonto", "T·p"),
     QT_TRANSLATE_NOOP("TFolhaPonto", "Matriz T · p: as quatro linhas, sem arredondar a zero.")},
    {"RT", QT_TRANSLATE_NOOP("TFolhaPonto", "R·T·p (vcs)"),
     QT_TRANSLATE_NOOP("TFolhaPonto",
                       "Matriz (wc,vcs) · p, as coordenadas de visão: as quatro linhas, sem "
                       "arredondar a zero.")},
    {"PRT", QT_TRANSLATE_NOOP("TFolhaPonto", "P·R·T·p"),
     QT_TRANSLATE_NOOP("TFolhaPonto",
                       "Matriz final · p: as quatro linhas, sem arredondar a zero; w é o divisor "
                       "da perspectiva.")},
    {"Tela", QT_TRANSLATE_NOOP("TFolhaPonto", "Na tela (w = 1)"),
     QT_TRANSLATE_NOOP("TFolhaPonto",
                       "Como a vista coloca os eixos, os marcadores e a malha sem \"Perspectiva "
                       "em todos os pontos\": linhas 1 a 3 da matriz final, valores abaixo de "
                       "1E-6 em módulo viram 0, e w = 1.")},
    {"Div", QT_TRANSLATE_NOOP("TFolhaPonto", "Dividido por w"),
     QT_TRANSLATE_NOOP("TFolhaPonto",
                       "P·R·T·p com x, y e z divididos por w, como o piso é colocado, e os pontos "
                       "isolados com \"Perspectiva em todos os pontos\".")},
};

// The context must be the one given to QT_TRANSLATE_NOOP in the table, or the lookup finds no
// translation and returns the source text.
QString Tr(const char* texto) {
    return QCoreApplication::translate("TFolhaPonto", texto);
}

QString SemSelecao() {
    return QCoreApplication::translate("TFolhaPonto", "Nenhum ponto selecionado");
}

QString Texto(const std::string& s) {
    return QString::fromStdString(s);
}

// Written only when it changes: the sheet is refreshed after every handler.
void DefineTexto(QLineEdit* e, const QString& texto, const QString& dica) {
    // Leaving early also spares the user's selection and cursor, which setText would reset on each
    // refresh.
    if (e->text() == texto) return;
    e->setText(texto);
    e->setCursorPosition(0);  // the start of the number stays in sight
    e->setToolTip(dica);
}

void DefineTexto(QLabel* l, const QString& texto) {
    if (l->text() != texto) l->setText(texto);
}

// Gives the text shown in place of a missing value, and an empty string when nothing is missing.
// For Erro it is the message that came with the stage, closed with a full stop.
QString Falta(TFalta falta, const std::string& erro) {
    switch (falta) {
        case TFalta::SemLugar:
            return QCoreApplication::translate("TFolhaPonto",
                                               "Sem lugar: w ≤ 0 (no plano da câmera ou atrás)");
        case TFalta::Alem64Bits:
            return QCoreApplication::translate("TFolhaPonto", "Sem pixel: além de 64 bits");
        case TFalta::Erro:
            return Texto(erro) + QLatin1Char('.');
        case TFalta::Nenhuma:
            break;
    }
    return {};
}

}  // namespace

// Only stores its arguments and starts watching painel; the widgets come later. The scene is held
// by reference and must outlive the sheet.
TFolhaPonto::TFolhaPonto(QTabWidget* paginas, QWidget* painel, const TCena& cena,
                         std::function<TTamanho()> visao)
    : QObject(paginas), paginas_(paginas), painel_(painel), cena_(cena), visao_(std::move(visao)) {
    painel_->installEventFilter(this);
}

bool TFolhaPonto::eventFilter(QObject* objeto, QEvent* evento) {
    // The test on TabPonto makes this a one-time build. The event is passed on afterwards, so the
    // panel still gets its Show.
    if (objeto == painel_ && evento->type() == QEvent::Show && !TabPonto) {
        Monta();
        Atualiza();
    }
    return QObject::eventFilter(objeto, evento);
}

void TFolhaPonto::PipelineCalculado(const TCena& cena) {
    matrizes_ = {cena.MatrizT, cena.MatrizWcVcs, cena.MatrizFinal};
    // Never reset: from the first finished computation on, Atualiza has matrices to work with.
    temMatrizes_ = true;
}

void TFolhaPonto::Monta() {
    TabPonto = new QWidget;
    TabPonto->setObjectName(QStringLiteral("TabPonto"));
    const TEstiloTexto titulo{QStringLiteral("MS Sans Serif"), 16, true, CorMarinho};
    Titulo = CriaLegenda(TabPonto, "LPonto", {2, 2, 96, 40}, &titulo, true);
    DefineLegenda(Titulo, SemSelecao());  // before the road is placed below it

    Rota = new QWidget(TabPonto);
    Rota->setObjectName(QStringLiteral("RotaPonto"));
    // Placed from the title's actual geometry. For a title at y 2 and 40 high, bottom() is 41 and
    // the road starts at 45. Its height is 6 * 64 + 80 = 464, the last 80 holding the pixel
    // caption and text, which end at 77.
    Rota->setGeometry(0, Titulo->geometry().bottom() + 4, 100, NumLinhas * AlturaLinha + 80);
    const TEstiloTexto legenda{QStringLiteral("MS Sans Serif"), 13, true, CorMarinho};
    for (int i = 0; i < NumLinhas; ++i) {
        const TDescricao& d = Descricoes[i];
        TLinha& l = Linhas[i];
        const int y = i * AlturaLinha;
        const QByteArray nome = QByteArray("Pt") + d.nome;
        l.Legenda = CriaLegenda(Rota, ("L" + nome).constData(), {2, y, 96, 16}, &legenda);
        for (int k = 0; k < 4; ++k) {
            // k % 2 picks the column and k / 2 the row. For w (k = 3) in the second stage (y = 64)
            // this gives x = 2 + 49 = 51 and y = 64 + 17 + 22 = 103.
            const QRect r(2 + (k % 2) * (LarguraCampo + 2), y + 17 + (k / 2) * 22, LarguraCampo,
                          21);
            QLineEdit* e = CriaEdit(Rota, (nome + Sufixos[k]).constData(), r);
            e->setReadOnly(true);
            l.Campos[k] = e;
        }
        // Covers the same area as the four fields, from y + 17 to y + 60, so only one of the two
        // may be visible; Mostra switches between them.
        l.Estado = CriaRotulo(Rota, (nome + "Estado").constData(), QString(), {2, y + 17, 96, 43},
                              nullptr, true);
        l.Estado->hide();
    }
    const int y = NumLinhas * AlturaLinha;
    LegendaPixel = CriaLegenda(Rota, "LPtPixel", {2, y, 96, 16}, &legenda);
    const TEstiloTexto pixel{QStringLiteral("MS Sans Serif"), 13, true, CorMarrom};
    Pixel = CriaRotulo(Rota, "PtPixel", QString(), {2, y + 17, 96, 60}, &pixel, true);
    Pixel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Added without a caption, which Retraduz sets along with the other texts.
    paginas_->addTab(TabPonto, QString());
    Retraduz();
}

void TFolhaPonto::Retraduz() {
    if (!TabPonto) return;
    // The page is looked up by its widget, so the caption stays right if pages are added or moved.
    paginas_->setTabText(paginas_->indexOf(TabPonto), tr("Ponto"));
    for (int i = 0; i < NumLinhas; ++i) {
        const TDescricao& d = Descricoes[i];
        TLinha& l = Linhas[i];
        DefineLegenda(l.Legenda, Tr(d.legenda));
        l.Legenda->setToolTip(Tr(d.dica) + QLatin1Char(' ') +
                              tr("Campos: x e y em cima, z e w embaixo."));
        for (int k = 0; k < 4; ++k) {
            l.Campos[k]->setAccessibleName(Tr(d.legenda) + QLatin1Char(' ') +
                                           QLatin1String(Componentes[k]));
            l.Campos[k]->setAccessibleDescription(Tr(d.dica));
        }
    }
    DefineLegenda(LegendaPixel, tr("Pixel"));
    // the title's font is fitted to the text without a selection, in either language
    DefineLegenda(Titulo, SemSelecao());
    // then the texts that depend on the selection
    Atualiza();
}

void TFolhaPonto::Atualiza() {
    if (!TabPonto) return;
    // The control net is indexed from 1 to 4 in both directions; the check comes before
    // RedeControle is read with these numbers.
    const bool valida = cena_.SelI >= 1 && cena_.SelI <= 4 && cena_.SelJ >= 1 && cena_.SelJ <= 4;
    // The function may be unset, and calling an empty std::function throws, hence the test before
    // the call.
    const std::optional<TPonto> seguido = PontoSeguido ? PontoSeguido() : std::nullopt;
    // A followed point needs no selection, but neither kind of point can be shown before the first
    // matrices arrive.
    if ((!seguido && (!cena_.Selecionado || !valida)) || !temMatrizes_) {
        DefineTexto(Titulo, SemSelecao());
        // TCopiaInspetor tests this visibility too, so hiding the road also stops copies of the
        // old rows, whose fields keep their text.
        Rota->hide();
        return;
    }
    DefineTexto(Titulo,
                seguido ? tr("S(s, t)") : tr("Ponto [%1,%2]").arg(cena_.SelI).arg(cena_.SelJ));
    const bool perspectiva = cena_.PerspectivaTotal;
    // The followed point wins over the selection, so the net is read only when there is none.
    const TRotaPonto r = RotaPonto(seguido ? *seguido : cena_.RedeControle(cena_.SelI, cena_.SelJ),
                                   matrizes_, visao_(), perspectiva);
    Mostra(Linhas[Mundo], r.Mundo);
    Mostra(Linhas[T], r.T);
    Mostra(Linhas[RT], r.RT);
    Mostra(Linhas[PRT], r.PRT);
    Mostra(Linhas[Colocado], r.Colocado);
    Mostra(Linhas[Dividido], r.Dividido);
    MostraPixel(r.Pixel);
    LegendaPixel->setToolTip(perspectiva ? tr("O pixel do marcador, do ponto dividido por w.")
                                         : tr("O pixel do marcador, do ponto na tela (w = 1)."));
    Rota->show();
}

// Shows either the four fields or the reason why the stage has no value.
void TFolhaPonto::Mostra(TLinha& linha, const TEtapa& etapa) {
    const bool tem = etapa.Falta == TFalta::Nenhuma;
    for (int k = 0; k < 4; ++k) {
        QLineEdit* e = linha.Campos[k];
        e->setVisible(tem);
        // Hidden fields keep their former number, so a reader must check their visibility before
        // using the text.
        if (!tem) continue;
        // Valor starts at 1: x (k = 0) is Valor[1] and w (k = 3) is Valor[4].
        const QString numero = Texto(TextoNumero(etapa.Valor[k + 1]));
        DefineTexto(e, numero, QLatin1String(Componentes[k]) + QStringLiteral(" = ") + numero);
    }
    DefineTexto(linha.Estado, Falta(etapa.Falta, etapa.Erro));
    linha.Estado->setVisible(!tem);
}

// Writes either the pixel or the reason for its absence into the one label. SemLugar has its own
// shorter wording here; the other reasons share the text of Falta.
void TFolhaPonto::MostraPixel(const TPixelRota& pixel) {
    if (pixel.Falta != TFalta::Nenhuma) {
        // no place means no pixel either
        const QString t = pixel.Falta == TFalta::SemLugar ? tr("Sem pixel: w ≤ 0")
                                                          : Falta(pixel.Falta, pixel.Erro);
        DefineTexto(Pixel, t);
        return;
    }
    // in the view's own pixels, as a press on the marker reports it
    const TPixel p = PixelDoControle(pixel.Valor, visao_());
    DefineTexto(Pixel, QStringLiteral("(%1, %2)").arg(p.x).arg(p.y));
}
