#pragma once
// Where the alarm came in a clip, as the recorder notes it in the file's
// metadata: a value "alarm=<seconds>" (under the comment, or another key a
// later writer picks), or a key "alarm" whose value is the seconds.
#include <optional>
#include <utility>
#include <vector>

#include <QString>

namespace home::playback {

using MetadataEntries = std::vector<std::pair<QString, QString>>;

// The seconds from the clip's start, or nothing when no entry names them as
// a finite number from 0 to a day.
std::optional<double> alarmMarkFrom(const MetadataEntries &entries);

} // namespace home::playback
