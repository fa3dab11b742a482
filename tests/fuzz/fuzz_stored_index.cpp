// The stored number of decimal places from any text: always a selection
// the list can take, and plain whole numbers read as themselves.

#include "app/storedindex.h"
#include "common/decimalplaces.h"
#include "input.h"

#include <cstdlib>

static void check(bool ok) {
    if (!ok)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzzText(data, size);
    const std::int16_t index = tovrin::app::storedDecimalPlaces(text);
    check(index >= -1 && index <= tovrin::kMaxDecimalPlaces);
    // The stored lesson names a level only from the two characters written.
    const tovrin::app::StoredLesson lesson = tovrin::app::storedLesson(text);
    check(lesson.level <= 6);
    check(lesson.level == 0 || (text.size() == 2 && text[0] == u'0' + lesson.level &&
                                text[1] == (lesson.subtracts ? u'-' : u'+')));

    // Reference: blanks, an optional minus, then digits only.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && text[i] == u'-') {
        negative = true;
        ++i;
    }
    if (i == text.size() || text.size() - i > 6)
        return 0;
    long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return 0;
        value = value * 10 + (text[i] - u'0');
    }
    if (negative)
        value = -value;
    check(index == ((value >= -1 && value <= tovrin::kMaxDecimalPlaces) ? value : 2));
    return 0;
}
