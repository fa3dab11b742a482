#pragma once
// The rod table that several tests share: where each bead of a rod stands
// for each digit, in twips, listed img5 first, then img1 to img4.

#include "frame/rodrules.h"

#include <QList>
#include <array>

namespace tovrin::test {

// The order of the Tops in the table.
inline constexpr std::array<frame::Row, frame::kRowCount> kTopsOrder = {
    frame::Row::img5, frame::Row::img1, frame::Row::img2, frame::Row::img3, frame::Row::img4};

// A rod's Tops for each digit, 0 to 9.
inline const QList<QList<float>> kDigitTops = {
    {1065, 2505, 2925, 3345, 3765}, {1065, 2085, 2925, 3345, 3765}, {1065, 2085, 2505, 3345, 3765},
    {1065, 2085, 2505, 2925, 3765}, {1065, 2085, 2505, 2925, 3345}, {1425, 2505, 2925, 3345, 3765},
    {1425, 2085, 2925, 3345, 3765}, {1425, 2085, 2505, 3345, 3765}, {1425, 2085, 2505, 2925, 3765},
    {1425, 2085, 2505, 2925, 3345}};

// The digit after a click: the digit before down the side, the bead
// clicked (img1..img4, img5) across.
inline constexpr int kAfterClick[10][5] = {
    {1, 2, 3, 4, 5}, {0, 2, 3, 4, 6}, {0, 1, 3, 4, 7}, {0, 1, 2, 4, 8}, {0, 1, 2, 3, 9},
    {6, 7, 8, 9, 0}, {5, 7, 8, 9, 1}, {5, 6, 8, 9, 2}, {5, 6, 7, 9, 3}, {5, 6, 7, 8, 4}};
inline constexpr frame::Row kClickedRows[5] = {frame::Row::img1, frame::Row::img2, frame::Row::img3,
                                               frame::Row::img4, frame::Row::img5};

} // namespace tovrin::test
