#pragma once
// The one guard every handler runs in: the program's error stops the handler where it
// arose and is shown in the error box. Tests replace the box with a recorder.

#include <QString>
#include <exception>
#include <functional>

#include "geometry/erros.h"

// Shows a message in the error box (title, text with its full stop already appended).
using TCaixaErro = std::function<void(const QString& titulo, const QString& texto)>;

// Replaces the error box; an empty function restores the critical message box.
void DefineCaixaErro(TCaixaErro caixa);

// Shows "<mensagem>." in the error box, titled with the application's title. Control
// characters that typed text may carry show as their visible symbols (NUL as U+2400).
void MostraErro(const QString& mensagem);

template <class F>
void Protege(F&& handler) {
    try {
        handler();
    } catch (const EErro& e) {
        MostraErro(QString::fromStdString(e.Mensagem()));
    } catch (const std::exception& e) {
        // Nothing else should escape a handler, but Qt's event loop must never see it.
        MostraErro(QString::fromUtf8(e.what()));
    }
}
