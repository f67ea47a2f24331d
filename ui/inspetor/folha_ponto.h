#pragma once
// The inspector's fifth sheet, "Ponto": the selected control point on its road through the
// pipeline (world, T·p, R·T·p, P·R·T·p, as the view places it, divided by w) and its pixel.
// The sheet is built the first time the inspector panel shows, so a run that never opens
// the inspector keeps the four designed sheets and spends nothing on this one.

#include <QCoreApplication>
#include <QObject>
#include <array>
#include <functional>
#include <optional>

#include "geometry/cena.h"
#include "render/rota_ponto.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

class TFolhaPonto : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TFolhaPonto)

  public:
    // The sheet goes after the last page of paginas when painel first shows.
    TFolhaPonto(QTabWidget* paginas, QWidget* painel, const TCena& cena,
                std::function<TTamanho()> visao);

    // Takes the matrices of a pipeline computation that finished; a failed one leaves the
    // road on the last picture's matrices.
    void PipelineCalculado(const TCena& cena);

    // Shows the road of the selected point as the scene now stands (no-op until built).
    void Atualiza();

    // While it gives a point, the sheet follows that point (S(s, t)) instead of the selection.
    std::function<std::optional<TPonto>()> PontoSeguido;

    // Captions, tooltips and accessible names in the interface language (no-op until built).
    void Retraduz();

    // One stage: its caption, the x, y, z and w fields, and the text shown in their place
    // when the stage has no value.
    struct TLinha {
        QLabel* Legenda = nullptr;
        std::array<QLineEdit*, 4> Campos{};
        QLabel* Estado = nullptr;
    };
    enum { Mundo, T, RT, PRT, Colocado, Dividido, NumLinhas };

    QWidget* TabPonto = nullptr;
    QLabel* Titulo = nullptr;
    QWidget* Rota = nullptr;
    std::array<TLinha, NumLinhas> Linhas{};
    QLabel* LegendaPixel = nullptr;
    QLabel* Pixel = nullptr;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Monta();
    void Mostra(TLinha& linha, const TEtapa& etapa);
    void MostraPixel(const TPixelRota& pixel);

    QTabWidget* paginas_;
    QWidget* painel_;
    const TCena& cena_;
    std::function<TTamanho()> visao_;
    TMatrizesVisao matrizes_{};
    bool temMatrizes_ = false;
};
