#pragma once
// The main window: its controls (named as designed), the scene it owns, and the handlers
// bound to the controls' events. Every handler runs inside the error guard.

#include <QCoreApplication>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "document/arquivo_cena.h"
#include "geometry/cena.h"
#include "language/idioma.h"
#include "render/canvas/canvas.h"
#include "ui/edit/edicao.h"

class CanvasGravado;
class CanvasRaster;
class QAction;
class QMenu;
class QFrame;
class QLabel;
class QLineEdit;
class QSlider;
class QStatusBar;
class QToolButton;
class TCaixaPintura;
class TCopiaInspetor;
class TFolhaPonto;
class TFolhaSuperficie;
class QUndoStack;
class TForma;
class TInspetor;
class TValoresCompletos;
class TVisao;
class TVistaExterna;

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

    // True perspective for single points, from the "Exibir" menu
    void PerspectivaTotal1Click();
    // Live camera: while checked, moving a bar redraws as "Camera" does
    void AtualizarAoMover1Click();
    // "Exibir" > "Idioma": the interface language, kept for the next runs
    void IdiomaClick(TIdioma idioma);
    // "Exibir" > "Valores completos": the inspector shows every value whole, kept for next runs
    void ValoresCompletos1Click();
    // Enter in a camera box of the "WC" sheet: the bars take the three values, then "Camera"
    void CameraDigitada();
    // "Exibir" > "Câmera": one of the preset positions, then "Camera"
    void CameraPredefinida(int indice);
    static std::array<int, 3> CameraPredefinidaPosicao(int indice);
    // The bars at the camera's integer coordinates, then "Camera"
    void PoeCamera(const std::array<int, 3>& camera);
    // "Exibir" > "Ampliação": the view's zoom in per cent (100, 150, 200, 300), kept for the
    // next runs; the picture is drawn again at once
    void AmpliacaoClick(int percentual);
    // One zoom up (passo 1) or down (-1), as Ctrl++ and Ctrl+- do
    void PassoAmpliacao(int passo);
    int Ampliacao() const { return ampliacao_; }
    // Image made again at the view's size and drawn by the last sequence, once per pass
    int VisoesRefeitas() const { return visoesRefeitas_; }
    // Live redraws made so far; one per pass of the event loop at most
    int RedesenhosAoVivo() const { return redesenhosAoVivo_; }

    // The scene steps, drawn into the view at its current size
    void CalculaPerspectiva(TVetor camera, TVetor ponto);
    void Eixos();
    void DesenharSuperficie();
    void SuperBezier();
    void ProjetaControle();
    void DesenhaControle();
    void LimpaVisao();

    // Scene files and picture export: the menu slots ask for a path, these take it
    void AbrirCena1Click();
    void SalvarCena1Click();
    void SalvarCenaComo1Click();
    void ExportarImagem1Click();
    bool AbreCena(const QString& caminho);
    bool SalvaCena(const QString& caminho);
    bool ExportaImagem(const QString& caminho);
    // The outside view's picture at its view's size, as it stands
    void ExportarExterna1Click();
    bool ExportaExterna(const QString& caminho);
    TDadosCena DadosAtuais() const;
    const QString& ArquivoCena() const { return arquivoCena_; }
    // A scene put on the window (bars, net, colours), its selection cleared; nothing drawn
    void PoeDados(const TDadosCena& dados);

    // The view image's size in device pixels, with its scale k = zoom × device pixel ratio
    TTamanho TamanhoVisao() const;
    const CanvasRaster& Tela() const { return *tela_; }
    // The calls that drew the view's picture (for SVG and the outside view's plane)
    const CanvasGravado& Desenho() const { return *desenho_; }

    TCena Cena;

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
    QAction *Sair1 = nullptr, *Camera1 = nullptr;
    QAction *AbrirCena1 = nullptr, *SalvarCena1 = nullptr, *SalvarCenaComo1 = nullptr;
    QAction* ExportarImagem1 = nullptr;
    QAction *VistaExterna1 = nullptr, *PerspectivaTotal1 = nullptr;
    TVistaExterna* VistaExterna = nullptr;
    QAction* AtualizarAoMover1 = nullptr;
    QMenu *Arquivo1 = nullptr, *Exibir1 = nullptr, *Idioma1 = nullptr;
    QAction *IdiomaPortugues1 = nullptr, *IdiomaIngles1 = nullptr;
    QMenu* Ampliacao1 = nullptr;
    QAction *Ampliacao100 = nullptr, *Ampliacao150 = nullptr, *Ampliacao200 = nullptr,
            *Ampliacao300 = nullptr;
    QAction *AmpliacaoMais1 = nullptr, *AmpliacaoMenos1 = nullptr;  // Ctrl++, Ctrl+-
    std::unique_ptr<TInspetor> Inspetor;
    TFolhaPonto* FolhaPonto = nullptr;  // owned by the inspector's page control
    QAction* ValoresCompletos1 = nullptr;
    QMenu* CameraPredefinida1 = nullptr;
    TValoresCompletos* ValoresCompletos = nullptr;  // owned by Panel2
    TCopiaInspetor* CopiaInspetor = nullptr;

    // Shaping the surface by hand: dragging a control point, undo and redo, the control net,
    // the points' labels, how S(s, t) is built, and the example scenes
    void VisaoMouseMove(Qt::MouseButtons botoes, Qt::KeyboardModifiers teclas, int x, int y);
    void VisaoMouseUp(Qt::MouseButton botao, Qt::KeyboardModifiers teclas, int x, int y);
    // Esc during a drag: the point goes back exactly and the drag ends.
    void CancelaArrasto();
    bool Arrastando() const { return arrasto_.Ativo; }
    void Desfazer1Click();
    void Refazer1Click();
    void RedeControle1Click();
    void RotulosPontos1Click();
    void Construcao1Click();
    void AbreExemplo(int indice);
    // "Setar"'s redraw: the pipeline, then the view with the net as it stands
    void RedesenhaComoSetar();
    // An undo step when the net or a colour differs from the last step's
    void RegistraPasso(TTipoPasso tipo, int i = 0, int j = 0);
    // A new history, from the scene as it stands
    void IniciaHistorico();
    QMenu *Editar1 = nullptr, *Exemplos1 = nullptr;
    QAction *Desfazer1 = nullptr, *Refazer1 = nullptr;
    QAction *RedeControle1 = nullptr, *RotulosPontos1 = nullptr, *Construcao1 = nullptr;
    QUndoStack* Historico = nullptr;
    TFolhaSuperficie* FolhaSuperficie = nullptr;  // owned by the inspector's page control

  protected:
    void showEvent(QShowEvent* evento) override;
    bool focusNextPrevChild(bool proximo) override;
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

  private:
    void MontaLayout();
    void MontaMenu();
    void MontaExibirAdicoes(QMenu* exibir);
    void MontaStatus();
    void MontaCamPanel();
    void MontaCPanel();
    void MontaPanel4();
    void Liga();
    // The guard, then the view is marked for repainting from its image.
    void Executa(const std::function<void()>& handler);
    void TrackBarChange(QSlider* barra, int eixo, const char* prefixo);
    void MostraSelecionado();
    void Seleciona(int i, int j);
    void MontaTeclado();
    void PreVisualiza(TCaixaPintura* caixa, int x, int y);
    void MontaArquivo(QMenu* arquivo);
    void LigaArquivo();
    void AtualizaTitulo();
    void MarcaAlteracoes();
    bool PodeDescartar();
    // The "Camera" command's steps; throws where a step fails
    void RedesenhaCamera();
    void MontaAoVivo(QMenu* exibir);
    void MontaIdioma(QMenu* exibir);
    // Every caption, menu item, tooltip and accessible text in the interface language
    void Retraduz();
    void RetraduzLegendas();
    // The menus' accelerator letters in the interface language
    std::vector<std::pair<QAction*, char>> LetrasAceleradores() const;
    void AgendaCameraAoVivo();
    void CameraAoVivo();
    // Reading and reusing the numbers: wide inspector, copying, typed and preset cameras
    void MontaExibirLeitura(QMenu* exibir);
    void MontaLeitura();
    void MontaCameraDigitada();
    void MontaCameraPredefinida(QMenu* exibir);
    void MontaBarrasCamera();
    void RetraduzLeitura();
    void RetraduzCameraPredefinida();
    std::vector<std::pair<QAction*, char>> LetrasLeitura() const;
    // The view's size: the window within the screen, the image following the view
    void MontaAmpliacao(QMenu* exibir);
    void ColocaNaTela();
    void AcomodaDoca();
    bool DocaAcoplada() const;
    void CriaImagem();
    void AgendaRefazVisao();
    void RefazVisao(bool sempre = false);
    void DesenhaUltimaSequencia();
    void MontaEditar();
    void MontaAuxilios(QMenu* exibir);
    void MontaExemplos(QMenu* arquivo);
    void MontaFolhaSuperficie();
    void LigaEdicao();
    void RetraduzEdicao();
    void ExemplosRetraduz();
    std::vector<std::pair<QAction*, char>> LetrasEdicao() const;
    std::vector<std::pair<QAction*, char>> LetrasDaJanela() const;
    void AtualizaEditar();
    TEstadoEdicao EstadoAtual() const;
    void AplicaEstado(const TEstadoEdicao& estado);
    void DesenhaComoSetar();
    void PassoArrasto(int x, int y, Qt::KeyboardModifiers teclas);
    void AgendaPassoArrasto();
    void AtualizaDepoisDoArrasto();

    std::unique_ptr<CanvasRaster> tela_;
    std::unique_ptr<CanvasGravado> desenho_;  // draws on tela_ and keeps the calls, for SVG
    std::optional<std::pair<TVetor, TVetor>> descrita_;  // camera and point the view describes
    QString arquivoCena_;                                // the file in play, if any
    TDadosCena salvos_;                                  // what it holds
    bool ativado_ = false;
    bool aoVivoPendente_ = false;
    int redesenhosAoVivo_ = 0;
    QString mensagemAoVivo_;  // what live mode put in the fourth status panel
    // The sequence that drew the picture last, drawn again when the image is made anew
    enum class TSequencia { Inicio, Camera, Setar } sequencia_ = TSequencia::Inicio;
    int ampliacao_ = 100;
    TTamanho tamanho_;  // of tela_
    bool refazerPendente_ = false;
    bool colocadaNaTela_ = false;
    // What the window grew by for the docked outside view, to give back when it goes
    int crescimentoDoca_ = 0;
    bool docaAcomodada_ = false;
    bool docaAcomodando_ = false;  // the window settles around the dock: no redraw meanwhile
    bool docaRestaurada_ = false;
    int visoesRefeitas_ = 0;
    QString mensagemRefeita_;  // what a failed redraw of a new image put in the status panel
    TArrasto arrasto_;
    QObject* filtroEsc_ = nullptr;  // Esc anywhere while a drag lasts
    QObject* FiltroEsc();
    TEstadoEdicao registrado_;  // the scene as the last undo step left it
};
