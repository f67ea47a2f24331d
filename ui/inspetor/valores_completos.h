#pragma once
// "Valores completos": the inspector shows every value whole. The grids' columns take the
// width of their widest text, the vectors' boxes the width of theirs, each lone value gets a
// label, the disabled vector boxes become read-only ones (black, and Ctrl+C reaches them), and
// the "Ponto" sheet becomes a table (one labelled row a stage, columns x, y, z, w).
// The panel widens to hold it, only ever growing while on, and the window grows by as much,
// so the view keeps its width; where the screen has no more room, the sheets scroll sideways
// in what the window has. Off puts every control back where the design has it.

#include <QCoreApplication>
#include <QObject>
#include <QRect>
#include <array>
#include <unordered_map>
#include <vector>

class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;
class TFolhaPonto;
class TGradeTexto;
class TInspetor;
class TLarguraJanela;
class TUmaVezPorPasso;

class TValoresCompletos : public QObject {
  public:
    // painel is the inspector's panel; the window grows with it through largura.
    TValoresCompletos(TInspetor& inspetor, TFolhaPonto& ponto, QWidget* painel,
                      TLarguraJanela& largura);

    void Define(bool ligado);
    bool Ligado() const { return ligado_; }

    // Lays the sheets out for the texts they show now; nothing while off. Changes of the
    // texts call it once the handler that made them has finished.
    void Ajusta();
    // Layouts made so far: none while nothing changes.
    int Ajustes() const { return ajustes_; }

    // The width a line edit needs to show its whole text.
    static int LarguraNecessaria(const QLineEdit* e);
    // The width a grid column needs for its widest text.
    static int LarguraColuna(const TGradeTexto* grade, int coluna);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Agenda();
    // Moves or sizes w, keeping its designed place the first time.
    void Coloca(QWidget* w, const QRect& r);
    QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, int pixels, bool negrito,
                   unsigned cor);
    void Restaura();
    void LigaSinais();
    int AjustaWC();
    int AjustaVCS();
    int AjustaGrades();
    int AjustaPonto();
    void AjustaGrade(TGradeTexto* grade, int larguraFolha, std::vector<QWidget*> chanfros);
    void Sincroniza(int larguraFolha);
    // The panel at the width the window has for it, its sheets scrolling sideways in it.
    void Rola(int largura);
    // The sheets scrolled sideways by valor pixels.
    void Desloca(int valor);

    TInspetor& inspetor_;
    TFolhaPonto& ponto_;
    QWidget* painel_;
    TLarguraJanela& larguraJanela_;
    TUmaVezPorPasso* ajuste_ = nullptr;
    bool ligado_ = false;
    bool pontoLigado_ = false;
    int ajustes_ = 0;
    int larguraPainel_ = 0;  // the panel's and the page control's designed widths
    int larguraPaginas_ = 0;
    int sobra_ = -1;        // the page control's width beyond its sheets', once measured
    int largura_ = 0;       // the wide panel's width so far
    std::array<QRect, 3> refeito_;  // the panel, its page control and the area, as last laid out
    QRect paginasLayout_;   // the page control's place as the panel's layout last gave it
    QRect paginasProjeto_;  // the page control's designed place
    QScrollBar* rolagem_ = nullptr;
    std::unordered_map<QWidget*, QRect> projeto_;
    std::unordered_map<TGradeTexto*, std::array<int, 4>> colunas_;
    std::vector<QWidget*> novos_;            // shown only while on
    std::vector<QLineEdit*> desabilitados_;  // the designed disabled boxes, enabled read-only
    std::vector<QMetaObject::Connection> sinais_;
    // the labels of the lone values and of the point's columns, made the first time
    QLabel *rotuloN_ = nullptr, *rotuloV_ = nullptr, *rotuloU_ = nullptr, *rotuloD_ = nullptr;
    std::array<QLabel*, 4> colunasPonto_{};
};
