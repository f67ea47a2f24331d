#pragma once
// The menu "Exercícios": an exercise drawn from a seed is set up in the scene (its camera and
// net), the inspector's sheets that would give the answer away are hidden, and a sheet
// "Exercício" states the task with a cell for each number asked. "Conferir" marks each cell,
// "Mostrar resposta" fills them, and "Encerrar" puts the program back as it was.

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "document/exercicio.h"

class QAction;
class QEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QSlider;
class QWidget;
class TDocumentoCena;
class TImagemVisao;
class TInspetor;
class TMensagens;
class TPassosCena;

// What the part needs of the window beyond the document, the picture and the inspector.
struct TJanelaExercicio {
    QWidget* Janela = nullptr;               // the dialog's parent
    QWidget* PainelInspetor = nullptr;       // shown for the sheet
    std::function<void()> AlternaInspetor;   // "Propriedades da Camera": shows or hides it
    std::array<QSlider*, 3> Barras{};        // the camera bars
    std::array<QLabel*, 3> PaineisCamera{};  // the status bar's X, Y, Z
    std::function<void(const std::array<int, 3>&)> PoeCamera;  // the bars there, then "Camera"
};

class TExercicios : public QObject {
    Q_OBJECT

  public:
    TExercicios(TDocumentoCena& documento, TPassosCena& passos, TImagemVisao& imagem,
                TInspetor& inspetor, TMensagens& mensagens, TJanelaExercicio janela, QObject* pai);
    ~TExercicios() override;
    // The menu in barra; travados are the menus whose commands act on the file or the history,
    // held while an exercise is open (the scene is the exercise's, not the file's), but for
    // livres (leaving the program: the exercise is closed first).
    void Monta(QMenuBar* barra, std::vector<QMenu*> travados, std::vector<QAction*> livres);

    // "Novo exercício…": the dialog, then Novo
    void NovoExercicioClick();
    // An exercise of that kind from the seed, answers asked to `casas` places
    void Novo(TTipoExercicio tipo, std::uint64_t semente, int casas);
    void Conferir();
    void MostrarResposta();
    void Encerrar();
    bool Aberto() const { return exercicio_.has_value(); }
    const TExercicio* Exercicio() const { return exercicio_ ? &*exercicio_ : nullptr; }

    void Retraduz();
    std::vector<std::pair<QAction*, char>> Letras() const;

    QMenu* Exercicios1 = nullptr;
    QAction *NovoExercicio1 = nullptr, *ConferirExercicio1 = nullptr, *MostrarResposta1 = nullptr,
            *EncerrarExercicio1 = nullptr;
    QWidget* TabExercicio = nullptr;  // while open; owned by the inspector's page control
    std::vector<QLineEdit*> Celulas;  // row by row, each row's values in order

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    struct TAntes;
    void Trava(bool trava);
    void MontaFolha();
    void Habilita();
    void Marca(QLineEdit* celula, std::optional<bool> certo);

    TDocumentoCena& documento_;
    TPassosCena& passos_;
    TImagemVisao& imagem_;
    TInspetor& inspetor_;
    TMensagens& mensagens_;
    TJanelaExercicio janela_;
    std::optional<TExercicio> exercicio_;
    std::uint64_t semente_ = 0;
    int casas_ = 3;
    std::unique_ptr<TAntes> antes_;  // the program as the first exercise found it
    QLabel *enunciado_ = nullptr, *dados_ = nullptr;
    std::vector<QMenu*> travados_;
    std::vector<QAction*> livres_;
    std::vector<std::pair<QAction*, bool>> habilitados_;  // as they were before the hold
};
