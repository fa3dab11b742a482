#pragma once

#include <QString>
#include <string_view>

namespace tovrin {

// A QString's UTF-16 text as the standard library's view, for the rules
// that are written without Qt. The view lives as long as the string.
inline std::u16string_view utf16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// A tooltip as the layout shows it: its words with one blank either side.
// The blanks are the layout's, not the words': they are added here, never
// translated or spoken.
inline QString toolTipText(const QString& words) {
    return QLatin1Char(' ') + words + QLatin1Char(' ');
}

} // namespace tovrin
