/*
 * Builds and fills the inspector sheet for a point on the surface: two parameters, the order of
 * the construction and a table of results. Edits go to the scene through
 * documento_.DefineParametros and are announced with Mudou; the edit handlers leave the refill to
 * a later call of Atualiza. Atualiza reads the scene and fills the table, remaking the
 * construction's texts only when its input has changed. Monta makes the controls the first time
 * the panel shows, so until then the other methods return early or just store the choice.
 */
#include "ui/inspetor/folha_superficie.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "document/documento_cena.h"
#include "document/superficie_texto.h"
#include "geometry/erros.h"
#include "geometry/texto_numero.h"
#include "render/aids/construcao_desenho.h"
#include "ui/widgets/controles.h"
#include "ui/window/guarda.h"

namespace {

constexpr int Colunas = 5;  // the label, then up to four values
constexpr int LarguraRotulo = 52, LarguraValor = 118;

QString Texto(const std::string& s) {
    return QString::fromStdString(s);
}

// Makes the item when the cell has none, even for an empty text, so code that runs after it can
// use the item without a null check. An unchanged text returns early and spares the view an
// update.
void DefineCelula(QTableWidget* t, int linha, int coluna, const QString& texto) {
    QTableWidgetItem* item = t->item(linha, coluna);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        t->setItem(linha, coluna, item);
    }
    if (item->text() == texto) return;
    item->setText(texto);
    item->setToolTip(texto);
}

QSlider* Barra(QWidget* pai, const char* nome) {
    auto* b = new QSlider(Qt::Horizontal, pai);
    b->setObjectName(QLatin1String(nome));
    b->setRange(0, 100);  // steps of 0,01
    b->setSingleStep(1);
    b->setPageStep(10);
    return b;
}

}  // namespace

TFolhaSuperficie::TFolhaSuperficie(QTabWidget* paginas, QWidget* painel, TDocumentoCena& documento,
                                   std::function<TTamanho()> visao)
    : QObject(paginas),
      paginas_(paginas),
      painel_(painel),
      documento_(documento),
      cena_(documento.Cena()),
      visao_(std::move(visao)) {
    painel_->installEventFilter(this);
}

bool TFolhaSuperficie::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == painel_ && evento->type() == QEvent::Show && !TabSuperficie) {
        Monta();
        Atualiza();
    }
    if (objeto == ConstrucaoGrid && evento->type() == QEvent::Show && colunasPendentes_)
        AjustaColunas();
    return QObject::eventFilter(objeto, evento);
}

void TFolhaSuperficie::AjustaColunas() {
    // Cleared first, so a request left from when full values were on is dropped if they have been
    // turned off since; the widths set by DefineCompletos then stand.
    colunasPendentes_ = false;
    if (!completos_) return;
    ConstrucaoGrid->resizeColumnsToContents();
    int largura = 2 * ConstrucaoGrid->frameWidth();
    for (int c = 0; c < Colunas; ++c) largura += ConstrucaoGrid->columnWidth(c);
    ConstrucaoGrid->setMinimumWidth(largura);
}

void TFolhaSuperficie::Monta() {
    TabSuperficie = new QWidget;
    TabSuperficie->setObjectName(QStringLiteral("TabSuperficie"));
    auto* fora = new QVBoxLayout(TabSuperficie);
    fora->setContentsMargins(0, 0, 0, 0);
    auto* rolagem = rolagem_ = new QScrollArea(TabSuperficie);
    rolagem->setObjectName(QStringLiteral("RolagemSuperficie"));
    rolagem->setWidgetResizable(true);
    fora->addWidget(rolagem);
    auto* conteudo = new QWidget;
    rolagem->setWidget(conteudo);
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(2, 2, 2, 2);

    auto* parametros = new QGridLayout;
    coluna->addLayout(parametros);
    // Makes one parameter row; k is both the grid row and the parameter's index, 0 for s and 1 for
    // t, as DefineParametro expects. The controls are created before connect, because the handlers
    // copy the pointers at that moment.
    const auto linha = [&](int k, const char* caixa, const char* barra, QLabel*& rotulo,
                           QLineEdit*& e, QSlider*& b) {
        rotulo = new QLabel(conteudo);
        rotulo->setFont(Fonte(QStringLiteral("MS Sans Serif"), 13, true));
        e = new QLineEdit(conteudo);
        e->setObjectName(QLatin1String(caixa));
        e->setMinimumWidth(60);
        b = Barra(conteudo, barra);
        rotulo->setBuddy(e);
        parametros->addWidget(rotulo, k, 0);
        parametros->addWidget(e, k, 1);
        parametros->addWidget(b, k, 2);
        connect(e, &QLineEdit::returnPressed, this, [this, e, b, k] { Aplica(e, b, k); });
        connect(b, &QSlider::valueChanged, this, [this, e, k](int v) { Desliza(e, v, k); });
    };
    linha(0, "ParametroS", "DeslizaS", rotuloS_, ParametroS, DeslizaS);
    linha(1, "ParametroT", "DeslizaT", rotuloT_, ParametroT, DeslizaT);

    SPrimeiro = new QRadioButton(conteudo);
    SPrimeiro->setObjectName(QStringLiteral("SPrimeiro"));
    TPrimeiro = new QRadioButton(conteudo);
    TPrimeiro->setObjectName(QStringLiteral("TPrimeiro"));
    auto* grupo = new QButtonGroup(conteudo);
    grupo->addButton(SPrimeiro);
    grupo->addButton(TPrimeiro);
    (cena_.SPrimeiro ? SPrimeiro : TPrimeiro)->setChecked(true);
    auto* ordem = new QHBoxLayout;
    ordem->addWidget(SPrimeiro);
    ordem->addWidget(TPrimeiro);
    ordem->addStretch();
    coluna->addLayout(ordem);
    // The button group is exclusive, so choosing either button flips SPrimeiro and this one
    // connection covers both. It is made after the initial setChecked, and the test skips a state
    // the scene already has.
    connect(SPrimeiro, &QRadioButton::toggled, this, [this](bool s) {
        if (cena_.SPrimeiro == s) return;
        documento_.DefineParametros(cena_.ParametroS, cena_.ParametroT, s);
        emit Mudou();
    });

    SeguirPonto = new QCheckBox(conteudo);
    SeguirPonto->setObjectName(QStringLiteral("SeguirPonto"));
    coluna->addWidget(SeguirPonto);
    connect(SeguirPonto, &QCheckBox::toggled, this, &TFolhaSuperficie::Mudou);

    Estado = new QLabel(conteudo);
    Estado->setObjectName(QStringLiteral("EstadoSuperficie"));
    Estado->setWordWrap(true);
    Estado->hide();
    coluna->addWidget(Estado);

    ConstrucaoGrid = new QTableWidget(0, Colunas, conteudo);
    ConstrucaoGrid->setObjectName(QStringLiteral("ConstrucaoGrid"));
    ConstrucaoGrid->installEventFilter(this);
    ConstrucaoGrid->horizontalHeader()->hide();
    ConstrucaoGrid->verticalHeader()->hide();
    ConstrucaoGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table does not scroll itself: Atualiza gives it the height of all its rows, and the
    // surrounding scroll area does the moving.
    ConstrucaoGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ConstrucaoGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ConstrucaoGrid->verticalHeader()->setDefaultSectionSize(18);
    ConstrucaoGrid->setColumnWidth(0, LarguraRotulo);
    for (int c = 1; c < Colunas; ++c) ConstrucaoGrid->setColumnWidth(c, LarguraValor);
    ConstrucaoGrid->setMinimumWidth(LarguraRotulo + 4 * LarguraValor + 4);
    coluna->addWidget(ConstrucaoGrid);

    SomaPesos = new QLabel(conteudo);
    SomaPesos->setObjectName(QStringLiteral("SomaPesos"));
    SomaPesos->setTextInteractionFlags(Qt::TextSelectableByMouse);
    coluna->addWidget(SomaPesos);
    coluna->addStretch();

    paginas_->addTab(TabSuperficie, QString());
    // DefineCompletos returns when the value is unchanged, so the flag has to go back to false for
    // the header to be set up now.
    if (completos_) {
        completos_ = false;  // chosen before the sheet was built
        DefineCompletos(true);
    }
    MostraParametros();
    Retraduz();
}

// Ends with Atualiza because the caption of the weight sum is translated there. Monta relies on
// this call too, since it creates the controls without captions.
void TFolhaSuperficie::Retraduz() {
    if (!TabSuperficie) return;
    paginas_->setTabText(paginas_->indexOf(TabSuperficie), tr("Superfície"));
    rotuloS_->setText(QStringLiteral("s"));
    rotuloT_->setText(QStringLiteral("t"));
    ParametroS->setAccessibleName(tr("Parâmetro s"));
    ParametroT->setAccessibleName(tr("Parâmetro t"));
    const QString dica = tr("De 0 a 1, com vírgula decimal; Enter aplica.");
    ParametroS->setToolTip(tr("s pesa as linhas da rede (o primeiro índice). ") + dica);
    ParametroT->setToolTip(tr("t pesa as colunas da rede (o segundo índice). ") + dica);
    DeslizaS->setAccessibleName(tr("Parâmetro s"));
    DeslizaT->setAccessibleName(tr("Parâmetro t"));
    DeslizaS->setToolTip(tr("s de 0 a 1, em passos de 0,01."));
    DeslizaT->setToolTip(tr("t de 0 a 1, em passos de 0,01."));
    rolagem_->horizontalScrollBar()->setAccessibleName(
        tr("Rolagem horizontal da folha Superfície"));
    rolagem_->verticalScrollBar()->setAccessibleName(tr("Rolagem vertical da folha Superfície"));
    for (QScrollBar* b : {rolagem_->horizontalScrollBar(), rolagem_->verticalScrollBar()})
        b->setAccessibleDescription(tr("Mostra o resto da construção."));
    SPrimeiro->setText(tr("s primeiro"));
    TPrimeiro->setText(tr("t primeiro"));
    SPrimeiro->setToolTip(tr("Construção de de Casteljau ao longo de s, depois de t."));
    TPrimeiro->setToolTip(tr("Construção de de Casteljau ao longo de t, depois de s."));
    SeguirPonto->setText(tr("Seguir S(s, t) na folha Ponto"));
    SeguirPonto->setToolTip(
        tr("A folha Ponto mostra o caminho de S(s, t) pelo pipeline em vez do ponto "
           "selecionado."));
    ConstrucaoGrid->setAccessibleName(tr("Construção de S(s, t)"));
    ConstrucaoGrid->setToolTip(
        tr("S, as tangentes, a normal unitária, os pesos B_k(s)·B_l(t) (linha k, coluna l), "
           "os níveis de de Casteljau (s1[linha,coluna]...) e o pixel do marcador de S."));
    // a table's description is not taken from its tooltip
    ConstrucaoGrid->setAccessibleDescription(ConstrucaoGrid->toolTip());
    Atualiza();
}

// Copies the scene's parameters and order into the controls. It emits no Mudou and does not refill
// the table.
void TFolhaSuperficie::ParametrosPostos() {
    if (!TabSuperficie) return;
    MostraParametros();
    const QSignalBlocker quieto(SPrimeiro);
    (cena_.SPrimeiro ? SPrimeiro : TPrimeiro)->setChecked(true);
}

void TFolhaSuperficie::MostraParametros() {
    ParametroS->setText(Texto(TextoNumero(cena_.ParametroS)));
    ParametroT->setText(Texto(TextoNumero(cena_.ParametroT)));
    for (auto [b, v] :
         {std::pair{DeslizaS, cena_.ParametroS}, std::pair{DeslizaT, cena_.ParametroT}}) {
        // Without the blocker the rounded position would come back through Desliza and overwrite
        // the exact value: 0,333 puts the slider at 33, which would store 0,33.
        const QSignalBlocker quieto(b);
        // Rounding matters because a cast alone cuts off: 0.29 * 100 is 28.999999999999996 in
        // double, which would give 28 instead of 29.
        b->setValue(static_cast<int>(std::nearbyint(v * 100)));
    }
}

// Keeps the typed value in full and moves the slider only to the nearest step, with its signals
// blocked so that the step is not written back. lido is set last, so after a failure it is still
// false and Mudou is not emitted.
void TFolhaSuperficie::Aplica(QLineEdit* caixa, QSlider* barra, int k) {
    bool lido = false;
    Protege([&] {
        // a bad text throws here, before anything changes
        const double parametro = InterpretaParametro(caixa->text().toStdString());
        DefineParametro(k, parametro);
        const QSignalBlocker quieto(barra);
        barra->setValue(static_cast<int>(std::nearbyint(parametro * 100)));
        lido = true;
    });
    if (lido) emit Mudou();
}

// Position 37 gives 0.37. The value is stored before Mudou goes out, so listeners find the new
// parameter in the scene.
void TFolhaSuperficie::Desliza(QLineEdit* caixa, int valor, int k) {
    const double parametro = valor / 100.0;
    DefineParametro(k, parametro);
    caixa->setText(Texto(TextoNumero(parametro)));
    emit Mudou();
}

void TFolhaSuperficie::DefineParametro(int k, double valor) {
    documento_.DefineParametros(k == 0 ? valor : cena_.ParametroS,
                                k == 1 ? valor : cena_.ParametroT, cena_.SPrimeiro);
}

// Gives nothing while the sheet is not built, the box is off or computing the point throws an
// EErro.
std::optional<TPonto> TFolhaSuperficie::PontoSeguido() const {
    if (!TabSuperficie || !SeguirPonto->isChecked()) return std::nullopt;
    try {
        return PontoSuperficie(cena_.RedeControle, cena_.ParametroS, cena_.ParametroT);
    } catch (const EErro&) {
        return std::nullopt;
    }
}

// Before the sheet exists only the choice is stored, and Monta applies it. Turning the mode off
// has to put back the fixed widths, because AjustaColunas may have fitted the columns and the
// minimum width to the contents.
void TFolhaSuperficie::DefineCompletos(bool ligado) {
    if (completos_ == ligado) return;
    completos_ = ligado;
    if (!TabSuperficie) return;
    QHeaderView* cabecalho = ConstrucaoGrid->horizontalHeader();
    if (ligado) {
        ConstrucaoGrid->setHorizontalHeaderLabels(
            {QString(), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QString()});
        cabecalho->show();
    } else {
        cabecalho->hide();
        ConstrucaoGrid->setColumnWidth(0, LarguraRotulo);
        for (int c = 1; c < Colunas; ++c) ConstrucaoGrid->setColumnWidth(c, LarguraValor);
        ConstrucaoGrid->setMinimumWidth(LarguraRotulo + 4 * LarguraValor + 4);
    }
    Atualiza();
}

// Works in two steps: it brings linhas_ up to date, then writes it to the table cell by cell. An
// EErro replaces the table with its message, and the next call that succeeds shows the table
// again.
void TFolhaSuperficie::Atualiza() {
    if (!TabSuperficie) return;
    try {
        const TEntradaConstrucao entrada{cena_.RedeControle, cena_.ParametroS, cena_.ParametroT,
                                         cena_.SPrimeiro};
        const TConstrucao& c =
            ConstroiGuardada(entrada.Rede, entrada.S, entrada.T, entrada.SPrimeiro);
        // the camera moves the pixel alone: the construction's texts stay as they were
        if (!linhas_ || !(linhas_->Entrada == entrada)) {
            // Emptied before the new texts are made, so if that throws, no old rows remain and the
            // next call builds them again.
            linhas_.reset();
            // The last row is the pixel's, made here without a value; the assignment to back()
            // below replaces it on every call.
            TLinhasGuardadas l{entrada, LinhasSuperficie(c, std::nullopt), {}, c.SomaPesos};
            // Cores runs parallel to the rows: four coloured entries, four without colour, then
            // one for each point of each level, so the levels start at index 8. The modulo starts
            // the palette over when there are more levels than colours. A row past the end of
            // Cores gets no key, which the size test below takes care of.
            l.Cores = {CorPontoS, CorDerivadaS, CorDerivadaT, CorNormal};
            l.Cores.resize(l.Cores.size() + 4);  // the weights
            for (std::size_t n = 0; n < c.Niveis.size(); ++n)
                for (const auto& curva : c.Niveis[n].Curvas)
                    l.Cores.insert(l.Cores.end(), curva.size(),
                                   CoresNiveis[n % CoresNiveis.size()]);
            linhas_ = std::move(l);
        }
        linhas_->Linhas.back() = LinhaPixel(
            PixelConstrucao(c.Ponto, cena_.MatrizFinal, visao_(), cena_.PerspectivaTotal));
    } catch (const EErro& e) {
        Estado->setText(Texto(e.Mensagem()) + QLatin1Char('.'));
        Estado->show();
        ConstrucaoGrid->hide();
        SomaPesos->hide();
        return;
    }
    Estado->hide();
    ConstrucaoGrid->show();
    SomaPesos->show();
    const std::vector<TLinhaTexto>& linhas = linhas_->Linhas;
    const std::vector<std::optional<TCor>>& cores = linhas_->Cores;
    const double soma = linhas_->Soma;
    const int n = static_cast<int>(linhas.size());
    QHeaderView* cabecalho = ConstrucaoGrid->horizontalHeader();
    // Ten rows of 18 pixels need 180, plus the frame at top and bottom and the header when it
    // shows.
    const int altura = n * ConstrucaoGrid->verticalHeader()->defaultSectionSize() +
                       2 * ConstrucaoGrid->frameWidth() +
                       (completos_ ? cabecalho->sizeHint().height() : 0);
    if (ConstrucaoGrid->rowCount() != n) ConstrucaoGrid->setRowCount(n);
    if (ConstrucaoGrid->height() != altura) ConstrucaoGrid->setFixedHeight(altura);
    for (int r = 0; r < n; ++r) {
        DefineCelula(ConstrucaoGrid, r, 0, Texto(linhas[r].Rotulo));
        // with "Valores completos", a key: the colour the view draws the row's point in
        const std::size_t i = static_cast<std::size_t>(r);
        const QVariant chave = completos_ && i < cores.size() && cores[i]
                                   ? QVariant(QColor(int(Vermelho(*cores[i])),
                                                     int(Verde(*cores[i])), int(Azul(*cores[i]))))
                                   : QVariant();
        if (ConstrucaoGrid->item(r, 0)->data(Qt::DecorationRole) != chave)
            ConstrucaoGrid->item(r, 0)->setData(Qt::DecorationRole, chave);
        // Columns past the row's last value get an empty text, which also wipes what a longer row
        // left there: with two values, columns 3 and 4 are blank.
        for (int c = 1; c < Colunas; ++c) {
            const std::size_t k = static_cast<std::size_t>(c - 1);
            DefineCelula(ConstrucaoGrid, r, c,
                         k < linhas[r].Valores.size() ? Texto(linhas[r].Valores[k]) : QString());
        }
    }
    if (completos_) {
        // measuring every cell costs more than the rest of a step: a sheet not shown waits
        colunasPendentes_ = true;
        // A grid that is not visible keeps the flag set, and its next Show calls AjustaColunas
        // through eventFilter.
        if (ConstrucaoGrid->isVisible()) AjustaColunas();
    }
    SomaPesos->setText(tr("Soma dos pesos: %1").arg(Texto(TextoNumero(soma))));
}
