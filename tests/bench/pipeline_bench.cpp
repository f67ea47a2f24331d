// Timings of the work behind one "Camera" press, side by side with what the image costs on
// its own: clearing it with QImage::fill and drawing the same picture with QPainter; and the
// redraw on a large screen against the fill of its image (TelaGrande).
//
// LadoALado takes every case once per round, in turn, and reports the medians and the
// median ratio per round as counters, so a ratio holds when the machine's speed drifts.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QEventLoop>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "document/documento_cena.h"
#include "geometry/transformacao_visao.h"
#include "render/canvas/canvas_raster.h"
#include "render/scene/eixos.h"
#include "render/scene/grade.h"
#include "render/scene/marcadores.h"
#include "render/scene/piso.h"
#include "render/tela.h"
#include "surface/bezier.h"
#include "tests/render/canvas/canvas_gravador.h"
#include "tests/render/observador_mudo.h"
#include "ui/camera/camera_ao_vivo.h"
#include "ui/edit/auxilios.h"
#include "ui/edit/menu_editar.h"
#include "ui/inspetor/leitura.h"
#include "ui/outside/doca_externa.h"
#include "ui/view/ampliacao.h"
#include "ui/view/imagem_visao.h"
#include "ui/view/visao_widget.h"
#include "ui/window/arquivos.h"
#include "ui/window/principal.h"

namespace {

constexpr TTamanho Visao{708, 400};

TCena CenaPadrao() {
    TCena cena;
    IniciaCena(cena);
    ObservadorMudo mudo;
    CalculaPerspectiva(cena, cena.PosCamera, cena.PontoVisao, mudo);
    InicializaControle(cena.RedeControle);
    cena.CorFrente = RGB(0, 0, 255);
    cena.CorFundo = RGB(192, 192, 192);
    return cena;
}

// The "Camera" command's drawing, camera above the floor.
void Redesenha(TCena& cena, Canvas& tela) {
    LimpaVisao(tela, Visao);
    Eixos(tela, Visao, cena.MatrizFinal, FonteEixos());
    DesenharSuperficie(cena, tela, Visao);
    SuperBezier(cena, tela, Visao);
    ProjetaControle(cena, cena.RedeControle);
    DesenhaControle(tela, Visao, cena, cena.RedeProjetada);
}

QColor Cor(TCor c) {
    return QColor(Vermelho(c), Verde(c), Azul(c));
}

// The same picture as plain QPainter calls: the redraw's calls, recorded once.
class FiguraQPainter {
  public:
    FiguraQPainter() {
        TCena cena = CenaPadrao();
        Redesenha(cena, gravador_);
        fonte_.setPixelSize(11);
        fonte_.setBold(true);
    }

    void Desenha(QImage& imagem) const {
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(fonte_);
        for (const auto& c : gravador_.chamadas) {
            switch (c.tipo) {
                case CanvasGravador::Tipo::Rectangle:
                    p.fillRect(QRect(QPoint(int(c.a), int(c.b)), QPoint(int(c.c), int(c.d))),
                               Cor(c.pincel));
                    break;
                case CanvasGravador::Tipo::LineTo:
                    p.setPen(Cor(c.cor));
                    p.drawLine(int(c.a), int(c.b), int(c.c), int(c.d));
                    break;
                case CanvasGravador::Tipo::Ellipse:
                    p.setPen(Cor(c.cor));
                    p.setBrush(Cor(c.pincel));
                    p.drawEllipse(
                        QRect(QPoint(int(c.a), int(c.b)), QPoint(int(c.c) - 1, int(c.d) - 1)));
                    break;
                case CanvasGravador::Tipo::TextOut:
                    p.setPen(Cor(RGB(0, 0, 128)));
                    p.setBackground(Cor(c.pincel));
                    p.setBackgroundMode(Qt::OpaqueMode);
                    p.drawText(int(c.a), int(c.b) + 11, QString::fromStdString(c.texto));
                    break;
                default:
                    break;
            }
        }
    }

    std::size_t Linhas() const { return gravador_.Apenas(CanvasGravador::Tipo::LineTo).size(); }

  private:
    CanvasGravador gravador_;
    QFont fonte_;
};

// The main window, shown offscreen once and kept for every case that needs it.
std::unique_ptr<TPrincipal> janela;

TPrincipal& Janela() {
    if (!janela) {
        janela = std::make_unique<TPrincipal>();
        janela->show();
        QApplication::processEvents();
    }
    return *janela;
}

// The command as the button runs it, and the paint the event loop then owes the view.
[[gnu::noinline]] void PressionaCamera(TPrincipal& janela) {
    janela.SpeedButton1Click();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

void Fill(benchmark::State& estado) {
    QImage imagem(Visao.Largura, Visao.Altura, QImage::Format_RGB32);
    for (auto _ : estado) {
        imagem.fill(qRgb(255, 255, 255));
        benchmark::DoNotOptimize(imagem.constBits());
    }
}
BENCHMARK(Fill)->Unit(benchmark::kMicrosecond);

void QPainterMesmaFigura(benchmark::State& estado) {
    const FiguraQPainter figura;
    QImage imagem(Visao.Largura, Visao.Altura, QImage::Format_RGB32);
    for (auto _ : estado) {
        figura.Desenha(imagem);
        benchmark::DoNotOptimize(imagem.constBits());
    }
    estado.counters["linhas"] = static_cast<double>(figura.Linhas());
}
BENCHMARK(QPainterMesmaFigura)->Unit(benchmark::kMicrosecond);

// Clear, axes, floor, mesh and markers into the 708 × 400 view image.
void RedesenhoCompleto(benchmark::State& estado) {
    TCena cena = CenaPadrao();
    CanvasRaster tela(Visao.Largura, Visao.Altura);
    for (auto _ : estado) Redesenha(cena, tela);
}
BENCHMARK(RedesenhoCompleto)->Unit(benchmark::kMicrosecond);

// Each step of the redraw timed where it stands in a whole redraw, so it finds the image as
// the steps before it leave it (the clear, for one, has a whole picture to wipe).
enum class Passo { LimpaVisao, Eixos, DesenharSuperficie, SuperBezier, Marcadores };

template <class F>
double Micros(F&& f);

void PassoDoRedesenho(benchmark::State& estado, Passo passo) {
    TCena cena = CenaPadrao();
    CanvasRaster tela(Visao.Largura, Visao.Altura);
    Redesenha(cena, tela);
    for (auto _ : estado) {
        double t = 0;
        const auto mede = [&](Passo p, auto&& f) {
            if (p == passo)
                t = Micros(f);
            else
                f();
        };
        mede(Passo::LimpaVisao, [&] { LimpaVisao(tela, Visao); });
        mede(Passo::Eixos, [&] { Eixos(tela, Visao, cena.MatrizFinal, FonteEixos()); });
        mede(Passo::DesenharSuperficie, [&] { DesenharSuperficie(cena, tela, Visao); });
        mede(Passo::SuperBezier, [&] { SuperBezier(cena, tela, Visao); });
        mede(Passo::Marcadores, [&] {
            ProjetaControle(cena, cena.RedeControle);
            DesenhaControle(tela, Visao, cena, cena.RedeProjetada);
        });
        estado.SetIterationTime(t / 1e6);
    }
}
BENCHMARK_CAPTURE(PassoDoRedesenho, LimpaVisao, Passo::LimpaVisao)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PassoDoRedesenho, Eixos, Passo::Eixos)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PassoDoRedesenho, DesenharSuperficie, Passo::DesenharSuperficie)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PassoDoRedesenho, SuperBezier, Passo::SuperBezier)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PassoDoRedesenho, Marcadores, Passo::Marcadores)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The mesh's drawing alone, without its evaluation.
void DesenhaGridPadrao(benchmark::State& estado) {
    TCena cena = CenaPadrao();
    CanvasRaster tela(Visao.Largura, Visao.Altura);
    AvaliaMalha(cena.RedeControle, cena.Malha);
    for (auto _ : estado) DesenhaGrid(tela, Visao, cena.Malha, cena.MatrizFinal, cena.CorFrente);
}
BENCHMARK(DesenhaGridPadrao)->Unit(benchmark::kMicrosecond);

void CalculaPipeline(benchmark::State& estado) {
    TCena cena = CenaPadrao();
    ObservadorMudo mudo;
    for (auto _ : estado) {
        CalculaPerspectiva(cena, cena.PosCamera, cena.PontoVisao, mudo);
        benchmark::DoNotOptimize(cena.MatrizFinal);
    }
}
BENCHMARK(CalculaPipeline);

void AvaliaMalhaPadrao(benchmark::State& estado) {
    TCena cena = CenaPadrao();
    for (auto _ : estado) {
        AvaliaMalha(cena.RedeControle, cena.Malha);
        benchmark::DoNotOptimize(cena.Malha);
    }
}
BENCHMARK(AvaliaMalhaPadrao);

// "Camera" on the shown window: pipeline and inspector, the redraw with the floor's eight
// repaints, and the view's paint that follows.
void CameraNaJanela(benchmark::State& estado) {
    TPrincipal& janela = Janela();
    for (auto _ : estado) PressionaCamera(janela);
}
BENCHMARK(CameraNaJanela)->Unit(benchmark::kMicrosecond);

// The same with the camera moving back and forth, so the inspector's values do change.
void CameraNaJanelaMovendo(benchmark::State& estado) {
    TPrincipal& janela = Janela();
    int vez = 0;
    for (auto _ : estado) {
        janela.Documento.Calculo().PosCamera[1] = (++vez % 2) ? 1400 : 1500;
        PressionaCamera(janela);
    }
    janela.Documento.Calculo().PosCamera[1] = 1500;
    PressionaCamera(janela);
}
BENCHMARK(CameraNaJanelaMovendo)->Unit(benchmark::kMicrosecond);

// A drag of control point [2,3] in the shown window, as the platform's events drive it.
class TArrastoBench {
  public:
    explicit TArrastoBench(TPrincipal& janela) : j_(janela) {
        const TPonto& p = j_.Cena.RedeProjetada(2, 3);
        const TPixel s = PontoTela(p.x, p.y, j_.TamanhoVisao());
        const double r = j_.Visao->devicePixelRatioF();  // events come in the view's own pixels
        de_ = QPoint(static_cast<int>(s.x / r), static_cast<int>(s.y / r));
        Mouse(QEvent::MouseButtonPress, de_, Qt::LeftButton, Qt::LeftButton);
        Passo();  // beyond the drag distance: the drag has begun
    }
    ~TArrastoBench() {
        Mouse(QEvent::MouseButtonRelease, de_, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
        j_.Documento.Historico().undo();
        QApplication::processEvents();
    }

    // The pointer moves; the queued step places the point and redraws; the view is painted.
    [[gnu::noinline]] void Passo() {
        Mouse(QEvent::MouseMove, de_ + QPoint((++vez_ % 2) ? 20 : 30, -10), Qt::NoButton,
              Qt::LeftButton);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }

  private:
    void Mouse(QEvent::Type tipo, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(tipo, QPointF(p), j_.Visao->mapToGlobal(QPointF(p)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(j_.Visao, &e);
    }

    TPrincipal& j_;
    QPoint de_;
    int vez_ = 0;
};

void PassoDeArrasto(benchmark::State& estado) {
    TArrastoBench arrasto(Janela());
    for (auto _ : estado) arrasto.Passo();
}
BENCHMARK(PassoDeArrasto)->Unit(benchmark::kMicrosecond);

template <class F>
double Micros(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

double Mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    const auto meio = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), meio, v.end());
    return *meio;
}

// One round: each case once, in turn; the counters are medians over the rounds.
void LadoALado(benchmark::State& estado) {
    QImage limpa(Visao.Largura, Visao.Altura, QImage::Format_RGB32);
    QImage pintada(Visao.Largura, Visao.Altura, QImage::Format_RGB32);
    const FiguraQPainter figura;
    TCena cena = CenaPadrao();
    CanvasRaster tela(Visao.Largura, Visao.Altura);
    TPrincipal& janela = Janela();

    std::vector<double> fill, qpainter, redesenho, camera;
    std::vector<double> rQPainter, rRedesenho, rCamera, rRedesenhoQPainter;
    for (auto _ : estado) {
        const double f = Micros([&] {
            limpa.fill(qRgb(255, 255, 255));
            benchmark::DoNotOptimize(limpa.constBits());
        });
        const double q = Micros([&] { figura.Desenha(pintada); });
        const double r = Micros([&] { Redesenha(cena, tela); });
        const double c = Micros([&] { PressionaCamera(janela); });
        estado.SetIterationTime((f + q + r + c) / 1e6);
        fill.push_back(f);
        qpainter.push_back(q);
        redesenho.push_back(r);
        camera.push_back(c);
        rQPainter.push_back(q / f);
        rRedesenho.push_back(r / f);
        rCamera.push_back(c / f);
        rRedesenhoQPainter.push_back(r / q);
    }
    estado.counters["fill_us"] = Mediana(fill);
    estado.counters["qpainter_us"] = Mediana(qpainter);
    estado.counters["redesenho_us"] = Mediana(redesenho);
    estado.counters["camera_us"] = Mediana(camera);
    estado.counters["qpainter/fill"] = Mediana(rQPainter);
    estado.counters["redesenho/fill"] = Mediana(rRedesenho);
    estado.counters["camera/fill"] = Mediana(rCamera);
    estado.counters["redesenho/qpainter"] = Mediana(rRedesenhoQPainter);
}
BENCHMARK(LadoALado)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A large screen: the redraw into a 1920 × 1080 device-pixel image against QImage::fill of
// that image, unzoomed (k = 1: the design's picture in a larger view) and at k = 2 (a
// 960 × 540 view at a device pixel ratio of 2, or 200 %), in rounds as LadoALado.
void TelaGrande(benchmark::State& estado) {
    const double k = static_cast<double>(estado.range(0));
    const TTamanho grande{1920, 1080, k, 1};
    QImage limpa(grande.Largura, grande.Altura, QImage::Format_RGB32);
    TCena cena = CenaPadrao();
    CanvasRaster tela(grande.Largura, grande.Altura);
    tela.DefineLarguraLinha(LarguraLinha(grande));
    const auto redesenha = [&] {
        LimpaVisao(tela, grande);
        Eixos(tela, grande, cena.MatrizFinal, FonteEixos());
        DesenharSuperficie(cena, tela, grande);
        SuperBezier(cena, tela, grande);
        ProjetaControle(cena, cena.RedeControle);
        DesenhaControle(tela, grande, cena, cena.RedeProjetada);
    };
    std::vector<double> fill, redesenho, razao;
    for (auto _ : estado) {
        const double f = Micros([&] {
            limpa.fill(qRgb(255, 255, 255));
            benchmark::DoNotOptimize(limpa.constBits());
        });
        const double r = Micros(redesenha);
        estado.SetIterationTime((f + r) / 1e6);
        fill.push_back(f);
        redesenho.push_back(r);
        razao.push_back(r / f);
    }
    estado.counters["fill_us"] = Mediana(fill);
    estado.counters["redesenho_us"] = Mediana(redesenho);
    estado.counters["redesenho/fill"] = Mediana(razao);
}
BENCHMARK(TelaGrande)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
// A drag step against "Camera", each once per round, in turn, on the same window (the drag
// stays on; "Camera" redraws the same scene): medians and the median ratio per round.
void ArrastoECamera(benchmark::State& estado) {
    TPrincipal& janela = Janela();
    std::vector<double> camera, arrasto, razao;
    TArrastoBench a(janela);
    for (auto _ : estado) {
        const double p = Micros([&] { a.Passo(); });
        const double c = Micros([&] { PressionaCamera(janela); });
        estado.SetIterationTime((p + c) / 1e6);
        arrasto.push_back(p);
        camera.push_back(c);
        razao.push_back(p / c);
    }
    estado.counters["arrasto_us"] = Mediana(arrasto);
    estado.counters["camera_us"] = Mediana(camera);
    estado.counters["arrasto/camera"] = Mediana(razao);
}
BENCHMARK(ArrastoECamera)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The events of a fifth of a second: the window and its docks settle.
void Acomoda() {
    const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < fim) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A lecture's window: maximised on a 1920 × 1080 screen (device pixel ratio 1, or 2 on the
// second screen), the outside view docked, the net, the labels and the construction drawn,
// the inspector open with full values and the live camera on.
std::unique_ptr<TPrincipal> JanelaTudoLigado(int razao) {
    auto j = std::make_unique<TPrincipal>();
    QScreen* tela = nullptr;
    for (QScreen* t : QGuiApplication::screens())
        if (qRound(t->devicePixelRatio()) == razao) tela = t;
    j->show();
    QApplication::processEvents();
    if (tela) {
        j->windowHandle()->setScreen(tela);
        j->move(tela->availableGeometry().topLeft());
    }
    j->showMaximized();
    QApplication::processEvents();
    j->Camera1Click();
    Acomoda();
    for (QAction* a : {j->Leitura->ValoresCompletos1, j->Doca->VistaExterna1,
                       j->Auxilios->RedeControle1, j->Auxilios->RotulosPontos1,
                       j->Auxilios->Construcao1, j->AoVivo->AtualizarAoMover1}) {
        if (!a->isChecked()) a->trigger();
        Acomoda();
    }
    j->showMaximized();  // again: the panels may have asked for room of their own
    Acomoda();
    PressionaCamera(*j);
    return j;
}

// A bar moved with "Atualizar ao mover" on: the queued step redraws as "Camera" does.
[[gnu::noinline]] void PassoAoVivo(TPrincipal& j, int& vez) {
    j.TrackBarX->setValue((++vez % 2) ? 990 : 1000);
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// The processor time of a step and of all it leaves to the event loop: a window's paint
// waits for the platform's next frame (5 ms here), so the step is followed by 8 ms of the
// event loop, idle but for that paint, and the thread's own processor time is what counts.
template <class F>
double MicrosComPintura(F&& passo) {
    const auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    };
    const double t0 = cpu();
    passo();
    QEventLoop laco;
    QTimer::singleShot(8, &laco, &QEventLoop::quit);
    laco.exec();
    return cpu() - t0;
}

// Each step with everything on against the designed window's "Camera", each once per round,
// in turn, each with its paint: medians, and the median ratios per round.
void TudoLigado(benchmark::State& estado) {
    TPrincipal& projetada = Janela();
    auto j = JanelaTudoLigado(static_cast<int>(estado.range(0)));
    int vez = 0;
    for (int i = 0; i < 4; ++i) PassoAoVivo(*j, vez);  // the wide inspector has grown to fit
    PressionaCamera(*j);
    // what is measured: the view's size and ratio, and that every panel is on
    estado.counters["razao_pixel"] = j->Visao->devicePixelRatioF();
    estado.counters["visao_largura"] = j->Visao->width();
    estado.counters["janela_largura"] = j->width();
    estado.counters["tudo_ligado"] =
        j->Doca->VistaExterna1->isChecked() && j->Leitura->ValoresCompletos1->isChecked() &&
        j->Auxilios->Construcao1->isChecked() && j->AoVivo->AtualizarAoMover1->isChecked();
    const int refeitas = j->Imagem->Refeitas() + projetada.Imagem->Refeitas();
    std::vector<double> base, camera, vivo, arrasto, rCamera, rVivo, rArrasto;
    TArrastoBench a(*j);
    for (int i = 0; i < 4; ++i) a.Passo();
    for (auto _ : estado) {
        const double b = MicrosComPintura([&] { PressionaCamera(projetada); });
        const double c = MicrosComPintura([&] { PressionaCamera(*j); });
        const double v = MicrosComPintura([&] { PassoAoVivo(*j, vez); });
        const double p = MicrosComPintura([&] { a.Passo(); });
        estado.SetIterationTime((b + c + v + p) / 1e6);
        base.push_back(b);
        camera.push_back(c);
        vivo.push_back(v);
        arrasto.push_back(p);
        rCamera.push_back(c / b);
        rVivo.push_back(v / b);
        rArrasto.push_back(p / b);
    }
    // images made again for a new size: none, once the windows have settled
    estado.counters["refeitas"] = j->Imagem->Refeitas() + projetada.Imagem->Refeitas() - refeitas;
    estado.counters["camera_projetada_us"] = Mediana(base);
    estado.counters["camera_us"] = Mediana(camera);
    estado.counters["ao_vivo_us"] = Mediana(vivo);
    estado.counters["arrasto_us"] = Mediana(arrasto);
    estado.counters["camera/projetada"] = Mediana(rCamera);
    estado.counters["ao_vivo/projetada"] = Mediana(rVivo);
    estado.counters["arrasto/projetada"] = Mediana(rArrasto);
}
BENCHMARK(TudoLigado)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Two 1920 × 1080 screens, the second at a device pixel ratio of 2; the settings in a
// folder of the run's own, so the user's choices do not change what is measured.
bool TelasDoBench(const QTemporaryDir& pasta) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(pasta.path()));
    QFile f(pasta.filePath(QStringLiteral("telas.json")));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(R"({"screens": [
        {"name": "Um", "x": 0, "y": 0, "width": 1920, "height": 1080,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "Dois", "x": 1920, "y": 0, "width": 1920, "height": 1080,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
    f.close();
    return qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(f.fileName()));
}

}  // namespace

int main(int argc, char** argv) {
    const QTemporaryDir pasta;
    if (!TelasDoBench(pasta)) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    janela.reset();
    return 0;
}
