/*
 * Writes the tooltips of the window's controls, inspector tabs and menu items, and the status bar
 * tips of the items. Fixed controls are reached through the window's members, while tabs and items
 * are looked up by object name, so a renamed object silently loses its tip. Poe can run again at
 * any time and overwrites what it wrote before, which is how a new language takes effect. It
 * quotes the captions of some items, so these must already be in the new language when it runs.
 */
#include "ui/window/dicas.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <map>
#include <utility>

#include "ui/access/teclado.h"
#include "ui/inspetor/inspetor.h"
#include "ui/view/visao_widget.h"
#include "ui/widgets/caixas.h"
#include "ui/window/principal.h"

namespace {

// The tip with the item's keys after it.
QString ComTeclas(const QString& dica, const QAction* a) {
    // An item without a shortcut keeps the plain tip, with no empty brackets. NativeText writes
    // the keys as the platform does: Ctrl+S on Windows and Linux, the command symbol on macOS.
    if (a->shortcut().isEmpty()) return dica;
    return dica + QStringLiteral(" (") + a->shortcut().toString(QKeySequence::NativeText) +
           QLatin1Char(')');
}

}  // namespace

// Besides the menu opening or the language changing, the inspector's first tabs also bring control
// back here, through the filter set below; what is added to this function must therefore bear
// being repeated.
void TDicas::Poe(TPrincipal& j) {
    // %1 stays open here and is filled with X, Y and Z below, so translators meet one sentence
    // instead of three.
    const QString barra =
        tr("Coordenada %1 da câmera, de −1000 a 2500. Setas e Page Up/Page "
           "Down a movem; \"Camera\" redesenha a vista nela.");
    j.TrackBarX->setToolTip(barra.arg(QLatin1Char('X')));
    j.TrackBarY->setToolTip(barra.arg(QLatin1Char('Y')));
    j.TrackBarZ->setToolTip(barra.arg(QLatin1Char('Z')));
    j.SpeedButton1->setToolTip(
        tr("Calcula a transformação de visão para a câmera das barras e redesenha a vista"));
    j.SpBtSel->setToolTip(
        tr("Põe no ponto selecionado as coordenadas digitadas (Enter numa caixa faz o mesmo)"));
    // a box that shows a value has that value whole for its tip
    const QString caixa = tr("Coordenada %1 do ponto de controle selecionado; Enter aplica");
    // Each box is paired with its axis letter for the %1 of the tip.
    for (auto [e, eixo] : {std::pair{j.PtControleX, 'X'}, std::pair{j.PtControleY, 'Y'},
                           std::pair{j.PtControleZ, 'Z'}})
        if (e->text().isEmpty()) e->setToolTip(caixa.arg(QLatin1Char(eixo)));
    j.Visao->setToolTip(
        tr("Clique num ponto de controle para selecioná-lo e arraste-o para movê-lo; as setas "
           "escolhem o vizinho. A roda amplia em torno do ponteiro, o botão do meio (ou Espaço "
           "+ arrastar) desloca a imagem, Home a centraliza; o botão direito abre o menu."));
    j.PaintBox1->setToolTip(
        tr("Paleta: botão esquerdo escolhe a cor da frente (a malha), o "
           "direito a do fundo (o piso)"));
    j.PaintBox2->setToolTip(
        tr("Tons de cinza e, no alto, o preto: botão esquerdo para a "
           "frente, direito para o fundo"));
    j.CorAux->setToolTip(tr("A cor sob o ponteiro"));
    j.FrenteShp->setToolTip(tr("Cor da frente: a malha da superfície"));
    // The button repeats its swatch's tip, so the swatch has to be given its own first; the
    // background pair below works the same way.
    j.FrenteBt->setToolTip(j.FrenteShp->toolTip());
    j.FundoShp->setToolTip(tr("Cor do fundo: o piso"));
    j.FundoBt->setToolTip(j.FundoShp->toolTip());

    // the inspector's pages, by their names
    const std::map<QString, QString> paginas = {
        {QStringLiteral("WC"), tr("A câmera, o ponto de visão e os vetores n, v e u")},
        {QStringLiteral("VCS"),
         tr("As matrizes T e R, que levam o mundo às coordenadas da câmera")},
        {QStringLiteral("Matriz"), tr("A matriz de visão R·T")},
        {QStringLiteral("Perspect"), tr("A distância, a matriz perspectiva P e a final P·R·T")},
        {QStringLiteral("TabPonto"), tr("O ponto selecionado em cada passo do pipeline")},
        {QStringLiteral("TabSuperficie"), tr("O ponto S(s, t) da superfície e sua construção")}};
    QTabWidget* abas = j.Inspetor->Paginas;
    // Matching by object name and not by index keeps the tips right when tabs are added or change
    // places. A page whose name is not in the table keeps the tip it has.
    const auto dicasAbas = [abas, paginas] {
        for (int k = 0; k < abas->count(); ++k) {
            const auto p = paginas.find(abas->widget(k)->objectName());
            if (p != paginas.end()) abas->setTabToolTip(k, p->second);
        }
    };
    dicasAbas();
    // the point and surface sheets are added when the inspector first shows
    if (!abas->property("mavoDicas").toBool()) {
        // The mark is left on the tab widget itself, so later calls of Poe find it and do not
        // install the filter again. Without it, each change of language would add one more filter,
        // and each of them would run Poe at every Show.
        abas->setProperty("mavoDicas", true);
        Filtra(j.Panel2, abas, [&j](QEvent* e) {
            // Poe is queued, not called at once: the Show event arrives while the sheets may still
            // be on their way in, and the queued call runs after control is back in the event
            // loop, when count includes them. With Paginas as context, the call is dropped if the
            // tabs are destroyed first.
            if (e->type() == QEvent::Show)
                QMetaObject::invokeMethod(
                    j.Inspetor->Paginas, [&j] { TDicas::Poe(j); }, Qt::QueuedConnection);
            return false;
        });
    }

    // the menu items, by their names
    const std::map<QString, QString> itens = {
        {QStringLiteral("AbrirCena1"), tr("Abre uma cena salva (.mavo3d)")},
        {QStringLiteral("SalvarCena1"), tr("Salva a cena e a vista no arquivo em uso")},
        {QStringLiteral("SalvarCenaComo1"), tr("Salva a cena e a vista num arquivo novo")},
        {QStringLiteral("ExportarImagem1"), tr("Grava a imagem da vista em PNG ou SVG")},
        {QStringLiteral("Sair1"), tr("Fecha o programa")},
        {QStringLiteral("Desfazer1"), tr("Desfaz a última edição da rede ou das cores")},
        {QStringLiteral("Refazer1"), tr("Refaz a edição desfeita")},
        {QStringLiteral("Camera1"), tr("Mostra ou esconde o inspetor com os passos do pipeline")},
        {QStringLiteral("AtualizarAoMover1"), tr("Redesenha a vista enquanto as barras se movem")},
        {QStringLiteral("VistaExterna1"),
         tr("Mostra o mundo e a câmera vistos de fora; arraste a câmera para movê-la")},
        {QStringLiteral("PerspectivaTotal1"),
         tr("Divide por w também os pontos da malha e da rede")},
        {QStringLiteral("ValoresCompletos1"), tr("Mostra os números do inspetor por inteiro")},
        {QStringLiteral("Centralizar1"), tr("Põe a origem da imagem de volta no centro da vista")},
        {QStringLiteral("RedeControle1"), tr("Desenha as linhas da rede de controle")},
        {QStringLiteral("RotulosPontos1"), tr("Escreve [i,j] junto a cada ponto de controle")},
        {QStringLiteral("Construcao1"),
         tr("Desenha a construção de de Casteljau do ponto S(s, t)")},
        {QStringLiteral("IdiomaPortugues1"), tr("Textos em português")},
        {QStringLiteral("IdiomaIngles1"), tr("Textos em inglês")},
        {QStringLiteral("Atalhos1"), tr("Lista todas as teclas do programa")},
        {QStringLiteral("Sobre1"), tr("Versão, licença e o que o programa ensina")},
        {QStringLiteral("CameraVisao1"),
         tr("Redesenha a vista da câmera das barras, como o botão \"Camera\"")},
        {QStringLiteral("CopiarImagem1"),
         tr("Põe a imagem da vista na área de transferência, nos pixels da tela")},
        {QStringLiteral("AmpliacaoMais1"), tr("Amplia a vista um passo")},
        {QStringLiteral("AmpliacaoMenos1"), tr("Reduz a vista um passo")},
        {QStringLiteral("Enquadrar1"), tr("Enquadra de novo a cena inteira")},
        {QStringLiteral("ExportarExterna1"), tr("Grava a imagem da vista externa em PNG ou SVG")},
        {QStringLiteral("Copiar1"), tr("Copia o texto selecionado")},
        {QStringLiteral("CopiarLatex1"), tr("Copia a seleção como uma tabela LaTeX")},
        {QStringLiteral("CopiarTudo1"), tr("Copia a folha inteira")}};
    // Keyed by the name of the QMenu, not of its action: Monta, for one, names the Exemplos1 menu
    // and leaves the action that opens it unnamed.
    const std::map<QString, QString> submenus = {
        {QStringLiteral("Exemplos1"), tr("Cenas prontas para começar")},
        {QStringLiteral("Recentes1"), tr("As últimas cenas abertas ou salvas")},
        {QStringLiteral("CameraPredefinida1"), tr("Câmeras em lugares conhecidos")},
        {QStringLiteral("Ampliacao1"), tr("O tamanho da imagem na tela")},
        {QStringLiteral("Idioma1"), tr("A língua dos textos")}};
    for (QAction* a : j.findChildren<QAction*>()) {
        // Separators are actions too, but have nothing to explain.
        if (a->isSeparator()) continue;
        const QString nome = a->objectName();
        QString dica;
        // The exact name is tried first, then the submenu, then the prefixes, and this order
        // matters. Camera1 and CameraVisao1 also begin with "Camera", and AmpliacaoMais1 with
        // "Ampliacao"; tested by prefix first, they would get the tips meant for the camera
        // presets and the zoom levels.
        if (const auto i = itens.find(nome); i != itens.end()) {
            dica = i->second;
        } else if (a->menu()) {
            // A submenu missing from the table ends here with an empty tip and does not go on to
            // the prefixes.
            const auto m = submenus.find(a->menu()->objectName());
            if (m != submenus.end()) dica = m->second;
        } else if (nome.startsWith(QLatin1String("Ampliacao"))) {
            dica = tr("Vista ampliada a %1").arg(a->text());
        } else if (nome.startsWith(QLatin1String("Exemplo"))) {
            // The caption may carry an & that marks its access letter, which would show up as a
            // plain character in a tip. It is removed from a copy, so the item keeps its letter.
            dica = tr("Abre a cena de exemplo \"%1\"").arg(QString(a->text()).remove('&'));
        } else if (nome.startsWith(QLatin1String("Camera"))) {
            dica = tr("Põe as barras e a câmera em %1").arg(QString(a->text()).remove('&'));
        }
        // Items that match nothing are left untouched, including the default tip Qt derives from
        // their caption.
        if (dica.isEmpty()) continue;
        // The status bar gets the sentence alone; only the tooltip adds the keys.
        a->setStatusTip(dica);
        a->setToolTip(ComTeclas(dica, a));
    }
    // Qt menus do not show their actions' tooltips unless told to, so without this the tips set
    // above would appear only in the status bar.
    for (QMenu* m : j.findChildren<QMenu*>()) m->setToolTipsVisible(true);
}
