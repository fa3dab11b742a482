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
    // The stored lesson is none or a stable name, which reads back as itself;
    // it is read only from a name or the two characters of the older form.
    const std::string lesson = tovrin::app::storedLesson(text);
    if (!lesson.empty()) {
        const std::u16string name(lesson.begin(), lesson.end());
        check(tovrin::app::storedLesson(name) == lesson);
        check(text == name || (text.size() == 2 && (text[1] == u'+' || text[1] == u'-')));
    }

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
