#pragma once
// The pipeline inspector: the page control of Panel2 with its four sheets (camera and view
// point, the vectors n, v and u, the matrices T, R and R·T, the perspective and final
// matrices). It shows every value as the viewing pipeline computes it.

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <array>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/pipeline_gravado.h"
#include "geometry/transformacao_visao.h"

class QLabel;
class QObject;
class QLineEdit;
class QTabWidget;
class QWidget;
class QRect;
class TGradeTexto;

// A value's bits, as many as carry it: what a control was last given to show.
struct TBits {
    std::array<char, 16> b{};
    int n = 0;
    QByteArrayView Vista() const { return {b.data(), n}; }
    bool operator==(const TBits& o) const { return Vista() == o.Vista(); }
};

class TInspetor : public TObservadorPerspectiva {
    Q_DECLARE_TR_FUNCTIONS(TInspetor)

  public:
    // Builds Paginas inside panel, aligned to its right edge.
    explicit TInspetor(QWidget* panel);

    // The tabs' and the sheets' captions in the interface language.
    void Retraduz();

    void MostraCamera(double x, double y, double z) override;
    void MostraPontoVisao(double x, double y, double z) override;
    void MostraN(const TVetor& n, long double comprimento) override;
    void MostraV(const TVetor& v, long double comprimento) override;
    void MostraU(const TVetor& u, long double comprimento) override;
    void MostraMatrizT(const TMatriz& t) override;
    void MostraMatrizR(const TMatriz& r) override;
    void MostraMatrizWcVcs(const TMatriz& rt) override;
    void MostraDistancia(double d) override;
    void MostraMatrizPersp(const TMatriz& p) override;
    void MostraMatrizFinal(const TMatriz& f) override;

    QTabWidget* Paginas = nullptr;
    QLineEdit *CamX = nullptr, *CamY = nullptr, *CamZ = nullptr;
    QLineEdit *PontoX = nullptr, *PontoY = nullptr, *PontoZ = nullptr;
    QLineEdit *nX = nullptr, *nY = nullptr, *nZ = nullptr;
    QLineEdit *vX = nullptr, *vY = nullptr, *vZ = nullptr;
    QLineEdit *uX = nullptr, *uY = nullptr, *uZ = nullptr;
    QLabel *nNormal = nullptr, *vNormal = nullptr, *uNormal = nullptr, *LDistancia = nullptr;
    TGradeTexto *MatrizTGrid = nullptr, *MatrizRGrid = nullptr, *MatrizGrid = nullptr;
    TGradeTexto *PMatrizGrid = nullptr, *FMatrizGrid = nullptr;
    // What the panel shows, as values: for copying it out
    TPipelineGravado Mostrado;
    // The box shows again the value last written to it, over what was typed there.
    void Reescreve(QLineEdit* e);

  private:
    // What each edit and label last showed: the value's bits and the text made from them.
    struct TMostrado {
        std::optional<TBits> bits;  // none until the control has shown a value
        QString texto;
    };
    template <class T>
    void Escreve(QLineEdit* e, T valor);
    template <class T>
    void EscreveRotulo(QLabel* rotulo, T valor, int larguraMaxima = 0);
    void EscreveVetor(QLineEdit* x, QLineEdit* y, QLineEdit* z, const TVetor& v);

    std::unordered_map<const QObject*, TMostrado> mostrados_;
    // What each grid cell was last given: the value's bits and the cell's version after.
    struct TCelulaMostrada {
        std::optional<TBits> bits;
        unsigned versao = 0;
    };
    std::unordered_map<const TGradeTexto*, std::array<TCelulaMostrada, 16>> celulas_;
    void EscreveMatriz(TGradeTexto* grade, const TMatriz& m);
    // Each sheet and each caption with its source text.
    std::vector<std::pair<QWidget*, const char*>> abas_;
    std::vector<std::pair<QLabel*, const char*>> legendas_;

    QWidget* Folha(const char* nome, const char* aba);
    QLabel* Titulo(QWidget* folha, const char* nome, const char* texto, QRect r, int pixels);

    void MontaWC(QWidget* folha);
    void MontaVCS(QWidget* folha);
    void MontaMatriz(QWidget* folha);
    void MontaPerspect(QWidget* folha);
};
