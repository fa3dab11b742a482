#pragma once
// The window's MMCtl: the click after every move of a rod, while the Sound
// box is checked.

#include "sound/serverplayer.h"

#include <QAbstractButton>

namespace tovrin::sound {

class ClickSound final : public QObject { // a child of the Sound box
    Q_OBJECT
public:
    ClickSound(QAbstractButton& soundBox, ClickPlayer& player)
        : QObject(&soundBox), soundBox_(soundBox), player_(player) {
        setObjectName(QStringLiteral("MMCtl"));
    }
    void PlayClick() {
        if (soundBox_.isChecked())
            player_.play();
    }

private:
    QAbstractButton& soundBox_;
    ClickPlayer& player_;
};

} // namespace tovrin::sound
