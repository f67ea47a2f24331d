#pragma once
// The inspector's sheet "Superfície": the parameters s and t (typed, with the decimal comma,
// or on sliders in steps of 0,01) and, for the net as it stands, how S(s, t) is built: the
// point, the sixteen weights and their sum, the tangents, the unit normal and every de
// Casteljau level, in the lines the command line's --superficie prints. Built the first time
// the inspector shows, as the "Ponto" sheet is.

#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <optional>

#include "document/superficie_texto.h"
#include "geometry/cena.h"
#include "render/canvas/canvas.h"
#include "surface/construcao.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class QSlider;
class QTabWidget;
class QTableWidget;
class QWidget;
class TDocumentoCena;

class TFolhaSuperficie : public QObject {
    Q_OBJECT

  public:
    // The sheet goes after the last page of paginas when painel first shows. It changes only
    // the scene's parameters and the order of the construction, through the document.
    TFolhaSuperficie(QTabWidget* paginas, QWidget* painel, TDocumentoCena& documento,
                     std::function<TTamanho()> visao);

    // Shows the construction for the scene as it stands (no-op until built).
    void Atualiza();
    // "Valores completos": every value whole, the columns headed x, y, z, and each row's
    // colour in the view beside its label.
    void DefineCompletos(bool ligado);
    void Retraduz();
    // The document's parameters and order, put from elsewhere (a file's view): shown.
    void ParametrosPostos();
    // S(s, t) while "Seguir na folha Ponto" is checked.
    std::optional<TPonto> PontoSeguido() const;

    QWidget* TabSuperficie = nullptr;
    QLineEdit *ParametroS = nullptr, *ParametroT = nullptr;
    QSlider *DeslizaS = nullptr, *DeslizaT = nullptr;
    QRadioButton *SPrimeiro = nullptr, *TPrimeiro = nullptr;
    QCheckBox* SeguirPonto = nullptr;
    QTableWidget* ConstrucaoGrid = nullptr;
    QLabel* SomaPesos = nullptr;
    QLabel* Estado = nullptr;

  signals:
    // The parameters, the order or the following of S(s, t) changed.
    void Mudou();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Monta();
    // k: 0 for s, 1 for t
    void Aplica(QLineEdit* caixa, QSlider* barra, int k);
    void Desliza(QLineEdit* caixa, int valor, int k);
    void DefineParametro(int k, double valor);
    void MostraParametros();
    // The table's columns as wide as their widest text; laid out when the table shows.
    void AjustaColunas();

    QTabWidget* paginas_;
    QWidget* painel_;
    TDocumentoCena& documento_;
    const TCena& cena_;
    std::function<TTamanho()> visao_;
    QLabel *rotuloS_ = nullptr, *rotuloT_ = nullptr;
    QScrollArea* rolagem_ = nullptr;
    bool completos_ = false;
    bool colunasPendentes_ = false;  // texts changed while the table was not shown
    // the table's texts for one construction, its last row (the pixel) written at each step
    struct TLinhasGuardadas {
        TEntradaConstrucao Entrada;
        std::vector<TLinhaTexto> Linhas;
        std::vector<std::optional<TCor>> Cores;  // the colour each row is drawn in, in the view
        double Soma = 0;
    };
    std::optional<TLinhasGuardadas> linhas_;
};
