// The interface in English: every text of the window changes and comes back, the choice is
// kept, the command line's --idioma, the accelerators, and numbers with the decimal comma.
#include "language/idioma.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <tuple>

#include "app/linha_comando.h"
#include "document/arquivo_cena.h"
#include "tests/programa.h"
#include "tests/ui/janela_teste.h"
#include "ui/inspetor/folha_ponto.h"
#include "ui/inspetor/inspetor.h"
#include "ui/outside/vista_externa.h"
#include "ui/view/visao_widget.h"

namespace {

// Texts the same in both languages: names, abbreviations and notation.
const QStringList Iguais = {"View", "Camera", "WC",        "WC ",     "VCS",
                            "NI!",  "Pixel",  "Português", "English", "R·T·p (vcs)"};

// A text a translation leaves alone: a listed one, or one without a word of two letters
// (numbers, axis letters, "[i,j]", "T·p").
bool Igual(const QString& texto) {
    static const QRegularExpression palavra(QStringLiteral("\\p{L}{2,}"));
    return Iguais.contains(texto) || !palavra.match(texto).hasMatch();
}

// Where an object sits in the window: its name, or its class and place among its siblings.
QString Caminho(const QObject* o, const QObject* raiz) {
    if (!o || o == raiz) return QString();
    QString nome = o->objectName();
    if (nome.isEmpty()) {
        int k = 0;
        if (const QObject* pai = o->parent())
            for (const QObject* irmao : pai->children()) {
                if (irmao == o) break;
                if (irmao->metaObject() == o->metaObject()) ++k;
            }
        nome = QStringLiteral("%1#%2").arg(QLatin1String(o->metaObject()->className())).arg(k);
    }
    return Caminho(o->parent(), raiz) + QLatin1Char('/') + nome;
}

// Qt's own parts carry Qt's texts: the dock's buttons, the menu bar's overflow button and
// its menu (every menu of the window has a name).
bool DoQt(const QObject* o) {
    for (; o; o = o->parent()) {
        if (o->objectName().startsWith(QLatin1String("qt_"))) return true;
        if (qobject_cast<const QMenu*>(o) && o->objectName().isEmpty()) return true;
    }
    return false;
}

// The controls whose place, size, font or visibility differ.
QStringList Diferencas(const QMap<QString, QString>& a, const QMap<QString, QString>& b) {
    QStringList d;
    for (auto k = a.cbegin(); k != a.cend(); ++k)
        if (b.value(k.key()) != k.value())
            d << k.key() + ": " + k.value() + " / " + b.value(k.key());
    for (auto k = b.cbegin(); k != b.cend(); ++k)
        if (!a.contains(k.key())) d << k.key() + ": only after";
    return d;
}

using TTextos = QMap<QString, QString>;

// Every text the window shows or tells: captions, titles, tabs, menus and their items,
// tooltips, accessible names and descriptions, and the edits' contents.
TTextos Textos(TPrincipal& j) {
    QApplication::processEvents();
    TTextos t;
    const auto poe = [&t](const QString& chave, const QString& texto) {
        if (!texto.isEmpty()) t[chave] = texto;
    };
    QList<QWidget*> widgets = j.findChildren<QWidget*>();
    widgets.prepend(&j);
    for (QWidget* w : widgets) {
        if (DoQt(w)) continue;
        const QString c = Caminho(w, &j);
        poe(c + ":windowTitle", w->windowTitle());
        poe(c + ":toolTip", w->toolTip());
        poe(c + ":statusTip", w->statusTip());
        poe(c + ":whatsThis", w->whatsThis());
        poe(c + ":accessibleName", w->accessibleName());
        poe(c + ":accessibleDescription", w->accessibleDescription());
        if (auto* l = qobject_cast<QLabel*>(w)) poe(c + ":text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) poe(c + ":text", b->text());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            poe(c + ":text", e->text());
            poe(c + ":placeholder", e->placeholderText());
        }
        if (auto* m = qobject_cast<QMenu*>(w)) poe(c + ":title", m->title());
        if (auto* b = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < b->count(); ++i) {
                poe(c + QStringLiteral(":tab%1").arg(i), b->tabText(i));
                poe(c + QStringLiteral(":tabToolTip%1").arg(i), b->tabToolTip(i));
            }
    }
    for (QAction* a : j.findChildren<QAction*>()) {
        if (DoQt(a) || a->isSeparator()) continue;
        const QString c = Caminho(a, &j);
        poe(c + ":text", a->text());
        poe(c + ":toolTip", a->toolTip());
        poe(c + ":statusTip", a->statusTip());
        poe(c + ":iconText", a->iconText());
    }
    return t;
}

// Place, size and font of every control, and the window's pixels.
struct TAspecto {
    QMap<QString, QString> controles;
    QImage pixels;
    bool operator==(const TAspecto&) const = default;
};

TAspecto Aspecto(TPrincipal& j) {
    QApplication::processEvents();
    TAspecto a;
    for (QWidget* w : j.findChildren<QWidget*>()) {
        // Qt's own parts lay themselves out when they first need to; the pixels cover them
        if (DoQt(w)) continue;
        const QRect g = w->geometry();
        a.controles[Caminho(w, &j)] = QStringLiteral("%1,%2 %3x%4 %5 %6")
                                          .arg(g.x())
                                          .arg(g.y())
                                          .arg(g.width())
                                          .arg(g.height())
                                          .arg(w->font().toString())
                                          .arg(w->isVisible());
    }
    a.pixels = j.grab().toImage();
    return a;
}

// The window with everything that has a text built and shown: the inspector with its point
// sheet, a point selected, and the outside view.
std::unique_ptr<TPrincipal> JanelaCompleta() {
    auto j = JanelaMostrada();
    j->Camera1->trigger();
    j->Doca->VistaExterna1->trigger();
    // docked, the window grows around the outside view over a few passes of the event loop
    if (!QTest::qWaitFor([&j] {
            return j->Doca->VistaExterna->width() >= j->Doca->VistaExterna->LarguraDesejada() - 20;
        }))
        qWarning("the outside view did not settle");
    QApplication::processEvents();
    QTest::mouseClick(j->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*j, 1, 1)));
    j->Inspetor->Paginas->setCurrentWidget(j->FolhaPonto->TabPonto);
    return j;
}

struct TSaida {
    int status = -1;
    QByteArray saida, erro;
};

// The program with its settings in the given folder: without a display, or on the offscreen
// platform when it would open its window.
TSaida Roda(const QStringList& argumentos, const QString& configuracao, bool janela = false) {
    std::vector<std::pair<QString, QString>> ambiente{{"XDG_CONFIG_HOME", configuracao}};
    if (janela) {
        ambiente.emplace_back("QT_QPA_PLATFORM", "offscreen");
        ambiente.emplace_back("XDG_RUNTIME_DIR",
                              configuracao);  // private to the user, as it must be
    }
    const TSaidaPrograma r = RodaPrograma(QStringLiteral(MAVO3D), argumentos, ambiente);
    return {r.status, r.saida, r.erro};
}

}  // namespace

class TesteIdioma : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // the user's own settings are never read nor written here
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }

    void init() {
        QFile::remove(config.filePath("mavo3d/mavo3d.conf"));
        DefineIdioma(TIdioma::Portugues);
    }

    void cleanup() { DefineIdioma(TIdioma::Portugues); }

    // The default is Portuguese, with the menu saying so.
    void portuguesSemEscolha() {
        QCOMPARE(IdiomaGuardado(), std::nullopt);
        QCOMPARE(IdiomaInicial(std::nullopt), TIdioma::Portugues);
        auto j = JanelaMostrada();
        QCOMPARE(j->windowTitle(), QString::fromUtf8("Mavo 3D - Curvas Bézier"));
        QVERIFY(j->IdiomaPortugues1->isChecked());
        QVERIFY(!j->IdiomaIngles1->isChecked());
        QVERIFY(j->IdiomaPortugues1->actionGroup()->isExclusive());
        QCOMPARE(j->Idioma1->title(), "Idioma");
        QCOMPARE(j->Idioma1->menuAction(), j->Exibir1->actions().constLast());
    }

    // English turns every text of the window English, and Portuguese puts back exactly the
    // window there was: texts, places, sizes, fonts and pixels.
    void inglesEVolta() {
        auto j = JanelaCompleta();
        const TTextos portugues = Textos(*j);
        const TAspecto aspecto = Aspecto(*j);
        QVERIFY2(portugues.size() > 100, qPrintable(QString::number(portugues.size())));

        j->IdiomaIngles1->trigger();
        QCOMPARE(IdiomaAtual(), TIdioma::Ingles);
        const TTextos ingles = Textos(*j);
        QCOMPARE(ingles.keys(), portugues.keys());
        QStringList iguais;
        for (auto p = portugues.cbegin(); p != portugues.cend(); ++p)
            if (!Igual(p.value()) && ingles.value(p.key()) == p.value())
                iguais << p.key() + " = " + p.value();
        QVERIFY2(iguais.isEmpty(), qPrintable(iguais.join('\n')));
        QVERIFY(j->IdiomaIngles1->isChecked());
        QVERIFY(!j->IdiomaPortugues1->isChecked());

        j->IdiomaPortugues1->trigger();
        QCOMPARE(IdiomaAtual(), TIdioma::Portugues);
        QCOMPARE(Textos(*j), portugues);
        const TAspecto depois = Aspecto(*j);
        const QStringList diferentes = Diferencas(aspecto.controles, depois.controles);
        QVERIFY2(diferentes.isEmpty(), qPrintable(diferentes.join('\n')));
        QVERIFY(depois.pixels == aspecto.pixels);
    }

    // With a scene file open the title is the file's name and the application's, once, in the
    // language of the moment; the desktop appends the display name only to a title that does
    // not end with it.
    void tituloComArquivo() {
        QTemporaryDir pasta;
        GravaCena(pasta.filePath("aula1.mavo3d"), CenaPadrao());
        auto j = JanelaMostrada();
        QVERIFY(j->Arquivos->AbreCena(pasta.filePath("aula1.mavo3d")));
        for (const auto& [item, titulo] :
             {std::pair{j->IdiomaIngles1, QString::fromUtf8("Mavo 3D - Bézier Curves")},
              std::pair{j->IdiomaPortugues1, QString::fromUtf8("Mavo 3D - Curvas Bézier")}}) {
            item->trigger();
            QCOMPARE(j->windowTitle(), "aula1.mavo3d[*] - " + titulo);
            QCOMPARE(QGuiApplication::applicationDisplayName(), titulo);
        }
    }

    // Qt's own texts (dialog labels, standard buttons) follow the interface language.
    void textosDoQt() {
        for (const auto& [idioma, cancelar, procurar] :
             {std::tuple{TIdioma::Portugues, "Cancelar", "Procurar em:"},
              std::tuple{TIdioma::Ingles, "Cancel", "Look in:"}}) {
            DefineIdioma(idioma);
            QMessageBox caixa;
            caixa.setStandardButtons(QMessageBox::Cancel);
            QCOMPARE(caixa.button(QMessageBox::Cancel)->text(), cancelar);
            QFileDialog dialogo;
            dialogo.setOption(QFileDialog::DontUseNativeDialog);
            const auto* rotulo = dialogo.findChild<QLabel*>("lookInLabel");
            QVERIFY(rotulo);
            QCOMPARE(rotulo->text(), procurar);
        }
    }

    // A window built in English is the window switched to English.
    void construidaEmIngles() {
        auto trocada = JanelaCompleta();
        trocada->IdiomaIngles1->trigger();
        const TTextos textos = Textos(*trocada);
        const TAspecto aspecto = Aspecto(*trocada);
        trocada.reset();
        auto nova = JanelaCompleta();
        QCOMPARE(Textos(*nova), textos);
        const QStringList diferentes = Diferencas(aspecto.controles, Aspecto(*nova).controles);
        QVERIFY2(diferentes.isEmpty(), qPrintable(diferentes.join('\n')));
    }

    void algunsTextosIngleses_data() {
        QTest::addColumn<QString>("qual");
        QTest::addColumn<QString>("texto");
        QTest::newRow("janela") << "janela" << QString::fromUtf8("Mavo 3D - Bézier Curves");
        QTest::newRow("Arquivo") << "Arquivo1"
                                 << "File";
        QTest::newRow("Sair") << "Sair1"
                              << "Quit";
        QTest::newRow("Exibir") << "Exibir1"
                                << "View";
        QTest::newRow("Camera1") << "Camera1"
                                 << "Camera Properties";
        QTest::newRow("Idioma") << "Idioma1"
                                << "Language";
        QTest::newRow("Vista externa") << "VistaExterna1"
                                       << "Outside view";
        QTest::newRow("Setar") << "SpBtSel"
                               << "Set";
        QTest::newRow("Cores") << "LCores"
                               << "Colours";
        QTest::newRow("LCam") << "LCam"
                              << "Camera Position:";
        QTest::newRow("aba Matriz") << "aba2"
                                    << "Matrix";
        QTest::newRow("aba Ponto") << "aba4"
                                   << "Point";
        QTest::newRow("ponto") << "LPonto"
                               << "Point [1,1]";
        QTest::newRow("TrackBarX") << "TrackBarX"
                                   << "Camera X";
    }

    void algunsTextosIngleses() {
        QFETCH(QString, qual);
        QFETCH(QString, texto);
        auto j = JanelaCompleta();
        j->IdiomaIngles1->trigger();
        QString visto;
        if (qual == "janela") {
            visto = j->windowTitle();
        } else if (qual.startsWith("aba")) {
            visto = j->Inspetor->Paginas->tabText(qual.mid(3).toInt());
        } else if (auto* m = j->findChild<QMenu*>(qual)) {
            visto = m->title();
        } else if (auto* a = j->findChild<QAction*>(qual)) {
            visto = a->text();
        } else if (auto* l = j->findChild<QLabel*>(qual)) {
            visto = l->text();
        } else if (auto* b = j->findChild<QAbstractButton*>(qual)) {
            visto = b->text();
        } else if (auto* w = j->findChild<QWidget*>(qual)) {
            visto = w->accessibleName();
        }
        QCOMPARE(visto, texto);
    }

    // The choice is kept: the next run starts in English, until Portuguese is chosen.
    void escolhaGuardada() {
        auto j = JanelaMostrada();
        j->IdiomaIngles1->trigger();
        QCOMPARE(IdiomaGuardado(), TIdioma::Ingles);
        QCOMPARE(QSettings(config.filePath("mavo3d/mavo3d.conf"), QSettings::IniFormat)
                     .value("interface/idioma")
                     .toString(),
                 "en");
        j.reset();

        // a new run: Portuguese until the start-up reads the choice
        DefineIdioma(TIdioma::Portugues);
        DefineIdioma(IdiomaInicial(std::nullopt));
        auto nova = JanelaMostrada();
        QCOMPARE(nova->Exibir1->title(), "View");
        QVERIFY(nova->IdiomaIngles1->isChecked());
        // the command line wins over the choice, for that run only
        QCOMPARE(IdiomaInicial(TIdioma::Portugues), TIdioma::Portugues);
        nova->IdiomaPortugues1->trigger();
        QCOMPARE(IdiomaGuardado(), TIdioma::Portugues);
        QCOMPARE(nova->Exibir1->title(), "Exibir");
    }

    // Settings that cannot be written: the language changes, and the box says why it is not kept.
    void escolhaSemOndeGuardar() {
        TGravadorErros erros;
        QTemporaryDir outra;
        QVERIFY(outra.isValid());
        // a file where the settings' folder should be
        QFile bloqueio(outra.filePath("mavo3d"));
        QVERIFY(bloqueio.open(QIODevice::WriteOnly));
        bloqueio.close();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(outra.path()));
        auto j = JanelaMostrada();
        j->IdiomaIngles1->trigger();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QCOMPARE(IdiomaAtual(), TIdioma::Ingles);
        QCOMPARE(j->Exibir1->title(), "View");
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(erros.caixas[0].first, QString::fromUtf8("Mavo 3D - Bézier Curves"));
        QVERIFY2(erros.caixas[0].second.startsWith("the choice of language cannot be kept: "),
                 qPrintable(erros.caixas[0].second));
    }

    void linhaDeComando_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("idioma");  // -1: none asked
        QTest::newRow("nada") << QStringList{} << -1 << -1;
        QTest::newRow("en") << QStringList{"--idioma", "en"} << -1 << int(TIdioma::Ingles);
        QTest::newRow("pt") << QStringList{"--idioma=pt"} << -1 << int(TIdioma::Portugues);
        QTest::newRow("EN") << QStringList{"--idioma", "EN"} << -1 << int(TIdioma::Ingles);
        QTest::newRow("com arquivo")
            << QStringList{"--idioma", "en", "aula.mavo3d"} << -1 << int(TIdioma::Ingles);
        QTest::newRow("fr") << QStringList{"--idioma", "fr"} << 2 << -1;
        QTest::newRow("vazio") << QStringList{"--idioma="} << 2 << -1;
        QTest::newRow("sem valor") << QStringList{"--idioma"} << 2 << -1;
        QTest::newRow("duas vezes") << QStringList{"--idioma", "en", "--idioma", "pt"} << 2 << -1;
    }

    void linhaDeComando() {
        QFETCH(QStringList, argumentos);
        QFETCH(int, status);
        QFETCH(int, idioma);
        QString arquivo;
        std::optional<TIdioma> pedido;
        QCOMPARE(AnalisaArgumentosJanela(QStringList{"mavo3d"} + argumentos, arquivo, pedido),
                 status);
        if (status < 0)
            QCOMPARE(pedido, idioma < 0 ? std::nullopt : std::optional(TIdioma(idioma)));
        // parsing alone changes no language
        QCOMPARE(IdiomaAtual(), TIdioma::Portugues);
    }

    // The program itself: the help in the language asked for or kept, a bad language refused
    // with its one line, and the inspector's values the same in both languages.
    void programa() {
        QTemporaryDir casa;
        QVERIFY(casa.isValid());
        const TSaida pt = Roda({"--help"}, casa.path());
        QCOMPARE(pt.status, 0);
        QVERIFY2(pt.saida.contains("Mostra esta ajuda."), pt.saida.constData());
        QVERIFY2(pt.saida.startsWith("Uso: ") &&
                     pt.saida.contains(QString::fromUtf8("Opções:").toUtf8()),
                 pt.saida.constData());
        const TSaida en = Roda({"--idioma", "en", "--help"}, casa.path());
        QCOMPARE(en.status, 0);
        QVERIFY2(en.saida.contains("Shows this help."), en.saida.constData());
        QVERIFY(en.saida.startsWith("Usage: ") && en.saida.contains("Options:"));
        QVERIFY(en.saida.contains("--idioma <en|pt>"));
        QVERIFY(en.saida.contains("decimal comma"));

        // refused before any window or picture, with or without one to come
        for (const QStringList& argumentos :
             {QStringList{"--idioma", "xx"}, QStringList{"--idioma", "xx", "--pipeline"}}) {
            const TSaida ruim = Roda(argumentos, casa.path(), true);
            QCOMPARE(ruim.status, 2);
            QCOMPARE(ruim.saida, QByteArray());
            QCOMPARE(ruim.erro, QByteArray("mavo3d: 'xx' is not a language: give --idioma en or "
                                           "--idioma pt.\n"));
        }

        {
            QSettings guardado(casa.filePath("mavo3d/mavo3d.conf"), QSettings::IniFormat);
            guardado.setValue("interface/idioma", "en");
        }
        QVERIFY(Roda({"--help"}, casa.path()).saida.contains("Shows this help."));
        QVERIFY(Roda({"--idioma", "pt", "--help"}, casa.path()).saida.contains("Mostra esta"));

        const TSaida valores = Roda({"--pipeline"}, casa.path());
        QCOMPARE(valores.status, 0);
        QVERIFY(valores.saida.contains("0,577350269189626"));
        QCOMPARE(Roda({"--idioma", "pt", "--pipeline"}, casa.path()).saida, valores.saida);
    }

    // Numbers keep the decimal comma in English, and the error messages stay as they are.
    void numerosComVirgula() {
        TGravadorErros erros;
        auto j = JanelaCompleta();
        j->IdiomaIngles1->trigger();
        QCOMPARE(j->PtControleX->text(), "150");
        QCOMPARE(j->Inspetor->nX->text(), "0,577350269189626");
        j->PtControleX->setText("12,5");
        j->SpBtSel->click();
        QVERIFY(erros.caixas.isEmpty());
        QCOMPARE(j->Cena.RedeControle(1, 1).x, 12.5);
        QTest::mouseClick(j->Visao, Qt::LeftButton, {}, Ponto(PixelMarcador(*j, 1, 1)));
        QCOMPARE(j->PtControleX->text(), "12,5");
        j->PtControleY->setText("12.5");
        j->SpBtSel->click();
        QCOMPARE(erros.caixas.size(), 1);
        QCOMPARE(erros.caixas[0].first, QString::fromUtf8("Mavo 3D - Bézier Curves"));
        QCOMPARE(erros.caixas[0].second, "'12.5' is not a valid floating point value.");
    }

    // Each language's letters: one per item of a menu, each found in its caption.
    void letrasDosMenus() {
        auto j = JanelaMostrada();
        for (TIdioma idioma : {TIdioma::Portugues, TIdioma::Ingles}) {
            DefineIdioma(idioma);
            QList<QMenu*> menus = {j->Arquivo1, j->Exibir1, j->Idioma1};
            QString menusDaBarra;
            for (QAction* a : j->menuBar()->actions()) {
                const QChar l = a->property("mavoAcelerador").toChar();
                QVERIFY2(!l.isNull() && a->text().contains(l, Qt::CaseInsensitive),
                         qPrintable(a->text()));
                QVERIFY2(!menusDaBarra.contains(l.toUpper()), qPrintable(a->text()));
                menusDaBarra += l.toUpper();
            }
            for (QMenu* m : menus) {
                QString vistas;
                for (QAction* a : m->actions()) {
                    if (a->isSeparator()) continue;
                    const QChar l = a->property("mavoAcelerador").toChar();
                    QVERIFY2(!l.isNull() && a->text().contains(l, Qt::CaseInsensitive),
                             qPrintable(a->text()));
                    QVERIFY2(!vistas.contains(l.toUpper()), qPrintable(a->text()));
                    vistas += l.toUpper();
                }
            }
        }
    }

    // Alt and the caption's letters reach "Idioma" in Portuguese and "Language" in English.
    void idiomaPeloTeclado() {
        auto j = JanelaMostrada();
        // the offscreen platform makes a closed submenu the active window, a little after it
        // closed: the window is made active again, once that has passed, before an Alt key
        const auto ativa = [&j] {
            QTest::qWait(100);
            QApplication::setActiveWindow(j.get());
            return QTest::qWaitForWindowActive(j.get()) && QApplication::focusWidget();
        };
        QVERIFY(ativa());
        Tecla(Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), j->Exibir1);
        Tecla(Qt::Key_I);
        QTRY_COMPARE(QApplication::activePopupWidget(), j->Idioma1);
        Tecla(Qt::Key_E);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(IdiomaAtual(), TIdioma::Ingles);
        QCOMPARE(j->Exibir1->title(), "View");

        // English letters now: Alt+E opens nothing, Alt+V the "View" menu
        QVERIFY(ativa());
        Tecla(Qt::Key_E, Qt::AltModifier);
        QTest::qWait(50);
        QVERIFY(!QApplication::activePopupWidget());
        Tecla(Qt::Key_V, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), j->Exibir1);
        Tecla(Qt::Key_L);
        QTRY_COMPARE(QApplication::activePopupWidget(), j->Idioma1);
        Tecla(Qt::Key_P);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(IdiomaAtual(), TIdioma::Portugues);
        QCOMPARE(j->Exibir1->title(), "Exibir");
        QCOMPARE(j->Sair1->text(), "Sair");

        // and the Portuguese letters again
        QVERIFY(ativa());
        Tecla(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), j->Arquivo1);
        Tecla(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

  private:
    QTemporaryDir config;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TesteIdioma teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "idioma_test.moc"
