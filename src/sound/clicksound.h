#pragma once
// The click after every move of a rod, handed to a ClickPlayer.

#include <QAbstractButton>
#include <functional>

namespace tovrin::sound {

// Plays a sound file once, without blocking.
class ClickPlayer {
public:
    virtual ~ClickPlayer() = default;
    virtual void play(const QString& path) = 0;
};

// The window's MMCtl, a child of the Sound box. At each click it reads the
// box anew and asks `folder` anew for the program's folder.
class ClickSound final : public QObject {
    Q_OBJECT
public:
    ClickSound(QAbstractButton& soundBox, ClickPlayer& player, std::function<QString()> folder)
        : QObject(&soundBox), soundBox_(soundBox), player_(player), folder_(std::move(folder)) {
        setObjectName(QStringLiteral("MMCtl"));
    }
    void PlayClick() {
        if (soundBox_.isChecked())
            player_.play(clickPath(folder_()));
    }
    // The folder is taken as it comes: a trailing separator stays doubled.
    static QString clickPath(const QString& folder) { return folder + "/click2.wav"; }

private:
    QAbstractButton& soundBox_;
    ClickPlayer& player_;
    std::function<QString()> folder_;
};

} // namespace tovrin::sound
