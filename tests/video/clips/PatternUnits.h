#pragma once
// Access units as a camera client collects them, from the camera simulator's
// encoder: Annex B, SPS and PPS before each key frame, 25 pictures a second
// and a key frame every 25 unless asked otherwise.
#include "AccessUnit.h"

#include <QSize>

#include <cstdint>
#include <vector>

namespace cliptest {

inline constexpr std::uint32_t kFrameTicks = 3600;
inline constexpr int kKeyInterval = 25;

// `count` units from picture `first` of the loop on (the loop repeats from
// its key frame), the first timestamped `rtp`, each one frame later.
std::vector<home::clips::AccessUnit> patternUnits(int count, std::uint32_t rtp = 0, int first = 0,
                                                  QSize size = QSize(320, 180), int keyInterval = kKeyInterval);

} // namespace cliptest
