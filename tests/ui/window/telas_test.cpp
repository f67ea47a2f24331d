// The window on the screens of a classroom: run once for each screen (MAVO_TELA = "LxA", with
// QT_SCALE_FACTOR for the ratio). With the inspector, "Valores completos" and the outside view
// all open, the window stays within the screen's free area, the main view keeps its designed
// size wherever the screen has room for it, and the outside view's drawing stays inside it.
#include <QDockWidget>
#include <QFile>
#include <QFrame>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "render/outside/legenda.h"
#include "tests/ui/janela_teste.h"
#include "ui/inspetor/inspetor.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/visao_widget.h"

namespace {

void MostraInspetor(TPrincipal& j) {
    if (j.Panel2->isHidden()) j.Camera1->trigger();
    QApplication::processEvents();
}

void Completos(TPrincipal& j) {
    if (!j.Leitura->ValoresCompletos1->isChecked()) j.Leitura->ValoresCompletos1->trigger();
    QApplication::processEvents();
}

void Assenta() {
    for (int k = 0; k < 10; ++k) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

// The drawn pixels' bounding box below the legend's rows, in the image's own pixels.
QRect Desenho(const QImage& imagem, int topo) {
    QRect r;
    const QRgb fundo = imagem.pixel(imagem.width() - 1, imagem.height() - 1);
    for (int y = topo; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (imagem.pixel(x, y) != fundo) r |= QRect(x, y, 1, 1);
    return r;
}

// The part of the view no sibling panel or window edge hides.
QRect Visivel(const TPrincipal& j) {
    QWidget* area = j.centralWidget();
    QRect v(j.Visao->mapTo(area, QPoint(0, 0)), j.Visao->size());
    v &= QRect(j.Panel1->mapTo(area, QPoint(0, 0)), j.Panel1->size());
    v &= area->rect();
    if (j.Panel2->isVisible()) {
        const QRect p2(j.Panel2->mapTo(area, QPoint(0, 0)), j.Panel2->size());
        if (p2.intersects(v)) v.setRight(std::min(v.right(), p2.left() - 1));
    }
    return v;
}

}  // namespace

class TesteTelas : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        janela = JanelaMostrada();
        Assenta();
    }
    void cleanup() { janela.reset(); }

    // Every panel open at once: within the screen, the view whole where there is room.
    void tudoAberto() {
        TPrincipal& j = *janela;
        TGravadorErros erros;
        MostraInspetor(j);
        Completos(j);
        j.Doca->VistaExterna1->trigger();
        Assenta();
        // a selection widens the inspector's sheets further
        j.Documento.Seleciona(2, 2);
        Assenta();
        Confere(false);
        j.showMaximized();
        Assenta();
        Confere(true);
        j.showNormal();
        Assenta();
        Confere(false);
        QVERIFY(erros.caixas.isEmpty());
    }

    // A floating outside view opens wholly on the screen, clear of the window's controls.
    void externaSolta() {
        TPrincipal& j = *janela;
        j.Doca->VistaExterna1->trigger();
        Assenta();
        TVistaExterna* doca = j.Doca->VistaExterna;
        doca->setFloating(true);
        Assenta();
        const QRect livre = j.screen()->availableGeometry();
        QVERIFY2(livre.contains(doca->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(doca->frameGeometry().x())
                                .arg(doca->frameGeometry().y())
                                .arg(doca->frameGeometry().width())
                                .arg(doca->frameGeometry().height())));
        const QRect controles(j.LPanel->mapToGlobal(QPoint(0, 0)), j.LPanel->size());
        if (livre.width() >= j.frameGeometry().width() + doca->minimumSizeHint().width())
            QVERIFY(!doca->frameGeometry().intersects(controles));
        const QImage& imagem = *doca->Visao->Imagem();
        const QRect d = Desenho(imagem, AlturaLegenda(doca->Visao->Tamanho(), true, true));
        QVERIFY(d.left() > 0 && d.right() < imagem.width() - 1 && d.bottom() < imagem.height() - 1);
    }

  private:
    void Confere(bool maximizada) {
        TPrincipal& j = *janela;
        const QRect livre = j.screen()->availableGeometry();
        const QRect moldura = j.frameGeometry();
        const QString onde = QStringLiteral("%1 frame %2,%3 %4x%5 in %6x%7")
                                 .arg(maximizada ? "maximised" : "normal")
                                 .arg(moldura.x())
                                 .arg(moldura.y())
                                 .arg(moldura.width())
                                 .arg(moldura.height())
                                 .arg(livre.width())
                                 .arg(livre.height());
        QVERIFY2(livre.contains(moldura), qPrintable(onde));
        // room for the designed window beside the narrow inspector and the outside view at its
        // smallest
        TVistaExterna* doca = j.Doca->VistaExterna;
        const int folga = moldura.width() - j.width();
        const bool cabe = livre.width() - folga >= 804 + 133 + doca->minimumSizeHint().width() &&
                          livre.height() - (moldura.height() - j.height()) >= j.minimumHeight() &&
                          livre.height() >= 620;
        if (cabe) {
            QVERIFY2(j.Visao->width() >= 708 && j.Visao->height() >= 400, qPrintable(onde));
            const QRect visivel = Visivel(j);
            // maximised nothing covers the view; otherwise no more than the designed inspector
            const int minima = maximizada ? j.Visao->width() : 590;
            QVERIFY2(visivel.width() >= minima && visivel.height() >= 400,
                     qPrintable(onde + QStringLiteral(": view shows %1 px").arg(visivel.width())));
        }
        // a wide inspector in a narrower panel scrolls sideways over all its width
        const QWidget* paginas = j.Inspetor->Paginas;
        if (paginas->width() > j.Panel2->width()) {
            const auto* rolagem = j.Panel2->findChild<QScrollBar*>("RolagemInspetor");
            QVERIFY2(rolagem && rolagem->isVisible(), qPrintable(onde));
            QVERIFY(rolagem->maximum() >= paginas->width() - j.Panel2->width());
        }
        QVERIFY2(doca->isVisible(), qPrintable(onde));
        const QImage imagem = doca->Visao->Imagem()->copy();
        // the legend's lines are as long as their words; the picture is framed below them
        const QRect d = Desenho(imagem, AlturaLegenda(doca->Visao->Tamanho(), true, true));
        QVERIFY2(d.left() > 0 && d.right() < imagem.width() - 1 && d.bottom() < imagem.height() - 1,
                 qPrintable(onde + QStringLiteral(": outside drawing %1,%2 %3x%4 in %5x%6")
                                       .arg(d.x())
                                       .arg(d.y())
                                       .arg(d.width())
                                       .arg(d.height())
                                       .arg(imagem.width())
                                       .arg(imagem.height())));
    }

    std::unique_ptr<TPrincipal> janela;
};

// The screen is set before the application starts, after the shared helpers chose theirs.
int main(int argc, char** argv) {
    QTemporaryDir pasta;
    const QByteArray tela = qgetenv("MAVO_TELA");
    const int x = tela.indexOf('x');
    if (x > 0 && qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) {
        QFile f(pasta.filePath(QStringLiteral("tela.json")));
        if (f.open(QIODevice::WriteOnly)) {
            f.write(R"({"screens": [{"name": "Sala", "x": 0, "y": 0, "width": )" + tela.left(x) +
                    R"(, "height": )" + tela.mid(x + 1) +
                    R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            f.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(f.fileName()));
        }
    }
    QApplication app(argc, argv);
    TesteTelas teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "telas_test.moc"
