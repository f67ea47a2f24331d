#pragma once
// The main window: its controls (named as designed), the handlers bound to their events and the
// scene steps, composing the scene document, the view's picture and a part for each addition.

#include <QCoreApplication>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "geometry/cena.h"
#include "language/idioma.h"
#include "render/canvas/canvas.h"

class CanvasRaster;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QStatusBar;
class QToolButton;
class TArquivos;
class TArrastoCamera;
class TArrastoPonto;
class TAuxilios;
class TCaixaPintura;
class TCameraAoVivo;
class TCameraDigitada;
class TDocaExterna;
class TDocumentoCena;
class TExercicios;
class TFolhaPonto;
class TFolhaSuperficie;
class TForma;
class TImagemVisao;
class TInspetor;
class TLeituraInspetor;
class TMenuAjuda;
class TMenuAmpliacao;
class TMenuContextoVisao;
class TMenuEditar;
class TNavegacaoVisao;
class TPassosCena;
class TRecentes;
class TSoltarArquivo;
class TVisao;
class TVistaArquivo;

class TPrincipal : public QMainWindow {
    // the window's captions are translated under its own name
    Q_DECLARE_TR_FUNCTIONS(TPrincipal)

  public:
    explicit TPrincipal(QWidget* pai = nullptr);
    ~TPrincipal() override;

    // Start-up
    void FormCreate();
    void FormActivate();

    // Camera controls and view commands
    void TrackBarXChange();
    void TrackBarYChange();
    void TrackBarZChange();
    void SpeedButton1Click();
    void Camera1Click();
    void Sair1Click();

    // Control point selection and editing
    void VisaoMouseDown(Qt::MouseButton botao, int x, int y);
    void VisaoClick();
    void SpBtSelClick();
    // Arrow keys in the view: the neighbouring point of the net, selected as a click does.
    bool VisaoKeyDown(int tecla);

    // Colour palette and picker
    void PaintBox1Paint(QPainter& pintor);
    void PaintBox2Paint(QPainter& pintor);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox2MouseMove(int x, int y);
    void PretoMouseMove(int x, int y);
    void PaintBox1MouseUp(Qt::MouseButton botao, int x, int y);

    // "Exibir" > "Idioma": the interface language, kept for the next runs
    void IdiomaClick(TIdioma idioma);

    // The scene steps, drawn into the view at its current size
    void CalculaPerspectiva(TVetor camera, TVetor ponto);
    void Eixos();
    void DesenharSuperficie();
    void SuperBezier();
    void ProjetaControle();
    void DesenhaControle();
    void LimpaVisao();

    // The bars at the camera's integer coordinates, and the camera with them
    void PoeBarras(const std::array<int, 3>& camera);
    // The view image's size in device pixels, with its scale k = zoom × device pixel ratio
    TTamanho TamanhoVisao() const;
    const CanvasRaster& Tela() const;

    TDocumentoCena& Documento;  // the scene: the one way to change it
    const TCena& Cena;          // the document's scene, as the steps compute and draw it

    QStatusBar* Status = nullptr;
    QLabel* StatusPanels[4] = {};
    QFrame *LPanel = nullptr, *CamPanel = nullptr, *CPanel = nullptr;
    QFrame *Panel1 = nullptr, *Panel2 = nullptr, *Panel4 = nullptr;
    TVisao* Visao = nullptr;
    QLabel* Label5 = nullptr;
    QSlider *TrackBarX = nullptr, *TrackBarY = nullptr, *TrackBarZ = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* SelCoord = nullptr;
    QLineEdit *PtControleX = nullptr, *PtControleY = nullptr, *PtControleZ = nullptr;
    QToolButton* SpBtSel = nullptr;
    TCaixaPintura *PaintBox1 = nullptr, *PaintBox2 = nullptr;
    TForma *CorAux = nullptr, *Preto = nullptr, *FundoShp = nullptr, *FrenteShp = nullptr;
    QToolButton *FundoBt = nullptr, *FrenteBt = nullptr;
    QMenu *Arquivo1 = nullptr, *Exibir1 = nullptr, *Idioma1 = nullptr;
    QAction *Sair1 = nullptr, *Camera1 = nullptr;
    QAction *IdiomaPortugues1 = nullptr, *IdiomaIngles1 = nullptr;
    std::unique_ptr<TInspetor> Inspetor;
    TFolhaPonto* FolhaPonto = nullptr;            // owned by the inspector's page control
    TFolhaSuperficie* FolhaSuperficie = nullptr;  // likewise

    // The view's picture, the steps drawing it, and the parts, each with its own state
    TImagemVisao* Imagem = nullptr;
    TPassosCena* Passos = nullptr;
    TArquivos* Arquivos = nullptr;
    TMenuEditar* Editar = nullptr;
    TArrastoPonto* Arrasto = nullptr;
    TAuxilios* Auxilios = nullptr;
    TCameraAoVivo* AoVivo = nullptr;
    TCameraDigitada* CameraDigitada = nullptr;
    TLeituraInspetor* Leitura = nullptr;
    TMenuAmpliacao* Ampliacao = nullptr;
    TDocaExterna* Doca = nullptr;
    TExercicios* Exercicios = nullptr;
    TNavegacaoVisao* Navegacao = nullptr;
    TMenuContextoVisao* MenuVisao = nullptr;
    TMenuAjuda* Ajuda = nullptr;
    TRecentes* Recentes = nullptr;
    TSoltarArquivo* Soltar = nullptr;
    TVistaArquivo* VistaArquivo = nullptr;
    TArrastoCamera* ArrastoCamera = nullptr;

  protected:
    void showEvent(QShowEvent* evento) override;
    bool focusNextPrevChild(bool proximo) override;
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

  private:
    void MontaLayout();
    void MontaMenu();
    void MontaStatus();
    void MontaCamPanel();
    void MontaCPanel();
    void MontaPanel4();
    void MontaPartes();
    void Liga();
    void MontaTeclado();
    void MontaIdioma(QMenu* exibir);
    void Retraduz();
    void RetraduzLegendas();
    std::vector<std::pair<QAction*, char>> LetrasAceleradores() const;
    // The guard; then the step is concluded, so the view and what shows the scene follow.
    void Executa(const std::function<void()>& handler);
    void TrackBarChange(QSlider* barra, int eixo, const char* prefixo);
    void MostraSelecionado();
    void Seleciona(int i, int j);

    bool ativado_ = false;
};
