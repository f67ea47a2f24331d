// The view follows the window: its image is made again at the view's size and drawn by the
// sequence that drew it last, markers and presses agree through the one mapping, the zoom
// scales the picture about the centre and is kept, and the window opens within its screen.
#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>

#include "language/configuracao.h"
#include "render/tela.h"
#include "surface/bezier.h"
#include "tests/programa.h"
#include "tests/ui/janela_teste.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/lugar_janela.h"
#include "ui/view/visao_widget.h"

namespace {

// The mapping written out: (R(k·px) + W div 2, H div 2 − R(k·py)), R to nearest, ties to even.
TPixel Mapeado(const TPrincipal& j, double px, double py) {
    const TTamanho t = j.TamanhoVisao();
    const auto r = [&](double v) {
        return static_cast<std::int64_t>(std::nearbyint(static_cast<long double>(t.Escala) * v));
    };
    return {r(px) + t.Largura / 2, t.Altura / 2 - r(py)};
}

// Where a press lands on the marker of (i, k): the view pixel that shows its image pixel.
QPoint NoControle(const TPrincipal& j, int i, int k) {
    const TPonto& p = j.Cena.RedeProjetada(i, k);
    return Ponto(PixelDoControle(Mapeado(j, p.x, p.y), j.TamanhoVisao())) + j.Visao->Canto();
}

// The image the view needs now: its size in device pixels.
QSize Necessaria(const TPrincipal& j) {
    const qreal r = j.Visao->devicePixelRatioF();
    return {std::max(1, int(std::ceil(j.Visao->width() * r))),
            std::max(1, int(std::ceil(j.Visao->height() * r)))};
}

bool Acompanha(const TPrincipal& j) {
    return j.Tela().Imagem().size() == Necessaria(j) &&
           j.TamanhoVisao().Largura == Necessaria(j).width();
}

// The window at a new size, once the view and its image have followed.
void Redimensiona(TPrincipal& j, int largura, int altura) {
    j.resize(largura, altura);
    QTRY_COMPARE(j.size(), QSize(largura, altura));
    QTRY_VERIFY(Acompanha(j));
}

void Camera(TPrincipal& j, int x, int y, int z) {
    j.TrackBarX->setValue(x);
    j.TrackBarY->setValue(y);
    j.TrackBarZ->setValue(z);
    QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
}

void Setar(TPrincipal& j, int i, int k) {
    QTest::mouseClick(j.Visao, Qt::LeftButton, {}, NoControle(j, i, k));
    QTest::mouseClick(j.SpBtSel, Qt::LeftButton);
}

// Every marker whose disc lies inside the view is selected by a press on it.
void CadaMarcadorSelecionado(TPrincipal& j) {
    int vistos = 0;
    for (int i = 1; i <= 4; ++i)
        for (int k = 1; k <= 4; ++k) {
            const QPoint p = NoControle(j, i, k);
            if (!j.Visao->rect().adjusted(4, 4, -4, -4).contains(p)) continue;
            ++vistos;
            QTest::mouseClick(j.Visao, Qt::LeftButton, {}, p);
            QVERIFY2(
                j.Cena.Selecionado && j.Cena.SelI == i && j.Cena.SelJ == k,
                qPrintable(QStringLiteral("[%1,%2] at %3,%4").arg(i).arg(k).arg(p.x()).arg(p.y())));
        }
    QVERIFY(vistos >= 12);
}

// The red (or black, selected) disc under each marker inside the image: markers are drawn
// last in the "Camera" sequence seen from above.
void MarcadoresNoMapeamento(const TPrincipal& j) {
    const QImage img = Imagem(j);
    for (int i = 1; i <= 4; ++i)
        for (int k = 1; k <= 4; ++k) {
            const TPonto& p = j.Cena.RedeProjetada(i, k);
            const TPixel s = Mapeado(j, p.x, p.y);
            QCOMPARE(s.x, PixelMarcador(j, i, k).x);
            QCOMPARE(s.y, PixelMarcador(j, i, k).y);
            if (!img.rect().contains(Ponto(s))) continue;
            const bool preto = j.Cena.Selecionado && j.Cena.SelI == i && j.Cena.SelJ == k;
            QCOMPARE(img.pixel(Ponto(s)), preto ? qRgb(0, 0, 0) : qRgb(255, 0, 0));
        }
}

}  // namespace

class TesteVisaoTamanho : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        janela = JanelaMostrada();
        erros.caixas.clear();
    }
    void cleanup() {
        if (janela) janela->Ampliacao->AmpliacaoClick(100);
        janela.reset();
    }

    void acompanhaAJanela_data() {
        QTest::addColumn<int>("largura");
        QTest::addColumn<int>("altura");  // 0: as designed
        QTest::addColumn<bool>("setar");
        const struct {
            const char* nome;
            int l, a;
        } tamanhos[] = {{"projeto", 804, 0},
                        {"mais alta", 804, 800},
                        {"mais baixa", 804, 420},
                        {"mais larga", 1200, 0},
                        {"1600 x 1000", 1600, 1000}};
        for (const auto& t : tamanhos)
            for (bool setar : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    t.nome, setar ? QStringLiteral("Setar") : QStringLiteral("Camera"))))
                    << t.l << t.a << setar;
    }

    // The picture drawn last, then the window resized: the image is made at the view's size and
    // holds what the same command, given again, draws at that size; nothing stale is left.
    void acompanhaAJanela() {
        QFETCH(int, largura);
        QFETCH(int, altura);
        QFETCH(bool, setar);
        TPrincipal& j = *janela;
        j.TrackBarX->setValue(1300);
        if (setar)
            Setar(j, 2, 3);
        else
            QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        const QImage antes = Imagem(j);
        Redimensiona(j, largura, altura ? altura : j.height());
        QCOMPARE(j.Visao->width(), std::max(708, j.Panel1->width() - 15));
        QCOMPARE(j.Visao->height(), j.Panel1->height() - 126);
        const QImage depois = Imagem(j);
        if (largura == 804 && altura == 0) QCOMPARE(depois, antes);
        // the origin at the new centre
        const TPixel o = PixelMundo(j, 0, 0, 0);
        QCOMPARE(o.x, j.Visao->width() / 2);
        QCOMPARE(o.y, j.Visao->height() / 2);
        // the same command again, on a cleared view: the same picture
        if (setar)
            QTest::mouseClick(j.SpBtSel, Qt::LeftButton);
        else
            QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        QCOMPARE(Imagem(j), depois);
        if (!setar) MarcadoresNoMapeamento(j);
        CadaMarcadorSelecionado(j);
        QVERIFY(erros.caixas.isEmpty());
    }

    // Maximised the view takes the screen's room; every marker is picked where it shows.
    void maximizada() {
        TPrincipal& j = *janela;
        j.showMaximized();
        QTRY_VERIFY(j.isMaximized());
        QTRY_VERIFY(j.Visao->width() > 1300 && Acompanha(j));
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        MarcadoresNoMapeamento(j);
        CadaMarcadorSelecionado(j);
        // the point sheet gives the pixel a press reports
        const int largura = j.Visao->width();
        j.Camera1Click();
        QTRY_COMPARE(j.Visao->width(), largura - 133);
        QTRY_VERIFY(Acompanha(j));
        QTest::mouseClick(j.Visao, Qt::LeftButton, {}, NoControle(j, 3, 2));
        QVERIFY(j.FolhaPonto->Pixel);
        const QPoint p = NoControle(j, 3, 2);
        QCOMPARE(j.FolhaPonto->Pixel->text(), QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()));
    }

    // The start-up picture, drawn again by start-up's own steps: a black floor and the markers
    // under the mesh, as at the design size.
    void inicioRefeito() {
        TPrincipal& j = *janela;
        const QImage inicio = Imagem(j);
        Redimensiona(j, j.width() + 200, j.height() + 100);
        const QImage maior = Imagem(j);
        QCOMPARE(maior.size(), QSize(908, 500));
        // the design's picture, moved by half the growth
        QCOMPARE(maior.copy(100, 50, 708, 400), inicio);
        int pretos = 0;
        for (int y = 0; y < maior.height(); ++y)
            for (int x = 0; x < maior.width(); ++x) pretos += maior.pixel(x, y) == qRgb(0, 0, 0);
        QVERIFY(pretos > 300);  // the floor
        Redimensiona(j, j.width() - 200, j.height() - 100);
        QCOMPARE(Imagem(j), inicio);
    }

    // Many size changes in one pass of the event loop draw once, at the last size.
    void umaVezPorPassagem() {
        TPrincipal& j = *janela;
        QApplication::processEvents();
        const int antes = j.Imagem->Refeitas();
        // a child's resize is told at once: five in this pass
        for (int k = 1; k <= 5; ++k) j.Visao->resize(708 + 10 * k, 400 + 10 * k);
        QCOMPARE(j.Imagem->Refeitas(), antes);
        QTRY_VERIFY(Acompanha(j));
        QApplication::processEvents();
        QCOMPARE(j.Imagem->Refeitas(), antes + 1);
        QCOMPARE(j.Tela().Imagem().size(), QSize(758, 450));
    }

    // A redraw of a new image that fails says so in the fourth panel, never in the error box,
    // and a later one that works takes the message back.
    void falhaNaBarraDeStatus() {
        TPrincipal& j = *janela;
        j.Documento.Calculo().RedeControle(2, 2) = {1e300, 1e300, 1e300};
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(erros.caixas[0].second, "Invalid floating point operation.");
        Redimensiona(j, j.width() + 40, j.height());
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(j.StatusPanels[3]->text(),
                 "Invalid floating point operation while drawing the view at 748 × 400 pixels.");
        InicializaControle(j.Documento.Calculo().RedeControle);
        Redimensiona(j, j.width() - 40, j.height());
        QCOMPARE(j.StatusPanels[3]->text(), QString());
        QCOMPARE(erros.caixas.size(), 1);
    }

    // Docked, the outside view takes its room from the window, which grows: the view stays
    // whole at its designed size.
    void docaAlargaAJanela() {
        TPrincipal& j = *janela;
        const int largura = j.width();
        j.Doca->VistaExterna1->trigger();
        auto* doca = j.findChild<QDockWidget*>("VistaExterna");
        QVERIFY(QTest::qWaitForWindowExposed(doca));
        j.addDockWidget(Qt::RightDockWidgetArea, doca);
        doca->setFloating(false);
        doca->show();
        QTRY_VERIFY(j.width() > largura);
        QTRY_COMPARE(j.centralWidget()->width(), 804);
        QCOMPARE(j.Visao->size(), QSize(708, 400));
        QVERIFY(j.Visao->geometry().right() < j.Panel1->width());
        QVERIFY(j.frameGeometry().right() <= j.screen()->availableGeometry().right());
        // its view volume follows the main view's size
        QCOMPARE(j.TamanhoVisao().Largura, 708);
    }

    void menuDeAmpliacao() {
        TPrincipal& j = *janela;
        QCOMPARE(j.Ampliacao->Ampliacao1->objectName(), "Ampliacao1");
        QCOMPARE(j.Ampliacao->Ampliacao1->title(), QString::fromUtf8("Ampliação"));
        QVERIFY(j.Exibir1->actions().contains(j.Ampliacao->Ampliacao1->menuAction()));
        const QList<QAction*> itens = j.Ampliacao->Ampliacao1->actions();
        QCOMPARE(itens.size(), 4);
        const char* nomes[] = {"Ampliacao100", "Ampliacao150", "Ampliacao200", "Ampliacao300"};
        const char* textos[] = {"100%", "150%", "200%", "300%"};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(itens[k]->objectName(), nomes[k]);
            QCOMPARE(itens[k]->text(), textos[k]);
            QVERIFY(itens[k]->isCheckable());
            QVERIFY(itens[k]->actionGroup() && itens[k]->actionGroup()->isExclusive());
            QCOMPARE(itens[k]->isChecked(), k == 0);
        }
        QCOMPARE(j.Imagem->Ampliacao(), 100);
        QCOMPARE(j.TamanhoVisao().Escala, 1.0);
    }

    // Ctrl++ and Ctrl+- step through the zooms, Ctrl+0 goes back; each is kept.
    void teclasDeAmpliacao() {
        TPrincipal& j = *janela;
        j.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&j));
        const struct {
            Qt::Key tecla;
            int percentual;
        } passos[] = {{Qt::Key_Plus, 150},  {Qt::Key_Plus, 200},  {Qt::Key_Plus, 300},
                      {Qt::Key_Plus, 300},  {Qt::Key_Minus, 200}, {Qt::Key_0, 100},
                      {Qt::Key_Minus, 100}, {Qt::Key_Equal, 150}};
        for (const auto& p : passos) {
            Tecla(p.tecla, Qt::ControlModifier);
            QCOMPARE(j.Imagem->Ampliacao(), p.percentual);
            QCOMPARE(j.TamanhoVisao().Escala, p.percentual / 100.0);
            QVERIFY(j.findChild<QAction*>(QStringLiteral("Ampliacao%1").arg(p.percentual))
                        ->isChecked());
            QCOMPARE(LeConfiguracao("interface/ampliacao").toInt(), p.percentual);
        }
        QVERIFY(erros.caixas.isEmpty());
    }

    // Through the menu's letters: Alt+E, O, then the zoom's first digit.
    void ampliacaoPeloMenu() {
        TPrincipal& j = *janela;
        j.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&j));
        Tecla(Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), j.Exibir1);
        Tecla(Qt::Key_O);
        QTRY_COMPARE(QApplication::activePopupWidget(), j.Ampliacao->Ampliacao1);
        Tecla(Qt::Key_2);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(j.Imagem->Ampliacao(), 200);
        QVERIFY(j.Ampliacao->Ampliacao200->isChecked());
    }

    // At 200 % the picture is twice as large about the centre: markers at the mapping with
    // k = 2, lines two pixels wide, picking that follows; back at 100 % today's picture.
    void ampliadaDuasVezes() {
        TPrincipal& j = *janela;
        const QImage guardada(QStringLiteral(MAVO_DADOS_TESTE "/camera.png"));
        Camera(j, 1100, 500, 2000);
        QCOMPARE(Imagem(j), guardada.convertToFormat(QImage::Format_RGB32));
        const TPixel a1 = PixelMarcador(j, 1, 1), b1 = PixelMarcador(j, 4, 4);
        j.Ampliacao->Ampliacao200->trigger();
        // drawn again at once, by the same command
        QCOMPARE(j.TamanhoVisao().Escala, 2.0);
        const QImage dobro = Imagem(j);
        QVERIFY(dobro != guardada);
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        QCOMPARE(Imagem(j), dobro);
        MarcadoresNoMapeamento(j);
        const TPixel a2 = PixelMarcador(j, 1, 1), b2 = PixelMarcador(j, 4, 4);
        QVERIFY(std::abs((b2.x - a2.x) - 2 * (b1.x - a1.x)) <= 1);
        QVERIFY(std::abs((b2.y - a2.y) - 2 * (b1.y - a1.y)) <= 1);
        QCOMPARE(j.Tela().LarguraLinha(), 2);
        CadaMarcadorSelecionado(j);
        QTest::mouseClick(j.Visao, Qt::LeftButton, {}, QPoint(1, 1));  // nothing selected
        j.Ampliacao->Ampliacao100->trigger();
        Camera(j, 1100, 500, 2000);
        QCOMPARE(Imagem(j), guardada.convertToFormat(QImage::Format_RGB32));
    }

    // A press selects within 5 pixels of the design, 5k pixels of the zoomed image.
    void alcanceCresceComAAmpliacao() {
        TPrincipal& j = *janela;
        const struct {
            int percentual, perto, longe;
        } casos[] = {{100, 4, 5}, {150, 7, 8}, {200, 9, 10}, {300, 14, 15}};
        for (const auto& c : casos) {
            j.Ampliacao->AmpliacaoClick(c.percentual);
            for (int i = 1; i <= 4; ++i)
                for (int k = 1; k <= 4; ++k)
                    j.Documento.Calculo().RedeProjetada(i, k) = {1e6, 1e6, 0};
            j.Documento.Calculo().RedeProjetada(2, 3) = {20, 10, 0};
            const QPoint m = NoControle(j, 2, 3);
            QCOMPARE(m, QPoint(354 + 20 * c.percentual / 100, 200 - 10 * c.percentual / 100));
            for (const QPoint d : {QPoint(c.perto, -c.perto), QPoint(-c.perto, c.perto)}) {
                QTest::mouseClick(j.Visao, Qt::LeftButton, {}, m + d);
                QVERIFY2(j.Cena.Selecionado && j.Cena.SelI == 2 && j.Cena.SelJ == 3,
                         qPrintable(QString::number(c.percentual)));
            }
            for (const QPoint d : {QPoint(c.longe, 0), QPoint(0, -c.longe)}) {
                QTest::mouseClick(j.Visao, Qt::LeftButton, {}, m + d);
                QVERIFY2(!j.Cena.Selecionado, qPrintable(QString::number(c.percentual)));
            }
        }
    }

    // The zoom is kept for the next run; a value that is not a zoom is taken as 100.
    void ampliacaoGuardada() {
        janela->Ampliacao->Ampliacao300->trigger();
        janela.reset();
        janela = JanelaMostrada();
        QCOMPARE(janela->Imagem->Ampliacao(), 300);
        QVERIFY(janela->Ampliacao->Ampliacao300->isChecked());
        QCOMPARE(janela->TamanhoVisao().Escala, 3.0);
        QCOMPARE(janela->Tela().LarguraLinha(), 3);
        janela.reset();
        for (const char* ruim : {"250", "abc", "-100", ""}) {
            GravaConfiguracao("interface/ampliacao", QString::fromLatin1(ruim));
            janela = JanelaMostrada();
            QCOMPARE(janela->Imagem->Ampliacao(), 100);
            QVERIFY(janela->Ampliacao->Ampliacao100->isChecked());
            janela.reset();
        }
        janela = JanelaMostrada();
    }

    // "Exportar imagem…" writes the view as it stands: its size, its zoom, its pixels; the
    // command line draws the same picture with --tamanho and --ampliacao.
    void exportaNoTamanhoDaVisao() {
        TPrincipal& j = *janela;
        Redimensiona(j, 1000, 700);
        j.Ampliacao->Ampliacao150->trigger();
        Camera(j, 900, 1200, -400);
        QTemporaryDir pasta;
        QVERIFY(j.Arquivos->ExportaImagem(pasta.filePath("v.png")));
        const QImage png(pasta.filePath("v.png"));
        QCOMPARE(png.size(), j.Visao->size());
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), Imagem(j));
        QVERIFY(j.Arquivos->ExportaImagem(pasta.filePath("v.svg")));
        QSvgRenderer svg(pasta.filePath("v.svg"));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), j.Visao->size());

        const QString tamanho =
            QStringLiteral("%1x%2").arg(j.Visao->width()).arg(j.Visao->height());
        const TSaidaPrograma s = RodaPrograma(QStringLiteral(MAVO3D),
                                              {"--exportar", "c.png", "--camera", "900,1200,-400",
                                               "--tamanho", tamanho, "--ampliacao", "150"},
                                              {}, pasta.path());
        QCOMPARE(s.erro, QByteArray());
        QCOMPARE(s.status, 0);
        QCOMPARE(QImage(pasta.filePath("c.png")).convertToFormat(QImage::Format_RGB32), Imagem(j));
    }

    void lugarNaTela_data() {
        QTest::addColumn<QRect>("livre");
        QTest::addColumn<QSize>("cliente");
        QTest::addColumn<QMargins>("moldura");
        QTest::addColumn<QRect>("esperado");
        QTest::newRow("cabe") << QRect(0, 0, 1600, 1000) << QSize(804, 567) << QMargins(2, 30, 2, 2)
                              << QRect(398, 230, 804, 567);
        QTest::newRow("2 x em 1600 x 1000") << QRect(0, 0, 800, 500) << QSize(804, 567)
                                            << QMargins(2, 30, 2, 2) << QRect(2, 30, 796, 468);
        QTest::newRow("so mais estreita") << QRect(0, 0, 800, 800) << QSize(804, 567)
                                          << QMargins(2, 2, 2, 2) << QRect(2, 116, 796, 567);
        QTest::newRow("segunda tela com painel")
            << QRect(1600, 28, 1280, 996) << QSize(804, 567) << QMargins(0, 0, 0, 0)
            << QRect(1838, 242, 804, 567);
        QTest::newRow("minuscula") << QRect(10, 10, 20, 20) << QSize(804, 567)
                                   << QMargins(8, 30, 8, 8) << QRect(18, 40, 4, 1);
    }

    // Whole within the free area, title bar included, shrunk only where it does not fit.
    void lugarNaTela() {
        QFETCH(QRect, livre);
        QFETCH(QSize, cliente);
        QFETCH(QMargins, moldura);
        QFETCH(QRect, esperado);
        const QRect r = LugarNaTela(livre, cliente, moldura);
        QCOMPARE(r, esperado);
        const QRect externo = r.marginsAdded(moldura);
        if (r.width() > 1 && r.height() > 1) QVERIFY(livre.contains(externo));
        QVERIFY(livre.contains(externo.topLeft()));
    }

    // On this screen the designed window fits: it opens at its design size, whole on screen.
    void abreNaTela() {
        const QRect livre = janela->screen()->availableGeometry();
        QVERIFY(livre.contains(janela->frameGeometry()));
        QCOMPARE(janela->centralWidget()->size(), QSize(804, 526));
        QCOMPARE(janela->Visao->size(), QSize(708, 400));
    }

  private:
    TGravadorErros erros;
    std::unique_ptr<TPrincipal> janela;
};

QTEST_MAIN(TesteVisaoTamanho)
#include "visao_tamanho_test.moc"
