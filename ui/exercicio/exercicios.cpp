/*
 * Runs an exercise on top of the user's scene: a generated net and camera replace it, a tab of
 * answer cells is added to the inspector, and other menus are locked until the end. Novo saves the
 * user's state, locks, builds the tab and puts the scene; Encerrar undoes all of it from the saved
 * copy. Conferir and MostrarResposta walk the exercise's answers and the cells in parallel, so
 * both must keep the same order. Monta has to run first, because the other methods use the actions
 * it creates.
 */
#include "ui/exercicio/exercicios.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "document/documento_cena.h"
#include "document/exemplos.h"
#include "document/pipeline_gravado.h"
#include "geometry/texto_numero.h"
#include "ui/access/aceleradores.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/imagem_visao.h"
#include "ui/view/passos_cena.h"
#include "ui/window/mensagens.h"

// Everything an exercise changes, as it was before the first one.
struct TExercicios::TAntes {
    // The scene, the image's recipe and the inspector's record are held by value, so they outlast
    // whatever the exercise puts in their place.
    TCena Cena;
    TImagemVisao::TReceita Receita;
    TPipelineGravado Inspetor;
    std::array<int, 3> Barras{};
    std::array<QString, 3> Paineis;
    int Pagina = 0;
    bool InspetorVisivel = false;
};

TExercicios::TExercicios(TDocumentoCena& documento, TPassosCena& passos, TImagemVisao& imagem,
                         TInspetor& inspetor, TMensagens& mensagens, TJanelaExercicio janela,
                         QObject* pai)
    : QObject(pai),
      documento_(documento),
      passos_(passos),
      imagem_(imagem),
      inspetor_(inspetor),
      mensagens_(mensagens),
      janela_(std::move(janela)) {}

// Defined here because TAntes is complete only from this point on, and destroying antes_ needs the
// complete type.
TExercicios::~TExercicios() = default;

// Takes the menus to lock during an exercise and the actions in them that stay usable. The items
// are created without text; the closing Retraduz gives them their captions.
void TExercicios::Monta(QMenuBar* barra, std::vector<QMenu*> travados,
                        std::vector<QAction*> livres) {
    travados_ = std::move(travados);
    livres_ = std::move(livres);
    // closing the window with an exercise open: the question to save concerns the user's scene
    janela_.Janela->installEventFilter(this);
    Exercicios1 = barra->addMenu(QString());
    Exercicios1->setObjectName(QStringLiteral("Exercicios1"));
    const auto item = [this](const char* nome, void (TExercicios::*acao)()) {
        QAction* a = Exercicios1->addAction(QString());
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, [this, acao] { (this->*acao)(); });
        return a;
    };
    NovoExercicio1 = item("NovoExercicio1", &TExercicios::NovoExercicioClick);
    Exercicios1->addSeparator();
    ConferirExercicio1 = item("ConferirExercicio1", &TExercicios::Conferir);
    MostrarResposta1 = item("MostrarResposta1", &TExercicios::MostrarResposta);
    Exercicios1->addSeparator();
    EncerrarExercicio1 = item("EncerrarExercicio1", &TExercicios::Encerrar);
    Habilita();
    Retraduz();
}

void TExercicios::Habilita() {
    for (QAction* a : {ConferirExercicio1, MostrarResposta1, EncerrarExercicio1})
        a->setEnabled(Aberto());
}

// The exercise ends before the window sees the close event, which is then passed on. If the window
// stays open after all, the exercise is over just the same.
bool TExercicios::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == janela_.Janela && evento->type() == QEvent::Close) Encerrar();
    return QObject::eventFilter(objeto, evento);
}

// Locks or releases the menus given to Monta. Each action's own state is recorded before anything
// is disabled, so an item that was already grey is still grey after the release.
void TExercicios::Trava(bool trava) {
    const std::function<void(QMenu*)> junta = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            // Skipping a free action also skips its submenu, so everything below it stays usable.
            if (a->isSeparator() || std::find(livres_.begin(), livres_.end(), a) != livres_.end())
                continue;
            habilitados_.emplace_back(a, a->isEnabled());
            if (a->menu()) junta(a->menu());
        }
    };
    if (trava) {
        // once: a second exercise keeps what the first one found
        if (habilitados_.empty())
            for (QMenu* m : travados_) junta(m);
        // Runs for a second exercise too, disabling again from the list already recorded.
        for (const auto& [a, habilitado] : habilitados_) a->setEnabled(false);
    } else {
        for (const auto& [a, habilitado] : habilitados_) a->setEnabled(habilitado);
        habilitados_.clear();
    }
    documento_.SeguraPassos(trava);
}

void TExercicios::NovoExercicioClick() {
    QDialog dialogo(janela_.Janela);
    dialogo.setObjectName(QStringLiteral("DialogoExercicio"));
    dialogo.setWindowTitle(tr("Novo exercício"));
    auto* forma = new QFormLayout(&dialogo);
    auto* tipo = new QComboBox(&dialogo);
    tipo->setObjectName(QStringLiteral("TipoExercicio"));
    tipo->addItems({tr("Vetores n, v e u"), tr("Matriz (T, R, R·T, P ou P·R·T)"),
                    tr("Um ponto pelo pipeline"), tr("Um ponto da superfície")});
    // The list's index is the enum's value, here and in the cast after the dialog, so the captions
    // above must keep the order of TTipoExercicio.
    if (exercicio_) tipo->setCurrentIndex(static_cast<int>(exercicio_->Tipo));
    auto* semente = new QLineEdit(&dialogo);
    semente->setObjectName(QStringLiteral("SementeExercicio"));
    // A random seed is offered, but typing an earlier one with the same type brings that exercise
    // back.
    semente->setText(QString::number(QRandomGenerator::global()->generate64()));
    auto* casas = new QSpinBox(&dialogo);
    casas->setObjectName(QStringLiteral("CasasExercicio"));
    casas->setRange(0, 15);
    casas->setValue(casas_);
    forma->addRow(tr("Tipo:"), tipo);
    forma->addRow(tr("Semente:"), semente);
    forma->addRow(tr("Casas decimais:"), casas);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    forma->addRow(botoes);
    connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    // a seed is a whole number of 64 bits: no other text is taken
    static const QRegularExpression digitos(QStringLiteral("\\A[0-9]{1,20}\\z"));
    // The pattern comes first because toULongLong alone would accept surrounding spaces. The
    // conversion then catches overflow: 18446744073709551615 passes, while 99999999999999999999
    // also has 20 digits but does not fit, so OK is disabled.
    const auto valida = [semente, botoes] {
        bool ok = false;
        if (digitos.match(semente->text()).hasMatch()) semente->text().toULongLong(&ok);
        botoes->button(QDialogButtonBox::Ok)->setEnabled(ok);
    };
    connect(semente, &QLineEdit::textChanged, &dialogo, valida);
    valida();
    if (dialogo.exec() != QDialog::Accepted) return;
    Novo(static_cast<TTipoExercicio>(tipo->currentIndex()), semente->text().toULongLong(),
         casas->value());
}

// Starts an exercise, or replaces the open one. The state is saved only when none is held, so
// after two exercises in a row Encerrar still returns to the user's scene and not to the first
// exercise.
void TExercicios::Novo(TTipoExercicio tipo, std::uint64_t semente, int casas) {
    QTabWidget* paginas = inspetor_.Paginas;
    if (!antes_) {
        antes_ = std::make_unique<TAntes>();
        antes_->Cena = documento_.Cena();
        antes_->Receita = imagem_.Receita();
        antes_->Inspetor = inspetor_.Mostrado;
        for (int k = 0; k < 3; ++k) {
            antes_->Barras[k] = janela_.Barras[k]->value();
            antes_->Paineis[k] = janela_.PaineisCamera[k]->text();
        }
        antes_->Pagina = paginas->currentIndex();
        antes_->InspetorVisivel = janela_.PainelInspetor->isVisible();
    }
    exercicio_ = GeraExercicio(tipo, semente);
    Trava(true);
    semente_ = semente;
    casas_ = casas;
    // AlternaInspetor toggles, so it is called only when the panel is hidden; otherwise it would
    // hide the sheet about to be shown.
    if (!janela_.PainelInspetor->isVisible()) janela_.AlternaInspetor();
    MontaFolha();
    for (int k = 0; k < paginas->count(); ++k)
        paginas->setTabVisible(k, paginas->widget(k) == TabExercicio);
    paginas->setCurrentWidget(TabExercicio);
    documento_.DefineRede(exercicio_->Cena.Rede);
    janela_.PoeCamera(exercicio_->Cena.Camera);
    mensagens_.Mostra(this, QString());
    Habilita();
}

// Builds the tab anew for the current exercise, with one cell for each answer value. Celulas is
// filled row by row in the order of Respostas, which is what lets the checking code pair them by a
// running index.
void TExercicios::MontaFolha() {
    QTabWidget* paginas = inspetor_.Paginas;
    if (TabExercicio) {
        // removeTab only takes the page out of the tab widget; the delete frees it together with
        // its labels and cells, so Celulas must be emptied as well.
        paginas->removeTab(paginas->indexOf(TabExercicio));
        delete TabExercicio;
    }
    Celulas.clear();
    // Created without a parent: addTab hands it to the tab widget below.
    TabExercicio = new QWidget;
    TabExercicio->setObjectName(QStringLiteral("TabExercicio"));
    auto* fora = new QVBoxLayout(TabExercicio);
    fora->setContentsMargins(0, 0, 0, 0);
    auto* rolagem = new QScrollArea(TabExercicio);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fora->addWidget(rolagem);
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(2, 2, 2, 2);
    coluna->setSpacing(3);
    enunciado_ = new QLabel(conteudo);
    enunciado_->setObjectName(QStringLiteral("EnunciadoExercicio"));
    enunciado_->setWordWrap(true);
    coluna->addWidget(enunciado_);
    dados_ = new QLabel(conteudo);
    dados_->setObjectName(QStringLiteral("DadosExercicio"));
    dados_->setWordWrap(true);
    dados_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    coluna->addWidget(dados_);
    for (const TLinhaNumeros& r : exercicio_->Respostas) {
        auto* rotulo = new QLabel(QString::fromStdString(r.Rotulo), conteudo);
        QFont negrito = rotulo->font();
        negrito.setBold(true);
        rotulo->setFont(negrito);
        coluna->addWidget(rotulo);
        auto* grade = new QGridLayout;
        grade->setSpacing(2);
        for (std::size_t k = 0; k < r.Valores.size(); ++k) {
            auto* celula = new QLineEdit(conteudo);
            celula->setObjectName(QStringLiteral("Resposta%1").arg(Celulas.size() + 1));
            // The row's label is a separate widget, so each cell gets a name of its own for screen
            // readers: the label and the value's number, counted from 1.
            celula->setAccessibleName(
                QStringLiteral("%1 %2").arg(QString::fromStdString(r.Rotulo)).arg(k + 1));
            // textEdited fires for typing but not for setText. A mark goes as soon as the user
            // changes the answer it judged.
            connect(celula, &QLineEdit::textEdited, this,
                    [this, celula] { Marca(celula, std::nullopt); });
            // Two cells to a line: the values k = 0, 1, 2 go to (0,0), (0,1), (1,0), and nine
            // values take five lines.
            grade->addWidget(celula, static_cast<int>(k / 2), static_cast<int>(k % 2));
            Celulas.push_back(celula);
        }
        coluna->addLayout(grade);
    }
    coluna->addStretch(1);
    rolagem->setWidget(conteudo);
    // The title, the task and the data are still empty here; Retraduz fills them in, for a new
    // sheet as for a change of language.
    paginas->addTab(TabExercicio, QString());
    Retraduz();
}

// Gives a cell one of three looks: green for right, red for wrong, and plain with no tooltip when
// there is no verdict.
void TExercicios::Marca(QLineEdit* celula, std::optional<bool> certo) {
    if (!certo) {
        celula->setStyleSheet(QString());
        celula->setToolTip(QString());
        return;
    }
    celula->setStyleSheet(*certo ? QStringLiteral("QLineEdit { background: #c8f0c8; }")
                                 : QStringLiteral("QLineEdit { background: #f6c4c4; }"));
    celula->setToolTip(*certo ? tr("Certo") : tr("Errado"));
}

// Judges each cell against its value, to the number of decimal places chosen for this exercise,
// then marks it and counts the right ones.
void TExercicios::Conferir() {
    if (!exercicio_) return;
    int certos = 0;
    // One index runs through all rows: with rows of three values, the second row starts at cell 3.
    std::size_t k = 0;
    for (const TLinhaNumeros& r : exercicio_->Respostas)
        for (long double valor : r.Valores) {
            QLineEdit* celula = Celulas[k++];
            const bool certo =
                ConfereResposta(celula->text().toStdString(), valor, casas_, exercicio_->Inteiros);
            certos += certo;
            Marca(celula, certo);
        }
    mensagens_.Mostra(this,
                      tr("Acertos: %1 de %2").arg(certos).arg(static_cast<int>(Celulas.size())));
}

// Overwrites whatever was typed with the expected values, written to the chosen number of places.
void TExercicios::MostrarResposta() {
    if (!exercicio_) return;
    std::size_t k = 0;
    for (const TLinhaNumeros& r : exercicio_->Respostas)
        for (long double valor : r.Valores) {
            QLineEdit* celula = Celulas[k++];
            celula->setText(
                QString::fromStdString(TextoResposta(valor, casas_, exercicio_->Inteiros)));
            // setText does not emit textEdited, so an earlier verdict has to be cleared here.
            Marca(celula, std::nullopt);
        }
}

// Puts back everything saved by Novo and drops the exercise. Without an open exercise it does
// nothing, so the close event can call it freely.
void TExercicios::Encerrar() {
    if (!exercicio_) return;
    QTabWidget* paginas = inspetor_.Paginas;
    paginas->removeTab(paginas->indexOf(TabExercicio));
    delete TabExercicio;
    TabExercicio = nullptr;
    Celulas.clear();
    // Both labels belonged to the deleted page.
    enunciado_ = dados_ = nullptr;
    for (int k = 0; k < paginas->count(); ++k) paginas->setTabVisible(k, true);
    // The saved index was taken before the exercise's tab existed, so it is applied once that tab
    // is gone and the others are visible again.
    paginas->setCurrentIndex(antes_->Pagina);
    for (int k = 0; k < 3; ++k) {
        // The bars move silently: the exercise's scene is still in place here, and their listeners
        // would otherwise react to a mix of the two states.
        const QSignalBlocker sem(janela_.Barras[k]);
        janela_.Barras[k]->setValue(antes_->Barras[k]);
    }
    documento_.RestauraCena(antes_->Cena);
    imagem_.Restaura(antes_->Receita);
    antes_->Inspetor.Repete(inspetor_);
    // Assigned after the replay, so the record ends equal to the saved one whatever the replay did
    // to it.
    inspetor_.Mostrado = antes_->Inspetor;
    for (int k = 0; k < 3; ++k) janela_.PaineisCamera[k]->setText(antes_->Paineis[k]);
    if (janela_.PainelInspetor->isVisible() != antes_->InspetorVisivel) janela_.AlternaInspetor();
    mensagens_.Mostra(this, QString());
    // The release and Habilita follow the resets, so the menu items are set for a state with no
    // exercise. Conclui comes last, when everything is back.
    exercicio_.reset();
    antes_.reset();
    Trava(false);
    Habilita();
    passos_.Conclui();
}

// Renews the menu captions in any case, and the sheet's texts only while an exercise is open. The
// cells are left alone, so answers already typed survive a change of language.
void TExercicios::Retraduz() {
    Exercicios1->setTitle(tr("Exercícios"));
    NovoExercicio1->setText(tr("Novo exercício…"));
    ConferirExercicio1->setText(tr("Conferir"));
    MostrarResposta1->setText(tr("Mostrar resposta"));
    EncerrarExercicio1->setText(tr("Encerrar"));
    if (!exercicio_ || !TabExercicio) return;
    // the other menus' captions were just made again, and some of their states with them
    for (const auto& [a, habilitado] : habilitados_) a->setEnabled(false);
    // the task in the language now in use: the same exercise from the same seed
    const TExercicio novo = GeraExercicio(exercicio_->Tipo, semente_);
    // Only the wording is taken from the regenerated exercise; the data and answers in use stay as
    // they are.
    exercicio_->Enunciado = novo.Enunciado;
    QTabWidget* paginas = inspetor_.Paginas;
    paginas->setTabText(paginas->indexOf(TabExercicio), tr("Exercício"));
    enunciado_->setText(QString::fromStdString(exercicio_->Enunciado) + QLatin1Char(' ') +
                        tr("Respostas com %1 casas decimais.").arg(casas_));
    QStringList dados;
    for (const TLinhaNumeros& d : exercicio_->Dados) {
        QStringList valores;
        for (long double v : d.Valores) valores << QString::fromStdString(TextoNumero(v));
        // Semicolons separate the values because a number may carry a decimal comma: 1,5 and 2
        // read as (1,5; 2). Passing both texts to one arg call keeps a percent sign in the label
        // from being taken for a placeholder.
        dados << QStringLiteral("%1 = (%2)")
                     .arg(QString::fromStdString(d.Rotulo), valores.join(QStringLiteral("; ")));
    }
    dados_->setText(dados.join(QLatin1Char('\n')));
}

// Pairs the menu and its items with their accelerator letters. The letters go through tr, each
// with its own context note, so a translation can choose them to suit its captions.
std::vector<std::pair<QAction*, char>> TExercicios::Letras() const {
    return {{Exercicios1->menuAction(), Letra(tr("x", "Alt+letra: Exercícios"))},
            {NovoExercicio1, Letra(tr("N", "letra: Novo exercício"))},
            {ConferirExercicio1, Letra(tr("C", "letra: Conferir"))},
            {MostrarResposta1, Letra(tr("M", "letra: Mostrar resposta"))},
            {EncerrarExercicio1, Letra(tr("E", "letra: Encerrar"))}};
}
