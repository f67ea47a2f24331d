#pragma once
// The camera put where the user wants it: typed into the "WC" sheet's boxes (Enter), or one
// of the positions of "Exibir" > "Câmera". Either asks for the bars at that camera, then
// "Camera".

#include <QCoreApplication>
#include <QObject>
#include <array>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class TInspetor;

class TCameraDigitada : public QObject {
    Q_OBJECT

  public:
    explicit TCameraDigitada(TInspetor& inspetor, QObject* pai);
    void MontaPredefinidas(QMenu* exibir);

    // Enter in a camera box: the three values, each checked, then "Camera"
    void CameraDigitada();
    // One of the preset positions, then "Camera"
    void CameraPredefinida(int indice);
    static std::array<int, 3> Posicao(int indice);

    void Retraduz();
    std::vector<std::pair<QAction*, char>> Letras() const;

    QMenu* CameraPredefinida1 = nullptr;

  signals:
    // The camera at these integer coordinates, then "Camera".
    void PoeCamera(const std::array<int, 3>& camera);

  private:
    TInspetor& inspetor_;
};
