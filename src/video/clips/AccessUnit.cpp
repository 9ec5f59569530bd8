/*
 * Finds out whether a picture is a key frame by checking its NAL unit types.
 */
#include "AccessUnit.h"

#include "H264Units.h"

namespace home::clips {

bool holdsKeyFrame(const std::uint8_t *bytes, int size)
{
    for (const NalUnit &unit : splitNalUnits(bytes, size))
        if (unit.type() == nal::kIdrSlice)
            return true;
    return false;
}

} // namespace home::clips
