/*
 * One static table drives both the dispatch of key presses and the printed list of shortcuts.
 * AcaoDaTecla scans it from the top and returns the action of the first row that fits the part,
 * the key and the modifiers. LinhasTeclas walks the same rows in the same order, has LinhaTecla
 * turn each into translated text, and joins neighbours whose descriptions agree. Row order
 * therefore shapes the list, and rows without keys appear there but cannot match a press. The
 * table holds untranslated texts, which are looked up on each call.
 */
#include "ui/access/teclas.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>
#include <algorithm>

namespace {

using P = TParteTeclas;
using A = TAcaoTecla;
// Stands in both modifier columns: as the required set it means no modifier held, as the ignored
// set it means that no extra modifier is forgiven.
constexpr Qt::KeyboardModifiers Nenhum = Qt::NoModifier;
// Qt adds this flag to keys of the numeric pad, so a row that did not ignore it would refuse the
// pad's Enter and arrows.
constexpr Qt::KeyboardModifiers Teclado = Qt::KeypadModifier;
// Ignoring the full mask leaves nothing to compare, so such a row, with Nenhum required, takes its
// key under any combination: Ctrl+Shift+F still gives Enquadra.
constexpr Qt::KeyboardModifiers Todos = Qt::KeyboardModifierMask;

// the texts several rows share
constexpr const char* Vizinho = QT_TRANSLATE_NOOP("TTeclas", "Vista: o ponto de controle vizinho");
constexpr const char* Desloca = QT_TRANSLATE_NOOP("TTeclas", "Vista: desloca a imagem");
constexpr const char* Cursor = QT_TRANSLATE_NOOP("TTeclas", "Paleta: a cor sob o teclado");
constexpr const char* Gira = QT_TRANSLATE_NOOP("TTeclas", "Vista externa: gira");
constexpr const char* Roda = QT_TRANSLATE_NOOP("TTeclas", "Roda do mouse");
// Shift is ignored for the palette's movement keys, so the cursor still moves while Shift is held
// to choose the background colour.
constexpr Qt::KeyboardModifiers ShiftTeclado = Qt::ShiftModifier | Qt::KeypadModifier;

// clang-format off
const std::vector<TTeclaControle>& Tabela() {
    // Built on the first call and kept until the program ends. A new row goes beside those with
    // the same description, or the list shows them as separate lines. Rows of one part may share
    // keys only if their required modifiers differ in a bit neither ignores, as the palette's two
    // Enter rows do with Shift; otherwise the upper row takes presses meant for the lower.
    static const std::vector<TTeclaControle> tabela = {
        {P::Vista, {Qt::Key_Left}, Nenhum, Teclado, A::VizinhoEsquerda, Vizinho},
        {P::Vista, {Qt::Key_Right}, Nenhum, Teclado, A::VizinhoDireita, Vizinho},
        {P::Vista, {Qt::Key_Up}, Nenhum, Teclado, A::VizinhoAcima, Vizinho},
        {P::Vista, {Qt::Key_Down}, Nenhum, Teclado, A::VizinhoAbaixo, Vizinho},
        {P::Navegacao, {}, Nenhum, Nenhum, A::SoLista,
         QT_TRANSLATE_NOOP("TTeclas", "Vista: ampliação em torno do ponteiro"), Roda},
        {P::Navegacao, {}, Nenhum, Nenhum, A::SoLista, Desloca,
         QT_TRANSLATE_NOOP("TTeclas", "Botão do meio + arrastar")},
        {P::Navegacao, {Qt::Key_Space}, Nenhum, Todos, A::Desloca, Desloca,
         QT_TRANSLATE_NOOP("TTeclas", "%1 + arrastar")},
        {P::Janela, {}, Nenhum, Nenhum, A::SoLista,
         QT_TRANSLATE_NOOP("TTeclas", "O controle seguinte, o anterior"),
         QT_TRANSLATE_NOOP("TTeclas", "Tab, Shift+Tab")},
        {P::Janela, {}, Nenhum, Nenhum, A::SoLista,
         QT_TRANSLATE_NOOP("TTeclas", "Caixas do ponto: Setar"),
         QT_TRANSLATE_NOOP("TTeclas", "Enter")},
        {P::Botoes, {Qt::Key_Return, Qt::Key_Enter}, Nenhum, Teclado, A::Pressiona,
         QT_TRANSLATE_NOOP("TTeclas", "Botões: pressiona")},
        {P::Paleta, {Qt::Key_Left}, Nenhum, ShiftTeclado, A::CursorEsquerda, Cursor},
        {P::Paleta, {Qt::Key_Right}, Nenhum, ShiftTeclado, A::CursorDireita, Cursor},
        {P::Paleta, {Qt::Key_Up}, Nenhum, ShiftTeclado, A::CursorAcima, Cursor},
        {P::Paleta, {Qt::Key_Down}, Nenhum, ShiftTeclado, A::CursorAbaixo, Cursor},
        {P::Paleta, {Qt::Key_PageUp}, Nenhum, ShiftTeclado, A::CursorPaginaAcima, Cursor},
        {P::Paleta, {Qt::Key_PageDown}, Nenhum, ShiftTeclado, A::CursorPaginaAbaixo, Cursor},
        {P::Paleta, {Qt::Key_Home}, Nenhum, ShiftTeclado, A::CursorInicio, Cursor},
        {P::Paleta, {Qt::Key_End}, Nenhum, ShiftTeclado, A::CursorFim, Cursor},
        {P::Paleta, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}, Nenhum, Teclado,
         A::EscolheFrente, QT_TRANSLATE_NOOP("TTeclas", "Paleta: escolhe a cor da frente")},
        {P::Paleta, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}, Qt::ShiftModifier, Teclado,
         A::EscolheFundo, QT_TRANSLATE_NOOP("TTeclas", "Paleta: escolhe a cor do fundo")},
        {P::Barras, {Qt::Key_Right, Qt::Key_Up}, Qt::ShiftModifier, Teclado, A::BarraMais,
         QT_TRANSLATE_NOOP("TTeclas", "Barras da câmera: avança 100")},
        {P::Barras, {Qt::Key_Left, Qt::Key_Down}, Qt::ShiftModifier, Teclado, A::BarraMenos,
         QT_TRANSLATE_NOOP("TTeclas", "Barras da câmera: recua 100")},
        {P::VistaExterna, {Qt::Key_Left}, Nenhum, Todos, A::GiraEsquerda, Gira},
        {P::VistaExterna, {Qt::Key_Right}, Nenhum, Todos, A::GiraDireita, Gira},
        {P::VistaExterna, {Qt::Key_Up}, Nenhum, Todos, A::GiraAcima, Gira},
        {P::VistaExterna, {Qt::Key_Down}, Nenhum, Todos, A::GiraAbaixo, Gira},
        {P::VistaExterna, {Qt::Key_Plus}, Nenhum, Todos, A::Aproxima,
         QT_TRANSLATE_NOOP("TTeclas", "Vista externa: aproxima")},
        {P::VistaExterna, {Qt::Key_Minus}, Nenhum, Todos, A::Afasta,
         QT_TRANSLATE_NOOP("TTeclas", "Vista externa: afasta")},
        {P::VistaExterna, {Qt::Key_Home}, Nenhum, Todos, A::AngulosIniciais,
         QT_TRANSLATE_NOOP("TTeclas", "Vista externa: ângulos iniciais")},
        {P::VistaExterna, {Qt::Key_F}, Nenhum, Todos, A::Enquadra,
         QT_TRANSLATE_NOOP("TTeclas", "Vista externa: enquadra")},
        {P::VistaExterna, {}, Nenhum, Nenhum, A::SoLista,
         QT_TRANSLATE_NOOP("TTeclas", "Vista externa: ampliação em torno do ponteiro"), Roda},
        {P::VistaExterna, {}, Nenhum, Nenhum, A::SoLista,
         QT_TRANSLATE_NOOP("TTeclas", "Vista externa: desloca"),
         QT_TRANSLATE_NOOP("TTeclas", "Botão do meio ou Shift + arrastar")},
        {P::ArrastoCamera, {Qt::Key_Escape}, Nenhum, Todos, A::DesfazArrasto,
         QT_TRANSLATE_NOOP("TTeclas", "Vista externa: desfaz o arrasto da câmera")},
        {P::Janela, {}, Nenhum, Nenhum, A::SoLista,
         QT_TRANSLATE_NOOP("TTeclas", "Abre o menu da letra sublinhada"),
         QT_TRANSLATE_NOOP("TTeclas", "Alt + letra")},
    };
    return tabela;
}
// clang-format on

QString Traduz(const char* texto) {
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
    // and gives the source text back.
    return QCoreApplication::translate("TTeclas", texto);
}

}  // namespace

// The span points into the static vector, so a caller may keep it.
std::span<const TTeclaControle> TabelaTeclas() {
    return Tabela();
}

// The ignored modifiers are masked off and the rest must equal the row's exactly. Shift with the
// pad's Enter in Paleta arrives as Shift and Keypad; without Keypad it is Shift, so the
// EscolheFrente row, which wants none, fails and the EscolheFundo row takes it. A modifier put in
// both columns would keep its row from ever matching.
TAcaoTecla AcaoDaTecla(TParteTeclas parte, int tecla, Qt::KeyboardModifiers modificadores) {
    for (const TTeclaControle& t : Tabela())
        if (t.Parte == parte && (modificadores & ~t.Ignorados) == t.Modificadores &&
            std::find(t.Teclas.begin(), t.Teclas.end(), tecla) != t.Teclas.end())
            return t.Acao;
    // The bar and palette filters return false on this, which leaves the event to the widget: a
    // plain arrow on a camera bar ends here.
    return TAcaoTecla::Nenhuma;
}

TLinhaTecla LinhaTecla(const TTeclaControle& t) {
    QStringList teclas;
    for (int k : t.Teclas)
        teclas << QKeySequence(QKeyCombination(t.Modificadores, static_cast<Qt::Key>(k)))
                      .toString(QKeySequence::NativeText);
    const QString nomes = teclas.join(QStringLiteral(", "));
    QString texto = nomes;
    // The Space row of Desloca puts the key's name into "%1 + arrastar". A row without keys has no
    // marker to fill, and arg() would warn about it, so its text is taken as it is.
    if (t.Gesto) texto = t.Teclas.empty() ? Traduz(t.Gesto) : Traduz(t.Gesto).arg(nomes);
    return {texto, Traduz(t.Descricao)};
}

std::vector<TLinhaTecla> LinhasTeclas() {
    // rows next to each other that do the same are one line of the list
    std::vector<TLinhaTecla> linhas;
    for (const TTeclaControle& t : Tabela()) {
        TLinhaTecla l = LinhaTecla(t);
        // Compares translated texts, and only with the last line, so equal rows further apart stay
        // separate. The four Vizinho rows become one line with four arrow names.
        if (!linhas.empty() && linhas.back().Descricao == l.Descricao)
            linhas.back().Teclas += QStringLiteral(", ") + l.Teclas;
        else
            linhas.push_back(std::move(l));
    }
    return linhas;
}
