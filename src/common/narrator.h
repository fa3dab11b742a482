#pragma once
// What the window says to a screen reader of what just happened, said once.
// A press says its rod ("tens 3"), a Preset its number, and a lesson may
// have a word on the same change ("not yet: hundreds first"): whatever is
// said while one event is handled is gathered and spoken as one message
// once that event has been handled, the source's words first.

#include <QObject>
#include <QString>

class QWidget;

namespace tovrin {

class Narrator final : public QObject {
    Q_OBJECT
public:
    explicit Narrator(QWidget& window);

    // What happened, in its source's words; a later one replaces it.
    void say(const QString& text);
    // A word on it, said after it; the first word on a change stands (a
    // Preset in a lesson is no bead move, whatever else it asked for).
    void remark(const QString& text);

signals:
    // The message, as it is handed to the screen reader.
    void spoken(const QString& text);

private:
    void schedule();
    void speak();

    QWidget& window_;
    QString said_;
    QString remark_;
    bool scheduled_ = false;
};

} // namespace tovrin
