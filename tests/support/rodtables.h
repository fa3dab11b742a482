#pragma once
// The rod tables that several tests share: the rest positions of the
// layout, the Tops of each digit, and rods placed by hand with what they
// read. Tops are listed img5 first, then img1 to img4.

#include "frame/countingframe.h"
#include "frame/frameparts.h"
#include "frame/rodrules.h"

#include <QList>
#include <array>

namespace tovrin::test {

// The order of the Tops in every table here.
inline constexpr std::array<frame::Row, frame::kRowCount> kTopsOrder = {
    frame::Row::img5, frame::Row::img1, frame::Row::img2, frame::Row::img3, frame::Row::img4};

// The rest positions of the layout, by row: img1 to img4, then img5.
inline const frame::RestTops kLayoutRest{{2505, 2925, 3345, 3765, 1065}};

// A rod's Tops for each digit, 0 to 9.
inline const QList<QList<float>> kDigitTops = {
    {1065, 2505, 2925, 3345, 3765}, {1065, 2085, 2925, 3345, 3765}, {1065, 2085, 2505, 3345, 3765},
    {1065, 2085, 2505, 2925, 3765}, {1065, 2085, 2505, 2925, 3345}, {1425, 2505, 2925, 3345, 3765},
    {1425, 2085, 2925, 3345, 3765}, {1425, 2085, 2505, 3345, 3765}, {1425, 2085, 2505, 2925, 3765},
    {1425, 2085, 2505, 2925, 3345}};

// Rods placed by hand and the digit each reads: every one-bead away from
// rest counts by itself, by any distance, whatever the others do.
struct Reading {
    const char* name;
    QList<float> tops;
    int digit;
};
inline const QList<Reading> kReadings = {
    {"all at rest", {1065, 2505, 2925, 3345, 3765}, 0},
    {"img1, img2 and five counting", {1425, 2085, 2505, 3345, 3765}, 7},
    {"all counting", {1425, 2085, 2505, 2925, 3345}, 9},
    {"only five", {1425, 2505, 2925, 3345, 3765}, 5},
    {"lone img3 away", {1065, 2505, 2925, 2925, 3765}, 1},
    {"img2 one twip low", {1065, 2505, 2926, 3345, 3765}, 1},
    {"img4 one twip low", {1065, 2505, 2925, 3345, 3766}, 1},
    {"five one twip high", {1064, 2505, 2925, 3345, 3765}, 5},
    {"img1 half a twip off", {1065, 2505.5f, 2925, 3345, 3765}, 1},
};

// Table Tops as a rod's Tops indexed by row.
inline frame::RodTops byRow(const QList<float>& tops) {
    frame::RodTops out{};
    for (std::size_t i = 0; i < kTopsOrder.size(); ++i)
        out[static_cast<std::size_t>(kTopsOrder[i])] = tops[static_cast<qsizetype>(i)];
    return out;
}

// Tops indexed by row as a table lists them.
template <typename T> QList<float> inTableOrder(const std::array<T, frame::kRowCount>& tops) {
    QList<float> out;
    for (frame::Row r : kTopsOrder)
        out << static_cast<float>(tops[static_cast<std::size_t>(r)]);
    return out;
}

// Puts a rod's beads where a table says, reading nothing back.
inline void placeRod(frame::CountingFrame& frame, int rod, const QList<float>& tops) {
    for (std::size_t i = 0; i < kTopsOrder.size(); ++i)
        frame.bead(kTopsOrder[i], rod).setTop(tops[static_cast<qsizetype>(i)]);
}

} // namespace tovrin::test
