#pragma once
// The medium feed of a print step (FeedPaper): which of the two distances move Y, in which order.
#include <cstdint>

enum class EPreStepMode : int32_t
{
    None = 0,
    BackThenForward = 1,
    BackOnly = 2,
    ForwardOnly = 3,
    ForwardThenBack = 4,
};
