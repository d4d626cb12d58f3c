#pragma once
// The number a board answers to on the packet link; also the selector the network settings store
// per board channel. Stored and sent as a 32-bit value.
#include <cstdint>

#include "EnumHelper.h"

enum class EMacAddress : int32_t
{
    None = 0,
    Mac_1 = 1,
    Mac_2 = 2,
    Mac_3 = 3,
    Mac_4 = 4,
    Mac_5 = 5,
    Mac_6 = 6,
    Mac_7 = 7,
    Mac_8 = 8,
    Mac_9 = 9,
};

// The English names ("None", "Mac_1" ... "Mac_9"): settings files and the front ends' instance name.
template <>
struct EnumHelper::EnumNameTable<EMacAddress>
{
    static constexpr const char* Names[] = {"None",  "Mac_1", "Mac_2", "Mac_3", "Mac_4",
                                            "Mac_5", "Mac_6", "Mac_7", "Mac_8", "Mac_9"};
};
