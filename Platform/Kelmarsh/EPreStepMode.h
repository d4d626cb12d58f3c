#pragma once
// The medium feed before or after a job (the print queue's FeedPaper, the pre-step page): which of the
// two distances move Y, in which order.
#include <cstdint>

#include "EnumHelper.h"

enum class EPreStepMode : int32_t
{
    None = 0,
    BackThenForward = 1,
    BackOnly = 2,
    ForwardOnly = 3,
    ForwardThenBack = 4,
};

template <>
struct EnumHelper::EnumNameTable<EPreStepMode>
{
    static constexpr const char* Names[] = {"None", "BackThenForward", "BackOnly", "ForwardOnly", "ForwardThenBack"};
};
