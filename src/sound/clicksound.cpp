#include "sound/clicksound.h"

#include "sound/mmcontrol.h"

namespace tovrin::sound {

ClickSound::ClickSound(MMControl& control, std::function<bool()> soundOn,
                       std::function<QString()> folder)
    : MMCtl_(control), soundOn_(std::move(soundOn)), folder_(std::move(folder)) {}

QString ClickSound::clickPath(const QString& folder) {
    // The folder is taken as it comes: a trailing separator stays doubled.
    return folder + QLatin1Char('/') + QStringLiteral("click2.wav");
}

void ClickSound::PlayClick() {
    if (!soundOn_())
        return;
    MMCtl_.setFileName(clickPath(folder_()));
    MMCtl_.setCommand(QStringLiteral("open"));
    MMCtl_.setCommand(QStringLiteral("play"));
    MMCtl_.setCommand(QStringLiteral("close"));
}

} // namespace tovrin::sound
