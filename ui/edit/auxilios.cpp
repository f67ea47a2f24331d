// The drawing aids of the "Exibir" menu (the control net, the points' labels, the
// construction of S(s, t)), the "Superfície" sheet's place in the window, and the captions
// and accelerator letters of everything this part adds.
#include <QAction>
#include <QFrame>
#include <QMenu>

#include "ui/inspetor/folha_ponto.h"
#include "ui/inspetor/folha_superficie.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"
#include "ui/window/guarda.h"
#include "ui/window/principal.h"

namespace {

QAction* Marcavel(QMenu* menu, const char* nome) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(QLatin1String(nome));
    a->setCheckable(true);
    return a;
}

}  // namespace

void TPrincipal::MontaAuxilios(QMenu* exibir) {
    exibir->addSeparator();
    RedeControle1 = Marcavel(exibir, "RedeControle1");
    RotulosPontos1 = Marcavel(exibir, "RotulosPontos1");
    Construcao1 = Marcavel(exibir, "Construcao1");
    connect(RedeControle1, &QAction::triggered, this, [this] { RedeControle1Click(); });
    connect(RotulosPontos1, &QAction::triggered, this, [this] { RotulosPontos1Click(); });
    connect(Construcao1, &QAction::triggered, this, [this] { Construcao1Click(); });
}

// Each aid shows at once: the view is drawn again as "Setar" draws it.
void TPrincipal::RedeControle1Click() {
    Cena.RedeVisivel = RedeControle1->isChecked();
    Executa([this] { RedesenhaComoSetar(); });
}

void TPrincipal::RotulosPontos1Click() {
    Cena.RotulosVisiveis = RotulosPontos1->isChecked();
    Executa([this] { RedesenhaComoSetar(); });
}

void TPrincipal::Construcao1Click() {
    Cena.ConstrucaoVisivel = Construcao1->isChecked();
    Executa([this] { RedesenhaComoSetar(); });
}

void TPrincipal::MontaFolhaSuperficie() {
    FolhaSuperficie =
        new TFolhaSuperficie(Inspetor->Paginas, Panel2, Cena, [this] { return TamanhoVisao(); });
    FolhaSuperficie->Guarda = [this](const std::function<void()>& f) { Executa(f); };
    // new parameters redraw only when the construction is drawn
    FolhaSuperficie->Mudou = [this] {
        if (Cena.ConstrucaoVisivel) RedesenhaComoSetar();
        FolhaPonto->Atualiza();
    };
}

void TPrincipal::LigaEdicao() {
    // the point sheet follows S(s, t) while the surface sheet asks it to
    FolhaPonto->PontoSeguido = [this]() -> std::optional<TPonto> {
        return FolhaSuperficie->PontoSeguido();
    };
    Visao->MouseDown = [this, anterior = Visao->MouseDown](Qt::MouseButton b, int x, int y) {
        // another button during a drag changes nothing
        if (arrasto_.Ativo) return;
        if (anterior) anterior(b, x, y);
        arrasto_ = {};
        if (b == Qt::LeftButton) {
            arrasto_.Pressionado = true;
            arrasto_.Inicio = {x, y};
        }
    };
    Visao->MouseMove = [this](Qt::MouseButtons b, Qt::KeyboardModifiers t, int x, int y) {
        VisaoMouseMove(b, t, x, y);
    };
    Visao->MouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers t, int x, int y) {
        VisaoMouseUp(b, t, x, y);
    };
}

void TPrincipal::RetraduzEdicao() {
    Editar1->setTitle(tr("Editar"));
    AtualizaEditar();
    Exemplos1->setTitle(tr("Exemplos"));
    ExemplosRetraduz();
    RedeControle1->setText(tr("Rede de controle"));
    RotulosPontos1->setText(tr("Rótulos dos pontos"));
    Construcao1->setText(tr("Construção de de Casteljau"));
    FolhaSuperficie->Retraduz();
}

std::vector<std::pair<QAction*, char>> TPrincipal::LetrasAceleradores() const {
    std::vector<std::pair<QAction*, char>> letras = LetrasDaJanela();
    for (const auto& l : LetrasEdicao()) letras.push_back(l);
    return letras;
}

std::vector<std::pair<QAction*, char>> TPrincipal::LetrasEdicao() const {
    const auto letra = [](const QString& t) { return t.isEmpty() ? '\0' : t.at(0).toLatin1(); };
    return {{Editar1->menuAction(), letra(tr("d", "Alt+letra: Editar"))},
            {Desfazer1, letra(tr("D", "letra: Desfazer"))},
            {Refazer1, letra(tr("R", "letra: Refazer"))},
            {Exemplos1->menuAction(), letra(tr("m", "letra: Exemplos"))},
            {RedeControle1, letra(tr("R", "letra: Rede de controle"))},
            {RotulosPontos1, letra(tr("l", "letra: Rótulos dos pontos"))},
            {Construcao1, letra(tr("j", "letra: Construção de de Casteljau"))}};
}
