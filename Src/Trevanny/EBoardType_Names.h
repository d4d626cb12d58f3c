#pragma once
// The names of the packet link's boards for EnumHelper::Enum2String_Eng and Enum2WString_Eng; a value
// outside 0 to 9 gives "All" with "failure". Kept apart from PacketDefine.h, which every packet user
// includes, so that only the callers that log board names pay for the lookup.
#include <iterator>

#include "EnumHelper.h"
#include "PacketDefine.h"

template <>
struct EnumHelper::EnumNameTable<EBoardType>
{
    static constexpr const char* Names[] = {"All",     "Main", "Splitter", "Head",     "Motion",
                                            "Key_Lcd", "Boot", "Extend_0", "Extend_1", "Extend_2"};
};
static_assert(std::size(EnumHelper::EnumNameTable<EBoardType>::Names) == BoardType_Extend_2 + 1, "boards 0 to 9");
