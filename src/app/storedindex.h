#pragma once
// Reading the stored number of decimal places and the last lesson chosen.
// Plain C++: the fuzz targets drive them without Qt.

#include <cstdint>
#include <string>
#include <string_view>

namespace tovrin::app {

// The number of decimal places a stored "Index" text asks for: the number
// read from the start of the text, rounded halves to even; -1 to 15 are
// taken as they are, anything else gives the default 2.
std::int16_t storedDecimalPlaces(std::u16string_view text);

// The lesson a stored "Level" text names, by its stable name
// ("subtract-ten-complement"); the form kept before the names, a level 1
// to 6 and its sign ("3-"), is read as the same lesson. Anything else
// names none (empty).
std::string storedLesson(std::u16string_view text);

} // namespace tovrin::app
