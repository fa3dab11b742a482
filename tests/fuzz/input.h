#pragma once
// Fuzz input as a text: an odd first byte reads the rest as UTF-16 code
// units (any character at all); otherwise each byte is one character, so
// that the short ASCII texts that matter most come up often.

#include <cstddef>
#include <cstdint>
#include <string>

inline std::u16string fuzzText(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    if (size == 0)
        return text;
    if (data[0] & 1) {
        for (std::size_t i = 1; i + 1 < size; i += 2)
            text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    } else {
        for (std::size_t i = 1; i < size; ++i)
            text.push_back(static_cast<char16_t>(data[i]));
    }
    return text;
}
