#pragma once
// The questions the file commands ask: which file, and whether to save unsaved changes.
// Tests replace them, as they replace the error box.

#include <QString>
#include <functional>

enum class TResposta { Salvar, Descartar, Cancelar };
enum class TDialogo { AbrirCena, SalvarCena, ExportarImagem };

// Asks whether to save the changes to the named file.
using TPerguntaSalvar = std::function<TResposta(const QString& nomeArquivo)>;
// The path chosen in a dialog that starts in the folder `pasta` with an empty name box; empty
// when the user cancels.
using TEscolheArquivo = std::function<QString(TDialogo dialogo, const QString& pasta)>;

// An empty function restores the real dialog.
void DefinePerguntaSalvar(TPerguntaSalvar pergunta);
void DefineEscolheArquivo(TEscolheArquivo escolhe);

TResposta PerguntaSalvar(const QString& nomeArquivo);
// nome, when given, is the name the dialog's name box suggests.
QString EscolheArquivo(TDialogo dialogo, const QString& pasta, const QString& nome = {});
// The name the dialog open now (or last) suggested.
QString NomeArquivoSugerido();
