#pragma once
// How a job of several copies is repeated (the data-processing settings' loop mode): 1 and 3 give the
// flatbed senders of the third style a next-copy Y target; 3 also alternates the print way per copy.
#include <cstdint>

enum class ELoopMode : int32_t
{
    Mode_0 = 0,
    Mode_1 = 1,
    Mode_2 = 2,
    Mode_3 = 3,
};
