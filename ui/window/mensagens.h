#pragma once
// The status bar's fourth panel, shared by the parts that report there (the live camera, the
// view's redraw at a new size, the exports). Each part's message is its own: a part takes back
// only what it wrote, and only while the panel still shows it. A message given as a way to
// write it is written again in the new language when the language changes.

#include <QObject>
#include <QString>
#include <functional>
#include <unordered_map>

class QLabel;
class QWidget;

// The fourth panel: a label whose text may reach over its frame, so that the underscores of a
// file name show in the short status bar.
QLabel* CriaPainelMensagens(QWidget* pai);

class TMensagens : public QObject {
  public:
    TMensagens(QLabel* painel, QObject* pai);

    // The part's message in the panel; an empty one takes back the part's last message if the
    // panel still shows it.
    void Mostra(const QObject* autor, const QString& texto);
    // The same, translated now and again at each change of language.
    void Mostra(const QObject* autor, std::function<QString()> texto);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    struct TMensagem {
        QString texto;
        std::function<QString()> traduz;
    };
    QLabel* painel_;
    std::unordered_map<const QObject*, TMensagem> ultimas_;
};
