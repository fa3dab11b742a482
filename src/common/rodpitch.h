#pragma once
// How far apart the rods stand, in twips: the frame places its rods and
// the markers place the decimal point and the separators by it.

namespace tovrin {

inline constexpr int kRodPitch = 690;

} // namespace tovrin
