#pragma once
// Languages of the operator panel and of the front ends.
#include <cstdint>

#include "EnumHelper.h"

enum class ELanguageType : int32_t
{
    None = 0,
    English = 1,
    Chinese_Simplified = 2,
    Chinese_Traditional = 3,
    Japanese = 4,
    Turkish = 5,
};

template <>
struct EnumHelper::EnumNameTable<ELanguageType>
{
    static constexpr const char* Names[] = {"None", "English", "Chinese_Simplified", "Chinese_Traditional",
                                            "Japanese", "Turkish"};
};
