// The "Exibir" additions in the window: the outside view and true perspective for single
// points. With both off the window is what it always was.
#include <QAction>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>
#include <array>
#include <cmath>
#include <cstdlib>

#include "document/exporta_externa.h"
#include "language/configuracao.h"
#include "render/canvas/canvas_gravado.h"
#include "render/outside/imagem_plano.h"
#include "render/outside/legenda.h"
#include "render/outside/vista_orbita.h"
#include "render/projecao.h"
#include "render/scene/marcadores.h"
#include "tests/limite_tempo.h"
#include "tests/programa.h"
#include "tests/ui/janela_teste.h"
#include "ui/inspetor/grade_texto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/lugar_janela.h"
#include "ui/view/visao_widget.h"
#include "ui/window/dialogos.h"

namespace {

constexpr TCor Vermelha = RGB(255, 0, 0), Preta = 0;

// The bars start at 1000, where setting 1000 again changes nothing: rows avoid that value.
void Camera(TPrincipal& j, int x, int y, int z) {
    j.TrackBarX->setValue(x);
    j.TrackBarY->setValue(y);
    j.TrackBarZ->setValue(z);
    QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
}

// Everything the outside view must leave alone: the scene's numbers, the selection, the
// inspector's texts and the edit boxes.
QStringList Estado(const TPrincipal& j) {
    QStringList r;
    const TCena& c = j.Cena;
    const auto numeros = [&r](const auto& valores) {
        QStringList s;
        for (double v : valores) s << QString::number(v, 'g', 17);
        r << s.join(' ');
    };
    for (const TVetor* v : {&c.PosCamera, &c.PontoVisao, &c.VetorN, &c.VetorNUnitario,
                            &c.VetorVUnitario, &c.VetorUUnitario})
        numeros(v->Elem);
    for (const TMatriz* m :
         {&c.MatrizT, &c.MatrizR, &c.MatrizWcVcs, &c.MatrizPersp, &c.MatrizFinal})
        for (const auto& linha : m->Elem) numeros(linha);
    for (const TRede* rede : {&c.RedeControle, &c.RedeProjetada})
        for (const auto& linha : rede->P)
            for (const TPonto& p : linha) numeros(std::array<double, 3>{p.x, p.y, p.z});
    for (const auto& linha : c.Malha)
        for (const TPonto& p : linha) numeros(std::array<double, 3>{p.x, p.y, p.z});
    r << QString("%1 %2 %3 %4 %5 %6 %7")
             .arg(c.SelI)
             .arg(c.SelJ)
             .arg(c.Selecionado)
             .arg(c.CorFrente)
             .arg(c.CorFundo)
             .arg(c.Distancia, 0, 'g', 17)
             .arg(c.PerspectivaTotal);
    for (const QLineEdit* e : j.Panel2->findChildren<QLineEdit*>()) r << e->text();
    for (const QLabel* l : j.Panel2->findChildren<QLabel*>()) r << l->text();
    const TInspetor& in = *j.Inspetor;
    for (const TGradeTexto* g :
         {in.MatrizTGrid, in.MatrizRGrid, in.MatrizGrid, in.PMatrizGrid, in.FMatrizGrid})
        for (int l = 0; l < 4; ++l)
            for (int k = 0; k < 4; ++k) r << g->Celula(k, l);
    for (const QLineEdit* e : {j.PtControleX, j.PtControleY, j.PtControleZ}) r << e->text();
    r << j.SelCoord->text();
    for (const QLabel* l : j.StatusPanels) r << l->text();
    return r;
}

void Envia(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton botao,
           Qt::MouseButtons botoes) {
    QMouseEvent e(tipo, QPointF(p), w->mapToGlobal(QPointF(p)), botao, botoes, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Arrasta(QWidget* w, QPoint de, QPoint para) {
    Envia(w, QEvent::MouseButtonPress, de, Qt::LeftButton, Qt::LeftButton);
    Envia(w, QEvent::MouseMove, (de + para) / 2, Qt::NoButton, Qt::LeftButton);
    Envia(w, QEvent::MouseMove, para, Qt::NoButton, Qt::LeftButton);
    Envia(w, QEvent::MouseButtonRelease, para, Qt::LeftButton, Qt::NoButton);
}

void Roda(QWidget* w, int graus8) {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, graus8), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// The outside picture as the render layer draws it for the window's scene, main picture and
// orbit.
QImage Referencia(const TPrincipal& j, const TCameraMundo& camera) {
    const TVisaoExterna* v = j.Doca->VistaExterna->Visao;
    CanvasRaster tela(v->width(), v->height());
    const TLegenda legenda = LegendaExterna();
    DesenhaVistaExterna(tela, {v->width(), v->height()}, v->Orbita(), j.Cena, camera,
                        j.TamanhoVisao(), {&j.Imagem->Gravado(), &legenda});
    return tela.Imagem().copy();
}

// The part of the outside picture below the legend that is not white.
QRect Desenhado(const QImage& imagem, int topo) {
    QRect r;
    for (int y = topo; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (imagem.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
    return r;
}

QImage Externa(const TPrincipal& j) {
    const QImage* i = j.Doca->VistaExterna->Visao->Imagem();
    return i ? i->copy() : QImage();
}

// The pixel of a world point divided by w, for a camera looking at the origin, worked out
// here from the closed form of the pipeline: u horizontal, v = n × u, d = |C|.
TPixel PixelDividido(double cx, double cy, double cz, const TPonto& p) {
    const long double d =
        std::sqrt((long double)cx * cx + (long double)cy * cy + (long double)cz * cz);
    const long double n[3] = {cx / d, cy / d, cz / d};
    const long double h = std::sqrt((long double)cx * cx + (long double)cz * cz);
    const long double u[3] = {cz / h, 0, -cx / h};
    const long double v[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2],
                              n[0] * u[1] - n[1] * u[0]};
    const long double q[3] = {p.x - cx, p.y - cy, p.z - cz};
    const auto ponto = [&q](const long double* a) {
        return a[0] * q[0] + a[1] * q[1] + a[2] * q[2];
    };
    const long double s = d / -ponto(n);
    const long double x = ponto(u) * s, y = ponto(v) * s;
    for (long double c : {x, y})
        if (std::fabs(c - std::floor(c) - 0.5L) < 1e-6L) qWarning("too close to a tie");
    return {354 + std::llround(x), 200 - std::llround(y)};
}

}  // namespace

class TesteVistaExterna : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // every case starts where a first run does: no place kept for the outside view
        EsqueceLugarVistaExterna();
        janela = JanelaMostrada();
        doca = janela->findChild<QDockWidget*>("VistaExterna");
        QVERIFY(doca);
    }
    void cleanup() {
        janela.reset();
        erros.caixas.clear();
    }

    void controlesIniciais() {
        QAction* vista = janela->findChild<QAction*>("VistaExterna1");
        QAction* persp = janela->findChild<QAction*>("PerspectivaTotal1");
        QVERIFY(vista && persp);
        QCOMPARE(vista->text(), "Vista externa");
        QCOMPARE(persp->text(), "Perspectiva em todos os pontos");
        for (QAction* a : {vista, persp}) {
            QVERIFY(a->isCheckable());
            QVERIFY(!a->isChecked());
        }
        const QList<QAction*> exibir = janela->Exibir1->actions();
        QCOMPARE(exibir.value(0), janela->Camera1);
        QVERIFY(exibir.contains(vista));
        QVERIFY(exibir.contains(persp));
        QCOMPARE(doca->windowTitle(), "Vista externa");
        QVERIFY(doca->isHidden());
        QVERIFY(!doca->isFloating());
        QCOMPARE(janela->dockWidgetArea(doca), Qt::RightDockWidgetArea);
        QVERIFY(doca->features() & QDockWidget::DockWidgetFloatable);
        QCOMPARE(janela->Doca->VistaExterna->Visao->Enquadrar1->objectName(), "Enquadrar1");
        QCOMPARE(janela->Doca->VistaExterna->Visao->ExportarExterna1->objectName(),
                 "ExportarExterna1");
        QVERIFY(doca->findChild<QWidget*>("VisaoExterna") == janela->Doca->VistaExterna->Visao);
        QVERIFY(!janela->Cena.PerspectivaTotal);
        QVERIFY(erros.caixas.isEmpty());
    }

    // On, orbited, zoomed, reset and off again: the main view, the inspector, the scene and
    // the selection are as they were.
    void alternarNaoMudaNada() {
        janela->Camera1->trigger();
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 2, 3)));
        QVERIFY(janela->Cena.Selecionado);
        const QImage antes = Imagem(*janela);
        const QStringList estado = Estado(*janela);
        const QSize tamanho = janela->Visao->size();

        Abre();
        QVERIFY(doca->isVisible());
        QVERIFY(janela->Doca->VistaExterna1->isChecked());
        TVisaoExterna* v = janela->Doca->VistaExterna->Visao;
        Arrasta(v, {100, 100}, {160, 70});
        Roda(v, 240);
        QTest::mouseDClick(v, Qt::LeftButton, {}, {50, 50});
        QCOMPARE(Imagem(*janela), antes);
        QCOMPARE(janela->Visao->size(), tamanho);

        janela->Doca->VistaExterna1->trigger();
        QApplication::processEvents();
        QVERIFY(doca->isHidden());
        QVERIFY(!janela->Doca->VistaExterna1->isChecked());
        QCOMPARE(Imagem(*janela), antes);
        QCOMPARE(Estado(*janela), estado);
        QCOMPARE(janela->Visao->size(), tamanho);
        QVERIFY(erros.caixas.isEmpty());
    }

    // Dragging turns, the wheel moves nearer, a double-click puts the angles back and frames
    // again: the outside picture follows every step and the main one none.
    void orbita() {
        Abre();
        TVisaoExterna* v = janela->Doca->VistaExterna->Visao;
        const QImage principal = Imagem(*janela);
        const QImage inicial = Externa(*janela);
        const TOrbita enquadrada = v->Orbita();
        QCOMPARE(inicial.size(), v->size());
        QCOMPARE(inicial,
                 Referencia(*janela, CameraMundo(janela->Cena.PosCamera, janela->Cena.PontoVisao)));

        Arrasta(v, {100, 100}, {140, 80});
        QCOMPARE(v->Orbita().Azimute, TOrbita{}.Azimute - 20);
        QCOMPARE(v->Orbita().Elevacao, TOrbita{}.Elevacao - 10);
        QVERIFY(!v->Enquadrando());
        const QImage girada = Externa(*janela);
        QVERIFY(girada != inicial);
        Arrasta(v, {100, 100}, {100, 1000});
        QCOMPARE(v->Orbita().Elevacao, ElevacaoMaxima);

        Roda(v, 120);
        QCOMPARE(v->Orbita().Distancia, enquadrada.Distancia * 0.9);
        QVERIFY(Externa(*janela) != girada);

        QTest::mouseDClick(v, Qt::LeftButton, {}, {30, 30});
        QCOMPARE(v->Orbita().Azimute, TOrbita{}.Azimute);
        QCOMPARE(v->Orbita().Distancia, enquadrada.Distancia);
        QVERIFY(v->Enquadrando());
        QCOMPARE(Externa(*janela), inicial);
        QCOMPARE(Imagem(*janela), principal);
    }

    // Framed after every "Camera" until the user turns or zooms; from then on the user's
    // framing stays, until "Enquadrar" (F, or its menu item) frames again.
    void enquadrar() {
        Abre();
        TVisaoExterna* v = janela->Doca->VistaExterna->Visao;
        const TOrbita antes = v->Orbita();
        Camera(*janela, 300, 200, 400);
        QVERIFY(v->Orbita().Distancia < antes.Distancia);  // a nearer camera, a nearer framing
        Roda(v, -120);
        const TOrbita propria = v->Orbita();
        Camera(*janela, 2500, 2500, 2500);
        QCOMPARE(v->Orbita().Distancia, propria.Distancia);
        QCOMPARE(v->Orbita().Alvo.x, propria.Alvo.x);
        v->setFocus();
        QTest::keyClick(v, Qt::Key_F);
        QVERIFY(v->Enquadrando());
        QVERIFY(v->Orbita().Distancia > propria.Distancia);
        const TOrbita f = v->Orbita();
        Arrasta(v, {100, 100}, {160, 100});
        QVERIFY(!v->Enquadrando());
        v->Enquadrar1->trigger();
        QVERIFY(v->Enquadrando());
        QCOMPARE(v->Orbita().Azimute, f.Azimute - 30);  // framed where the user turned it
        QVERIFY(erros.caixas.isEmpty());
    }

    // After "Camera" at a table of cameras the picture fills the view: what is drawn below the
    // legend spans at least half its width or height, and the camera and the scene's centre
    // are in it.
    void enquadradaAposCamera_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("z");
        QTest::newRow("padrao") << 1500 << 1500 << 1499;
        QTest::newRow("perto") << 200 << 150 << 300;
        QTest::newRow("longe") << 2500 << 2500 << -1000;
        QTest::newRow("abaixo") << 1500 << -1000 << 700;
    }

    void enquadradaAposCamera() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, z);
        Abre();
        Camera(*janela, x, y, z);
        QVERIFY(erros.caixas.isEmpty());
        const TVisaoExterna* v = janela->Doca->VistaExterna->Visao;
        const QImage imagem = Externa(*janela);
        const TTamanho t = v->Tamanho();
        const int topo = AlturaLegenda(t, false, true);
        const QRect desenho = Desenhado(imagem, topo);
        QVERIFY2(desenho.width() >= imagem.width() / 2 ||
                     desenho.height() >= (imagem.height() - topo) / 2,
                 qPrintable(QStringLiteral("%1 × %2").arg(desenho.width()).arg(desenho.height())));
        const TMatriz f = MatrizOrbita(v->Orbita(), t);
        const TPixel camera = PixelDoPonto({double(x), double(y), double(z)}, f, t);
        const TPixel centro = PixelDoPonto({150, 0, 150}, f, t);
        for (const TPixel p : {camera, centro})
            QVERIFY(QRect(0, topo, imagem.width(), imagem.height() - topo)
                        .contains(int(p.x), int(p.y)));
    }

    // It redraws with the main picture: "Camera", a selection, "Setar".
    void segueAVistaPrincipal() {
        Abre();
        const QImage inicial = Externa(*janela);
        janela->TrackBarX->setValue(300);  // not applied yet: the outside view keeps its camera
        janela->Doca->VistaExterna->Atualiza();
        QCOMPARE(Externa(*janela), inicial);

        Camera(*janela, 1000, 500, 2000);
        QVERIFY(Externa(*janela) != inicial);
        const TCameraMundo camera = CameraMundo(janela->Cena.PosCamera, janela->Cena.PontoVisao);
        QCOMPARE(Externa(*janela), Referencia(*janela, camera));

        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 1, 1)));
        QVERIFY(janela->Cena.Selecionado);
        QCOMPARE(Externa(*janela), Referencia(*janela, camera));

        janela->PtControleY->setText("300");
        QTest::mouseClick(janela->SpBtSel, Qt::LeftButton);
        QCOMPARE(janela->Cena.RedeControle(1, 1).y, 300.0);
        QCOMPARE(Externa(*janela), Referencia(*janela, camera));
        QVERIFY(erros.caixas.isEmpty());
    }

    // The same camera pressed again draws the same picture: the outside view is left as it
    // is, not painted again; a camera that moves draws it again, as the render layer does.
    void mesmaCameraNaoRepinta() {
        Abre();
        Camera(*janela, 1000, 500, 2000);
        QApplication::processEvents();
        TContaEventos pinturas{QEvent::Paint};
        TVisaoExterna* v = janela->Doca->VistaExterna->Visao;
        v->installEventFilter(&pinturas);
        const QImage antes = Externa(*janela);
        Camera(*janela, 1000, 500, 2000);
        QTest::qWait(20);
        QCOMPARE(pinturas.n, 0);
        QCOMPARE(Externa(*janela), antes);
        Camera(*janela, 1100, 500, 2000);
        QTRY_VERIFY(pinturas.n > 0);
        v->removeEventFilter(&pinturas);
        const TCameraMundo camera = CameraMundo(janela->Cena.PosCamera, janela->Cena.PontoVisao);
        QCOMPARE(Externa(*janela), Referencia(*janela, camera));
        QVERIFY(erros.caixas.isEmpty());
    }

    // Painted again only where its pixels may have changed, the view on the screen still
    // shows its whole image after every step.
    void telaMostraAImagem() {
        Abre();
        for (const auto& [x, y, z] : {std::array{1000, 500, 2000}, std::array{-800, 300, 900},
                                      std::array{1000, 500, 2000}, std::array{200, 1500, -600}}) {
            Camera(*janela, x, y, z);
            QTest::qWait(30);
            QCOMPARE(DiferencaNaTelaExterna(*janela), QString());
        }
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 2, 2)));
        QTest::qWait(30);
        QCOMPARE(DiferencaNaTelaExterna(*janela), QString());
    }

    // A live redraw from a moved bar is a new main picture too; a failing live position keeps
    // the last good camera, as the main view keeps its last good picture.
    void segueOModoAoVivo() {
        Abre();
        janela->AoVivo->AtualizarAoMover1->trigger();
        janela->TrackBarZ->setValue(400);
        QApplication::processEvents();
        QCOMPARE(janela->Inspetor->CamZ->text(), "400");
        const TCameraMundo camera = CameraMundo(janela->Cena.PosCamera, janela->Cena.PontoVisao);
        QCOMPARE(camera.Posicao.z, 400.0);
        const QImage viva = Externa(*janela);
        QCOMPARE(viva, Referencia(*janela, camera));
        janela->TrackBarX->setValue(0);
        janela->TrackBarZ->setValue(0);
        QApplication::processEvents();
        QVERIFY(!janela->StatusPanels[3]->text().isEmpty());
        QCOMPARE(Externa(*janela), viva);
        QVERIFY(erros.caixas.isEmpty());
    }

    // A camera on the view point: the main view keeps its picture and shows the error once;
    // the outside view still draws the world and the camera's mark on the origin.
    void cameraQueFalha() {
        Abre();
        const QImage principal = Imagem(*janela);
        Camera(*janela, 0, 0, 0);
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(Imagem(*janela), principal);
        TVetor zero;
        zero.Dimensao = 4;
        zero.Elem = {0, 0, 0, 1};
        const TCameraMundo camera = CameraMundo(zero, zero);
        QVERIFY(!camera.Eixos);
        const QImage externa = Externa(*janela);
        QCOMPARE(externa, Referencia(*janela, camera));
        const TVisaoExterna* v = janela->Doca->VistaExterna->Visao;
        const TTamanho t{v->width(), v->height()};
        const TPixel o = PixelDoPonto({0, 0, 0}, MatrizOrbita(v->Orbita(), t), t);
        QCOMPARE(externa.pixelColor(int(o.x), int(o.y)), QColor(64, 64, 64));
        // the world is still there: the mesh in its blue, the markers in red
        for (const QColor cor : {QColor(0, 0, 255), QColor(255, 0, 0)}) {
            int vistos = 0;
            for (int y = 0; y < externa.height(); ++y)
                for (int x = 0; x < externa.width(); ++x) vistos += externa.pixelColor(x, y) == cor;
            QVERIFY2(vistos > 3, qPrintable(cor.name()));
        }
        QCOMPARE(erros.caixas.size(), 1);
    }

    void redimensiona() {
        Abre();
        doca->setFloating(true);
        doca->resize(600, 450);
        QApplication::processEvents();
        TVisaoExterna* v = janela->Doca->VistaExterna->Visao;
        QCOMPARE(Externa(*janela).size(), v->size());
        QVERIFY(v->width() > 500);
        QCOMPARE(Externa(*janela),
                 Referencia(*janela, CameraMundo(janela->Cena.PosCamera, janela->Cena.PontoVisao)));
    }

    // Docked at a side it takes room from the window, never from the main view's size: the
    // "Camera" picture stays the same.
    void acopladaNaoMudaAVista() {
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        const QImage camera = Imagem(*janela);
        Abre();
        for (const Qt::DockWidgetArea lado : {Qt::RightDockWidgetArea, Qt::LeftDockWidgetArea}) {
            janela->addDockWidget(lado, doca);
            doca->setFloating(false);
            doca->show();
            QVERIFY(!doca->isFloating());
            QTRY_COMPARE(janela->Visao->size(), QSize(708, 400));
            QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
            QCOMPARE(Imagem(*janela), camera);
            QCOMPARE(Externa(*janela).size(), janela->Doca->VistaExterna->Visao->size());
        }
        QVERIFY(!(doca->allowedAreas() & Qt::BottomDockWidgetArea));
        QVERIFY(!(doca->allowedAreas() & Qt::TopDockWidgetArea));
    }

    // At its first opening it docks at the right; the window grows by the dock and the main
    // view keeps its size and its picture. Floating gives the room back, docking again takes it
    // again, and closing gives it back.
    void abreAcopladaADireita() {
        const QSize tamanho = janela->size();
        const QImage antes = Imagem(*janela);
        Abre();
        QVERIFY(!doca->isFloating());
        QCOMPARE(janela->dockWidgetArea(doca), Qt::RightDockWidgetArea);
        QTRY_VERIFY(janela->width() > tamanho.width() + 300);
        QTRY_VERIFY(doca->width() >= 400);
        QCOMPARE(janela->Visao->size(), QSize(708, 400));
        QCOMPARE(Imagem(*janela), antes);
        QVERIFY(doca->geometry().left() >= janela->Visao->mapTo(janela.get(), QPoint(708, 0)).x());
        QCOMPARE(Externa(*janela).size(), janela->Doca->VistaExterna->Visao->size());

        doca->setFloating(true);
        QTRY_COMPARE(janela->size(), tamanho);
        QCOMPARE(janela->Visao->size(), QSize(708, 400));
        doca->setFloating(false);
        QTRY_VERIFY(janela->width() > tamanho.width() + 300);
        QCOMPARE(janela->Visao->size(), QSize(708, 400));
        janela->Doca->VistaExterna1->trigger();
        QTRY_COMPARE(janela->size(), tamanho);
        QCOMPARE(Imagem(*janela), antes);
        QVERIFY(erros.caixas.isEmpty());
    }

    // Where it was is kept: left docked, or floating where it was put, the next window opens
    // it there.
    void lembraOndeEstava() {
        Abre();
        janela->addDockWidget(Qt::LeftDockWidgetArea, doca);
        QApplication::processEvents();
        janela->close();
        QCOMPARE(LeConfiguracao("vistaExterna/lugar").toString(), "esquerda");
        janela = JanelaMostrada();
        doca = janela->findChild<QDockWidget*>("VistaExterna");
        Abre();
        QCOMPARE(janela->dockWidgetArea(doca), Qt::LeftDockWidgetArea);
        QVERIFY(!doca->isFloating());

        doca->setFloating(true);
        const QRect lugar(300, 200, 500, 420);
        doca->setGeometry(lugar);
        QApplication::processEvents();
        janela->close();
        janela = JanelaMostrada();
        doca = janela->findChild<QDockWidget*>("VistaExterna");
        Abre();
        QVERIFY(doca->isFloating());
        QCOMPARE(doca->geometry(), lugar);
    }

    void lugarHostil_data() {
        QTest::addColumn<QRect>("guardado");
        QTest::newRow("gigante") << QRect(0, 0, 2147483647, 2147483647);
        QTest::newRow("no canto da tela") << QRect(1599, 999, 400, 300);
        QTest::newRow("negativo") << QRect(-5000, -5000, 400, 300);
        QTest::newRow("barra de título fora") << QRect(300, 0, 400, 300);
        QTest::newRow("maior que a tela") << QRect(0, 40, 1700, 900);
    }

    // A floating place that is not wholly on a screen with its title bar (kept from another
    // screen, or written by hand) is no place to open: the view opens docked at the right,
    // at once and at its own size.
    void lugarHostil() {
        QFETCH(QRect, guardado);
        janela.reset();
        GravaConfiguracao(QStringLiteral("vistaExterna/lugar"), QStringLiteral("solta"));
        GravaConfiguracao(QStringLiteral("vistaExterna/geometria"), guardado);
        janela = JanelaMostrada();
        doca = janela->findChild<QDockWidget*>("VistaExterna");
        QElapsedTimer tempo;
        tempo.start();
        Abre();
        QVERIFY(tempo.elapsed() < LimiteMs);
        QVERIFY(!doca->isFloating());
        QCOMPARE(janela->dockWidgetArea(doca), Qt::RightDockWidgetArea);
        QVERIFY(janela->screen()->availableGeometry().contains(janela->frameGeometry()));
        QVERIFY(doca->width() < 4000 && doca->height() < 4000);
    }

    // The command line draws the picture the window shows for the same camera and size, and
    // "Exportar imagem…" writes the view's picture as it stands.
    void exportaComoAJanela() {
        QTemporaryDir pasta;
        Camera(*janela, 900, 700, 1300);
        Abre();
        const QSize t = janela->Doca->VistaExterna->Visao->size();
        const TSaidaPrograma s =
            RodaPrograma(MAVO3D,
                         {"--exportar-externa", "linha.png", "--camera", "900,700,1300",
                          "--tamanho", QStringLiteral("%1x%2").arg(t.width()).arg(t.height())},
                         {}, pasta.path());
        QCOMPARE(s.erro, QByteArray());
        QCOMPARE(s.status, 0);
        QCOMPARE(QImage(pasta.filePath("linha.png")).convertToFormat(QImage::Format_RGB32),
                 Externa(*janela).convertToFormat(QImage::Format_RGB32));

        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*janela, 2, 3)));
        QVERIFY(janela->Cena.Selecionado);
        const QString png = pasta.filePath("externa.png");
        DefineEscolheArquivo([&png](TDialogo, const QString&) { return png; });
        janela->Doca->VistaExterna->Visao->ExportarExterna1->trigger();
        DefineEscolheArquivo({});
        QVERIFY(erros.caixas.isEmpty());
        QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32),
                 Externa(*janela).convertToFormat(QImage::Format_RGB32));
        QVERIFY(janela->StatusPanels[3]->text().endsWith(png));
    }

    // "--idioma en" draws the legend the window shows in English, and nothing else differs
    // from the Portuguese picture; the export dialog suggests a name.
    void legendaNoIdiomaPedido() {
        QTemporaryDir pasta;
        Camera(*janela, 900, 700, 1300);
        Abre();
        const QSize t = janela->Doca->VistaExterna->Visao->size();
        const QString tamanho = QStringLiteral("%1x%2").arg(t.width()).arg(t.height());
        for (const char* idioma : {"pt", "en"}) {
            const TSaidaPrograma s = RodaPrograma(
                MAVO3D,
                {"--idioma", idioma, "--exportar-externa", QStringLiteral("%1.png").arg(idioma),
                 "--camera", "900,700,1300", "--tamanho", tamanho},
                {}, pasta.path());
            QCOMPARE(s.status, 0);
        }
        const QImage pt = QImage(pasta.filePath("pt.png")).convertToFormat(QImage::Format_RGB32);
        const QImage en = QImage(pasta.filePath("en.png")).convertToFormat(QImage::Format_RGB32);
        const int legenda = AlturaLegenda({t.width(), t.height()}, false, true);
        QVERIFY(pt.copy(0, 0, pt.width(), legenda) != en.copy(0, 0, en.width(), legenda));
        QCOMPARE(pt.copy(0, legenda, pt.width(), pt.height() - legenda),
                 en.copy(0, legenda, en.width(), en.height() - legenda));
        QCOMPARE(Externa(*janela).convertToFormat(QImage::Format_RGB32), pt);
        janela->IdiomaIngles1->trigger();
        QApplication::processEvents();
        QCOMPARE(Externa(*janela).convertToFormat(QImage::Format_RGB32), en);
        janela->IdiomaPortugues1->trigger();

        // the export suggests a name, and its message follows the language
        QString sugerido;
        const QString png = pasta.filePath("x.png");
        DefineEscolheArquivo([&sugerido, &png](TDialogo, const QString&) {
            sugerido = NomeArquivoSugerido();
            return png;
        });
        janela->Doca->VistaExterna->Visao->ExportarExterna1->trigger();
        DefineEscolheArquivo({});
        QCOMPARE(sugerido, QStringLiteral("vista_externa.png"));
        QCOMPARE(janela->StatusPanels[3]->text(), "Vista externa exportada para " + png);
        janela->IdiomaIngles1->trigger();
        QApplication::processEvents();
        QCOMPARE(janela->StatusPanels[3]->text(), "Outside view exported to " + png);
        janela->IdiomaPortugues1->trigger();
        QApplication::processEvents();
        QCOMPARE(janela->StatusPanels[3]->text(), "Vista externa exportada para " + png);
    }

    // Closing the floating window by its own button unchecks the menu item.
    void fecharDesmarcaOItem() {
        Abre();
        doca->close();
        QApplication::processEvents();
        QVERIFY(!janela->Doca->VistaExterna1->isChecked());
    }

    // Floating, it can be docked again from "Exibir" and from its view's context menu: its
    // title bar may be the compositor's, without the dock's own buttons. It docks where it was.
    void acoplarDeNovo() {
        QAction* acoplar = janela->findChild<QAction*>("AcoplarVistaExterna1");
        QVERIFY(acoplar);
        QCOMPARE(acoplar->text(), "Acoplar vista externa");
        QVERIFY(janela->menuBar()->findChild<QMenu*>("Exibir1")->actions().contains(acoplar));
        QVERIFY(janela->Doca->VistaExterna->Visao->actions().contains(acoplar));
        QVERIFY(!acoplar->isEnabled());
        const QSize tamanho = janela->size();
        Abre();
        QVERIFY(!acoplar->isEnabled());
        doca->setFloating(true);
        QTRY_COMPARE(janela->size(), tamanho);
        QVERIFY(acoplar->isEnabled());
        acoplar->trigger();
        QVERIFY(!doca->isFloating());
        QCOMPARE(janela->dockWidgetArea(doca), Qt::RightDockWidgetArea);
        QTRY_VERIFY(janela->width() > tamanho.width() + 300);
        QCOMPARE(janela->Visao->size(), QSize(708, 400));
        QVERIFY(!acoplar->isEnabled());
        janela->addDockWidget(Qt::LeftDockWidgetArea, doca);
        doca->setFloating(true);
        QTRY_VERIFY(acoplar->isEnabled());
        acoplar->trigger();
        QVERIFY(!doca->isFloating());
        QCOMPARE(janela->dockWidgetArea(doca), Qt::LeftDockWidgetArea);
        // closed, there is nothing to dock
        doca->setFloating(true);
        doca->close();
        QApplication::processEvents();
        QVERIFY(!acoplar->isEnabled());
        QVERIFY(erros.caixas.isEmpty());
    }

    // Where the compositor places windows (Wayland), the program never moves one nor grows it
    // for a part (the compositor keeps its left edge, wherever that is): the window opens where
    // it is put, the docked view and the wide inspector share the room the window has, the
    // floating view is not moved beside it, and its place is not kept.
    void semPorJanelas() {
        janela.reset();
        DefinePlataformaPoeJanelas(false);
        const auto volta = qScopeGuard([] { DefinePlataformaPoeJanelas(std::nullopt); });
        janela = JanelaMostrada();
        doca = janela->findChild<QDockWidget*>("VistaExterna");
        const QRect livre = janela->screen()->availableGeometry();
        QCOMPARE(janela->pos(), QPoint(0, 0));  // not centred
        const int separador = janela->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent,
                                                           nullptr, janela.get());
        const int minima = doca->minimumSizeHint().width();
        QWidget* central = janela->centralWidget();
        // the docked view in a window of the design size: no wider, and nothing out of reach
        const QSize projeto = janela->size();
        QCOMPARE(projeto.width(), 804);
        Abre();
        QVERIFY(!doca->isFloating());
        QVERIFY(janela->minimumSizeHint().width() <= projeto.width());
        const auto partilha = [&](const char* passo) {
            const QString onde = QString::fromLatin1(passo);
            QVERIFY2(janela->size() == projeto, qPrintable(onde));
            QVERIFY2(doca->isVisible() && doca->width() >= minima, qPrintable(onde));
            QVERIFY2(doca->geometry().right() < janela->width(), qPrintable(onde));
            // the view keeps all the dock leaves it: the dock is at its smallest
            QVERIFY2(central->width() + separador + minima >= projeto.width(), qPrintable(onde));
            QCOMPARE(janela->Visao->size(), QSize(708, 400));
            QVERIFY2(
                janela->Panel2->isHidden() || janela->Panel2->geometry().right() < central->width(),
                qPrintable(onde));
        };
        partilha("docked");
        // the full values beside it: the wide inspector scrolls sideways over all its width
        janela->Camera1Click();
        janela->Leitura->ValoresCompletos1->trigger();
        QVERIFY(janela->Leitura->ValoresCompletos1->isChecked());
        QApplication::processEvents();
        QApplication::processEvents();
        partilha("full values");
        const QWidget* paginas = janela->Inspetor->Paginas;
        QTRY_VERIFY(paginas->width() > janela->Panel2->width());
        const auto* rolagem = janela->Panel2->findChild<QScrollBar*>("RolagemInspetor");
        QVERIFY(rolagem && rolagem->isVisible());
        QVERIFY(rolagem->maximum() >= paginas->width() - janela->Panel2->width());
        // widened by the user, the window gives the dock the room it wants; narrowed, the dock
        // shares again
        const int desejada = janela->Doca->VistaExterna->LarguraDesejada();
        QVERIFY(desejada > minima);
        janela->resize(projeto.width() + 2 * desejada, projeto.height());
        QTRY_COMPARE(doca->width(), desejada);
        janela->resize(projeto);
        QApplication::processEvents();
        QTRY_VERIFY(central->width() + separador + minima >= projeto.width());
        partilha("narrowed again");
        // closed, the window is as it was
        doca->close();
        QApplication::processEvents();
        QCOMPARE(janela->size(), projeto);
        QTRY_COMPARE(central->width(), projeto.width());
        janela->Leitura->ValoresCompletos1->trigger();
        janela->Camera1Click();
        QApplication::processEvents();
        // nearly as wide as the screen, where the compositor put it: the dock and the full
        // values leave its width and place alone
        janela->setGeometry(QRect(QPoint(40, 60), QSize(livre.width() - 200, janela->height())));
        QApplication::processEvents();
        const QRect lugar = janela->geometry();
        janela->Doca->VistaExterna1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(doca));
        QApplication::processEvents();
        QApplication::processEvents();
        QVERIFY(!doca->isFloating());
        QVERIFY(doca->width() >= minima);
        QCOMPARE(janela->geometry(), lugar);
        janela->Camera1Click();
        janela->Leitura->ValoresCompletos1->trigger();
        QApplication::processEvents();
        QApplication::processEvents();
        QVERIFY(janela->Leitura->ValoresCompletos1->isChecked());
        QCOMPARE(janela->geometry(), lugar);
        QVERIFY(doca->isVisible() && doca->width() >= minima);
        janela->Leitura->ValoresCompletos1->trigger();
        janela->Camera1Click();
        doca->close();
        QApplication::processEvents();
        // floating: left where the compositor puts it, and no place kept
        janela->Doca->VistaExterna1->trigger();
        doca->setFloating(true);
        QVERIFY(QTest::qWaitForWindowExposed(doca));
        doca->setGeometry(QRect(300, 200, 500, 420));
        QApplication::processEvents();
        janela->close();
        QCOMPARE(LeConfiguracao("vistaExterna/lugar").toString(), "solta");
        QVERIFY(!LeConfiguracao("vistaExterna/geometria").toRect().isValid());
        QVERIFY(erros.caixas.isEmpty());
    }

  private:
    // Opens the outside view and waits until the window has settled around the dock.
    void Abre() {
        janela->Doca->VistaExterna1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(doca));
        if (!doca->isFloating() && PlataformaPoeJanelas())
            QTRY_VERIFY(doca->width() >= janela->Doca->VistaExterna->LarguraDesejada() - 20);
        QApplication::processEvents();
    }

    TGravadorErros erros;
    std::unique_ptr<TPrincipal> janela;
    QDockWidget* doca = nullptr;
};

class TestePerspectivaTotal : public QObject {
    Q_OBJECT

  private slots:
    void init() { janela = JanelaMostrada(); }
    void cleanup() {
        janela.reset();
        erros.caixas.clear();
    }

    // Either way the switch draws exactly what "Camera" draws in that mode.
    void alternarDaOQueCameraDa() {
        const QImage inicio = Imagem(*janela);
        janela->TrackBarX->setValue(900);  // the switch redraws as "Camera" does: this applies
        janela->Auxilios->PerspectivaTotal1->trigger();
        QVERIFY(janela->Auxilios->PerspectivaTotal1->isChecked());
        QVERIFY(janela->Cena.PerspectivaTotal);
        QCOMPARE(janela->Inspetor->CamX->text(), "900");
        const QImage com = Imagem(*janela);
        const QStringList estadoCom = Estado(*janela);
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QCOMPARE(Imagem(*janela), com);
        QCOMPARE(Estado(*janela), estadoCom);

        janela->Auxilios->PerspectivaTotal1->trigger();
        QVERIFY(!janela->Auxilios->PerspectivaTotal1->isChecked());
        QVERIFY(!janela->Cena.PerspectivaTotal);
        const QImage sem = Imagem(*janela);
        QVERIFY(sem != com);
        QVERIFY(sem != inicio);
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        QCOMPARE(Imagem(*janela), sem);
        QVERIFY(erros.caixas.isEmpty());
    }

    // Off again after on, the picture and the markers' places are the specified ones.
    void desligadoComoSempre() {
        QTest::mouseClick(janela->SpeedButton1, Qt::LeftButton);
        const QImage camera = Imagem(*janela);
        const QStringList estado = Estado(*janela);
        janela->Auxilios->PerspectivaTotal1->trigger();
        janela->Auxilios->PerspectivaTotal1->trigger();
        QCOMPARE(Imagem(*janela), camera);
        QCOMPARE(Estado(*janela), estado);
    }

    void marcadorDividido_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::newRow("padrao") << 1500 << 1500 << 1500 << 1 << 1;
        QTest::newRow("oblíqua") << 1100 << 500 << 2000 << 4 << 4;
        QTest::newRow("no plano do piso") << 1500 << 0 << 0 << 1 << 4;
        QTest::newRow("perto") << 300 << 800 << 100 << 4 << 1;
        QTest::newRow("por baixo") << -900 << -400 << 600 << 2 << 1;
        QTest::newRow("perto, de lado") << 0 << 250 << 400 << 3 << 3;
    }
    // The marker drawn with division lands on the pixel computed here, and a press there
    // selects it.
    void marcadorDividido() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, z);
        QFETCH(int, i);
        QFETCH(int, j);
        janela->Auxilios->PerspectivaTotal1->trigger();
        Camera(*janela, x, y, z);
        QVERIFY(erros.caixas.isEmpty());
        const TPixel esperado = PixelDividido(x, y, z, janela->Cena.RedeControle(i, j));
        const TPixel marcador = PixelMarcador(*janela, i, j);
        QCOMPARE(marcador.x, esperado.x);
        QCOMPARE(marcador.y, esperado.y);
        int vermelhos = 0;
        for (int dy = -2; dy < 2; ++dy)
            for (int dx = -2; dx < 2; ++dx)
                vermelhos += CorEm(*janela, {esperado.x + dx, esperado.y + dy}) == Vermelha;
        QVERIFY(vermelhos > 0);
        // not where the marker goes without division
        const TPixel paralelo =
            PixelMundo(*janela, janela->Cena.RedeControle(i, j).x,
                       janela->Cena.RedeControle(i, j).y, janela->Cena.RedeControle(i, j).z);
        QVERIFY(paralelo.x != esperado.x || paralelo.y != esperado.y);

        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(esperado));
        QVERIFY(janela->Cena.Selecionado);
        QCOMPARE(janela->Cena.SelI, i);
        QCOMPARE(janela->Cena.SelJ, j);
        QCOMPARE(CorEm(*janela, {esperado.x - 1, esperado.y - 1}), Preta);
    }

    // The axes follow the mode as well: each letter is written beside its divided end.
    void eixosDivididos() {
        janela->Auxilios->PerspectivaTotal1->trigger();
        Camera(*janela, 150, 150, 150);
        QVERIFY(erros.caixas.isEmpty());
        const TCor marinho = RGB(0, 0, 128);
        const TPonto fins[] = {{100, 0, 0}, {0, 100, 0}, {0, 0, 100}};
        int longe = 0;  // letters that division moves clear of where they stood
        for (const TPonto& f : fins) {
            const TPixel d = PixelDividido(150, 150, 150, f);
            const TPixel p = PixelMundo(*janela, f.x, f.y, f.z);
            if (std::abs(d.x - p.x) <= 16 && std::abs(d.y - p.y) <= 16) continue;
            ++longe;
            int letra = 0;
            for (std::int64_t y = d.y + 2; y < d.y + 18; ++y)
                for (std::int64_t x = d.x + 2; x < d.x + 14; ++x)
                    if (x >= 0 && y >= 0 && x < 708 && y < 400)
                        letra += CorEm(*janela, {x, y}) == marinho;
            QVERIFY2(letra > 0, qPrintable(QString("%1 %2 %3").arg(f.x).arg(f.y).arg(f.z)));
        }
        QVERIFY(longe >= 2);
    }

    // A camera among the control points: those behind it get no marker and no press finds
    // them; the others are picked as usual, without any error.
    void atrasDaCamera() {
        janela->Auxilios->PerspectivaTotal1->trigger();
        Camera(*janela, 0, 0, 100);
        QVERIFY(erros.caixas.isEmpty());
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j) {
                const bool atras = janela->Cena.RedeControle(i, j).z >= 100;
                QCOMPARE(TemLugar(janela->Cena.RedeProjetada(i, j)), !atras);
                if (atras) continue;
                const TPixel s = PixelDividido(0, 0, 100, janela->Cena.RedeControle(i, j));
                if (s.x < 0 || s.y < 0 || s.x >= 708 || s.y >= 400) continue;
                QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, Ponto(s));
                QCOMPARE(janela->Cena.SelI * 10 + janela->Cena.SelJ, i * 10 + j);
            }
        QTest::mouseClick(janela->Visao, Qt::LeftButton, {}, {354, 200});
        QVERIFY(erros.caixas.isEmpty());
    }

    // The outside view follows the mode: its markers are divided too.
    void vistaExternaSegueOModo() {
        janela->Doca->VistaExterna1->trigger();
        auto* doca = janela->findChild<QDockWidget*>("VistaExterna");
        QVERIFY(QTest::qWaitForWindowExposed(doca));
        const QImage sem = Externa(*janela);
        janela->Auxilios->PerspectivaTotal1->trigger();
        const QImage com = Externa(*janela);
        QVERIFY(com != sem);
        QCOMPARE(com,
                 Referencia(*janela, CameraMundo(janela->Cena.PosCamera, janela->Cena.PontoVisao)));
    }

  private:
    TGravadorErros erros;
    std::unique_ptr<TPrincipal> janela;
};

// The pictures the program drew before these additions existed, kept as PNG files: with every
// addition off the start-up and "Camera" pictures are the same, pixel for pixel.
class TesteComoAntes : public QObject {
    Q_OBJECT

  private slots:
    void init() { janela = JanelaMostrada(); }
    void cleanup() { janela.reset(); }

    void inicioPixelAPixel() { Compara("inicio.png"); }

    void cameraPixelAPixel() {
        Camera(*janela, 1100, 500, 2000);
        Compara("camera.png");
    }

  private:
    void Compara(const char* arquivo) {
        const QImage guardada(QStringLiteral(MAVO_DADOS_TESTE "/") + QLatin1String(arquivo));
        QVERIFY2(!guardada.isNull(), arquivo);
        const QImage agora = Imagem(*janela);
        QCOMPARE(agora.size(), guardada.size());
        QCOMPARE(agora.convertToFormat(QImage::Format_RGB32),
                 guardada.convertToFormat(QImage::Format_RGB32));
    }

    std::unique_ptr<TPrincipal> janela;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int falhas = 0;
    TesteVistaExterna vista;
    falhas += QTest::qExec(&vista, argc, argv);
    TestePerspectivaTotal perspectiva;
    falhas += QTest::qExec(&perspectiva, argc, argv);
    TesteComoAntes comoAntes;
    falhas += QTest::qExec(&comoAntes, argc, argv);
    return falhas;
}

#include "vista_externa_gui_test.moc"
