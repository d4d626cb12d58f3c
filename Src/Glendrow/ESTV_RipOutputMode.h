#pragma once
// Where a RIP job delivers its raster output. Not written into the JSON: it selects which object the
// rip command's "output" holds, and the writer refuses every other value (0, after construction,
// selects none).
#include <cstdint>

enum class ESTV_RipOutputMode : int32_t
{
    File = 1,   // the library writes the output file itself: "output"."file"
    Plugin = 3, // the library hands the output to an output plug-in: "output"."plugin"
};
