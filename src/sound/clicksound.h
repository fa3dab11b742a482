#pragma once
// PlayClick: the click that ends every reading and every setting of a rod,
// handed to a ClickPlayer.

#include <QObject>
#include <QString>
#include <functional>

class QAbstractButton;

namespace tovrin::sound {

// Plays a sound file once. Never blocks and reports nothing back.
class ClickPlayer {
public:
    virtual ~ClickPlayer() = default;
    virtual void play(const QString& path) = 0;
};

// The window's MMCtl. It lives as a child of the Sound box it reads, so it
// never outlives it.
class ClickSound final : public QObject {
    Q_OBJECT
public:
    // `folder` gives the folder of the program's executable, asked anew at
    // each click, as the Sound box is read anew.
    ClickSound(QAbstractButton& soundBox, ClickPlayer& player, std::function<QString()> folder);

    void PlayClick();

    static QString clickPath(const QString& folder);

private:
    QAbstractButton& soundBox_;
    ClickPlayer& player_;
    std::function<QString()> folder_;
};

} // namespace tovrin::sound
