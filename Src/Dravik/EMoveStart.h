#pragma once
// How a move start ended. A start refused for its profile (the board layer turns the profile down
// before it sends anything) is refused the same way on every try; any other refusal may pass later.
#include <cstdint>

enum class EMoveStart : uint8_t
{
    Started,
    ProfileRefused,
    Refused,
};
