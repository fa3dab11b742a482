#include "sound/clicksound.h"

#include <QAbstractButton>

namespace tovrin::sound {

ClickSound::ClickSound(QAbstractButton& soundBox, ClickPlayer& player,
                       std::function<QString()> folder)
    : QObject(&soundBox), soundBox_(soundBox), player_(player), folder_(std::move(folder)) {
    setObjectName(QStringLiteral("MMCtl"));
}

QString ClickSound::clickPath(const QString& folder) {
    // The folder is taken as it comes: a trailing separator stays doubled.
    return folder + QLatin1Char('/') + QStringLiteral("click2.wav");
}

void ClickSound::PlayClick() {
    if (soundBox_.isChecked())
        player_.play(clickPath(folder_()));
}

} // namespace tovrin::sound
