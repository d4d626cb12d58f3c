#pragma once
// Resolution split of a colour group: the job's X and Y resolution are printed as SplitRes_X by
// SplitRes_Y sub-grids. Stored per resolution combination by the colour-group settings and handed to
// the mask library inside the pass-mask request.
#include <cstdint>

struct SSplitResParam
{
    int32_t splitRes_X = 1;
    int32_t splitRes_Y = 1;

    bool operator==(const SSplitResParam&) const = default;
};
