#pragma once
// "At most once per pass of the event loop": Agenda may be called any number of times in one
// pass; the action runs once, queued, when the loop comes back to it. Cancela takes back a
// run not yet made. Destroyed with its parent, a queued run is dropped.

#include <QObject>
#include <functional>

class TUmaVezPorPasso : public QObject {
  public:
    TUmaVezPorPasso(QObject* pai, std::function<void()> acao);

    void Agenda();
    void Cancela() { pendente_ = false; }
    bool Pendente() const { return pendente_; }
    // Runs now what is queued, if anything; the queued run then does nothing.
    void ExecutaPendente();

  private:
    std::function<void()> acao_;
    bool pendente_ = false;
    bool naFila_ = false;  // a queued call is on its way, whether or not still wanted
};
