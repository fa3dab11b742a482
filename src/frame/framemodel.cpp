#include "frame/framemodel.h"

namespace tovrin::frame {

QString FrameModel::digitText() const {
    QString text(kRodCount, QLatin1Char('0'));
    for (int rod = 0; rod < kRodCount; ++rod)
        text[rod] = QLatin1Char(static_cast<char>('0' + digit(rod)));
    return text;
}

void FrameModel::press(Row row, int rod) {
    show(rod, pressedDigit(digit(rod), row), Change::Pressed);
}

void FrameModel::SetRodDigit(int rod, int digit) {
    show(rod, digit, Change::Set);
}

void FrameModel::clear() {
    for (int rod = 0; rod < kRodCount; ++rod)
        show(rod, 0, Change::Cleared);
}

void FrameModel::show(int rod, int digit, Change why) {
    if (rod < 0 || rod >= kRodCount || digit < 0 || digit > 9)
        return;
    digits_[static_cast<std::size_t>(rod)] = static_cast<std::uint8_t>(digit);
    emit changed(rod, why);
}

} // namespace tovrin::frame
