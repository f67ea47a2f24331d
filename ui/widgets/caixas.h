#pragma once
// Stand-ins for the design's shape (a filled rectangle whose fill colour is its state)
// and paint box (an area painted on request). Both report the pointer in their own pixels.

#include <QWidget>
#include <functional>

#include "geometry/cena.h"

struct TEventosMouse {
    std::function<void(int x, int y)> MouseMove;
    std::function<void(Qt::MouseButton botao, int x, int y)> MouseUp;
};

class TForma : public QWidget {
  public:
    TForma(QWidget* pai, const char* nome, QRect r, TCor preenchimento);

    TCor Preenchimento() const { return preenchimento_; }
    // Also its accessible description, which tells the colour.
    void DefinePreenchimento(TCor cor);

    TEventosMouse Eventos;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

  private:
    TCor preenchimento_;
};

class TCaixaPintura : public QWidget {
  public:
    TCaixaPintura(QWidget* pai, const char* nome, QRect r);

    std::function<void(QPainter& pintor)> Paint;
    TEventosMouse Eventos;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
};
