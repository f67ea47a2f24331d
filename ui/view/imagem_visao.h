#pragma once
// The main view's picture: its image (in device pixels, at the zoom), the recorder the scene
// steps draw through, and the recipe of what it shows: which sequence drew it last, from which
// camera, with the matrices the pipeline left. A new size, zoom or device pixel ratio makes
// the image again and draws the same picture by that recipe, at most once per pass. It also
// keeps the cameras the pipeline was given: the last one tried, which the outside view shows
// (after a camera that failed, where that camera stands), and the last one computed, which the
// view's description names and the next sequence draws from.

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

#include "render/canvas/canvas.h"

class CanvasGravado;
class CanvasRaster;
class TDocumentoCena;
class TUmaVezPorPasso;
class TVisao;

class TImagemVisao : public QObject {
    Q_OBJECT

  public:
    // The sequences a picture is drawn by: start-up before the window is first shown (axes and
    // floor), start-up once shown (with the markers and the mesh), "Camera", "Setar".
    enum class TSequencia { Criacao, Inicio, Camera, Setar };

    TImagemVisao(TDocumentoCena& documento, TVisao* visao, int ampliacao, QObject* pai);
    ~TImagemVisao() override;

    // The image's size in device pixels, with its scale k = zoom × device pixel ratio.
    TTamanho Tamanho() const { return tamanho_; }
    int Ampliacao() const { return ampliacao_; }
    // What a zoom keeps in place: the projected point (X, Y) lands on image pixel Pixel.
    struct TAncora {
        TPixel Pixel;
        double X = 0, Y = 0;
    };
    // A zoom of Ampliacoes: the picture is drawn again at once, about fixo (the point at the
    // image's centre when none). False for any other value.
    bool DefineAmpliacao(int percentual, std::optional<TAncora> fixo = std::nullopt);
    // The pan: where the picture's origin is, in image pixels off the image's centre. A new
    // one draws the picture again at once; (0, 0) is the design's.
    TPixel Deslocamento() const { return {tamanho_.Dx, tamanho_.Dy}; }
    void DefineDeslocamento(TPixel deslocamento);

    // The image made at the view's size; the picture starts there.
    void Cria();
    // Where the scene steps draw: the image, through the recorder.
    Canvas& Desenho();
    const CanvasRaster& Tela() const { return *tela_; }
    const CanvasGravado& Gravado() const { return *desenho_; }

    // The sequence that has just drawn the picture, from the camera last computed.
    void Desenhou(TSequencia sequencia);
    // The camera and view point the pipeline is computed for, then whether it was computed;
    // CameraTentada and CameraMudou when they differ from the last ones.
    void Tentada(const TVetor& camera, const TVetor& ponto);
    void Calculada();

    // What the picture is drawn by, to be put back later (an exercise closed): the picture is
    // then drawn again by it, and the cameras announced as they were.
    struct TReceita {
        TSequencia Sequencia = TSequencia::Criacao;
        std::optional<TVetor> CameraDesenhada;
        std::optional<std::pair<TVetor, TVetor>> Tentada, Camera;
    };
    TReceita Receita() const { return {sequencia_, cameraDesenhada_, tentada_, camera_}; }
    void Restaura(const TReceita& receita);

    // The view's pixels that changed since the last call are marked for painting.
    void Mostra();
    // The image made again at the view's size, if that changed (always when sempre), and drawn
    // by the recipe; once per pass when scheduled.
    void Refaz(bool sempre = false);
    void AgendaRefaz();
    // While held (the window settling around a dock) a new size is not drawn; on release the
    // view is drawn again if its size did change.
    void Segura();
    void Solta();
    // Images made again so far.
    int Refeitas() const { return refeitas_; }

  signals:
    void CameraTentada(const TVetor& camera, const TVetor& ponto);
    void CameraMudou(const TVetor& camera, const TVetor& ponto);
    // A new image, drawn: what shows a pixel of it follows.
    void Refeita();
    // A redraw of a new image failed (the reason), or a later one succeeded (empty).
    void FalhaRedesenho(const QString& mensagem);

  private:
    void CriaImagem(TTamanho t);
    TTamanho TamanhoAtual() const;
    void DesenhaReceita();

    TDocumentoCena& documento_;
    TVisao* visao_;
    std::unique_ptr<CanvasRaster> tela_;
    std::unique_ptr<CanvasGravado> desenho_;  // draws on tela_ and keeps the calls, for SVG
    TTamanho tamanho_;
    int ampliacao_ = 100;
    TPixel deslocamento_;
    TSequencia sequencia_ = TSequencia::Criacao;
    std::optional<TVetor> cameraDesenhada_;  // of the picture's sequence
    std::optional<std::pair<TVetor, TVetor>> tentada_, camera_;
    TUmaVezPorPasso* refazer_ = nullptr;
    int segura_ = 0;
    int refeitas_ = 0;
};
