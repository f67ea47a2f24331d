#pragma once
// The status bar's fourth panel, shared by the parts that report there (the live camera, the
// view's redraw at a new size, the exports). Each part's message is its own: a part takes back
// only what it wrote, and only while the panel still shows it.

#include <QObject>
#include <QString>
#include <unordered_map>

class QLabel;

class TMensagens : public QObject {
  public:
    TMensagens(QLabel* painel, QObject* pai);

    // The part's message in the panel; an empty one takes back the part's last message if the
    // panel still shows it.
    void Mostra(const QObject* autor, const QString& texto);

  private:
    QLabel* painel_;
    std::unordered_map<const QObject*, QString> ultimas_;
};
