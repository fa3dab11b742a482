#pragma once
// The window's MMCtl: the click after every move of a rod, while the Sound
// setting is on.

#include "sound/serverplayer.h"

#include <QObject>

namespace tovrin::sound {

class ClickSound final : public QObject {
    Q_OBJECT
public:
    ClickSound(QObject& owner, ClickPlayer& player) : QObject(&owner), player_(player) {
        setObjectName(QStringLiteral("MMCtl"));
    }
    // The Sound setting: whether PlayClick sounds. Off at first.
    void setOn(bool on) { on_ = on; }
    void PlayClick() {
        if (on_)
            player_.play();
    }

private:
    ClickPlayer& player_;
    bool on_ = false;
};

} // namespace tovrin::sound
