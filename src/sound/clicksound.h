#pragma once
// PlayClick: the click that ends every reading and every setting of a rod.

#include <QString>
#include <functional>

namespace tovrin::sound {

class MMControl;

class ClickSound {
public:
    // soundOn tells whether the Sound box is checked; folder gives the
    // folder of the program's executable. Both are asked anew at each click.
    ClickSound(MMControl& control, std::function<bool()> soundOn, std::function<QString()> folder);

    void PlayClick();

    static QString clickPath(const QString& folder);

private:
    MMControl& MMCtl_;
    std::function<bool()> soundOn_;
    std::function<QString()> folder_;
};

} // namespace tovrin::sound
