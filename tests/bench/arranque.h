#pragma once
// Start-up timing: a program shows its window and ends as soon as the window's first frame
// has been painted and handed to the screen. Timed as a whole process, from outside.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Shows the window and runs the event loop until its first expose has been painted.
inline int AteOPrimeiroQuadro(QApplication& app, QWidget& janela) {
    class Filtro : public QObject {
      public:
        bool eventFilter(QObject* alvo, QEvent* evento) override {
            // the expose is painted and flushed before the loop comes round to the timer
            if (evento->type() == QEvent::Expose)
                QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            return QObject::eventFilter(alvo, evento);
        }
    } filtro;
    janela.createWinId();
    janela.windowHandle()->installEventFilter(&filtro);
    janela.show();
    return app.exec();
}
