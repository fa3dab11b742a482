#pragma once
// Reading the click file: any sound file that libsndfile reads, its first
// seconds only, as 16-bit frames with the near-silent ends trimmed.

#include "sound/soundserver.h"

namespace tovrin::sound {

inline constexpr double kMaxClipSeconds = 2.0;

std::optional<Clip> readClip(const std::string& path);
// From an open file, which stays open; nothing for a silent sound.
std::optional<Clip> readClip(int fd);

} // namespace tovrin::sound
