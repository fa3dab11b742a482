#include "frame/rodrules.h"

#include <cmath>
#include <limits>

namespace tovrin::frame {

namespace {
std::int16_t add16(std::int16_t a, int b) {
    return static_cast<std::int16_t>(a + b);
}
} // namespace

std::int16_t RestTops::counting(Row row) const {
    if (row == Row::img5)
        return add16(rest(Row::img5), kFiveBeadDrop);
    if (row == Row::img1)
        return add16(rest(Row::img1), -kOneBeadLift);
    // A counting one-bead below img1 takes the rest place of the bead above.
    return byRow[static_cast<std::size_t>(row) - 1];
}

ClickWrites clickWrites(Row row, bool clickedAtRest, const RestTops& rest) {
    ClickWrites out;
    auto put = [&out](Row r, std::int16_t top) { out.writes[out.count++] = {r, top}; };
    if (row == Row::img5) {
        put(Row::img5, clickedAtRest ? rest.counting(Row::img5) : rest.rest(Row::img5));
        return out;
    }
    const int k = static_cast<int>(row); // 0 for img1 .. 3 for img4
    if (clickedAtRest) {
        // Push the clicked bead and every one-bead between it and the beam
        // up to counting, from the beam outward.
        for (int r = 0; r <= k; ++r)
            put(static_cast<Row>(r), rest.counting(static_cast<Row>(r)));
    } else {
        // Drop the clicked bead and every one-bead below it back to rest,
        // from the lowest upward.
        for (int r = 3; r >= k; --r)
            put(static_cast<Row>(r), rest.rest(static_cast<Row>(r)));
    }
    return out;
}

bool beadCounts(Row row, float top, const RestTops& rest) {
    return top != static_cast<float>(rest.rest(row));
}

std::int16_t readDigit(const RodTops& tops, const RestTops& rest) {
    std::int16_t digit = 0;
    for (Row r : {Row::img1, Row::img2, Row::img3, Row::img4})
        if (beadCounts(r, tops[static_cast<int>(r)], rest))
            ++digit;
    if (beadCounts(Row::img5, tops[static_cast<int>(Row::img5)], rest))
        digit = static_cast<std::int16_t>(digit + 5);
    return digit;
}

std::array<std::int16_t, kRowCount> digitTops(int digit, const RestTops& rest) {
    std::array<std::int16_t, kRowCount> tops{};
    const bool five = digit >= 5;
    const int ones = five ? digit - 5 : digit;
    tops[static_cast<int>(Row::img5)] = five ? rest.counting(Row::img5) : rest.rest(Row::img5);
    for (int r = 0; r < 4; ++r) {
        const Row row = static_cast<Row>(r);
        tops[r] = r < ones ? rest.counting(row) : rest.rest(row);
    }
    return tops;
}

std::int16_t roundHalfEven16(double value) {
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(value); // default rounding mode: halves to even
    return static_cast<std::int16_t>(r < lo ? lo : (r > hi ? hi : r));
}

} // namespace tovrin::frame
