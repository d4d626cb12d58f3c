#pragma once
// The ink tray fitted under the heads, as the combined settings page chooses it (0 to 2); the head
// protection settings keep it for the pages.
#include <cstdint>

enum class EInkTrayType : int32_t
{
    Type_0 = 0,
    Type_1 = 1,
    Type_2 = 2,
};
