#include "Enum_2_String.h"

// The enums' own headers with their names tables (read here without linking their libraries).
#include "BandEnums.h"
#include "EAxisPosition.h"
#include "EColorBarShowMode.h"
#include "EFeatherMode.h"
#include "EFeatherNozzleType.h"
#include "EFallowmere.h"
#include "EPrintSpeedMode.h"
#include "EnumHelper.h"

// The custom colour operations of the job information (1 FF, 2 Or, 3 And, 4 Not): their names table
// stands here, where the only reader of it is, so this library need not see the job's headers.
enum class ECustomColorOperation : int32_t;
template <> struct EnumHelper::EnumNameTable<ECustomColorOperation>
{
    static constexpr const char* Names[] = {"None", "FF", "Or", "And", "Not"};
};

std::wstring Enum_2_String::from_EFallowmere(EFallowmere value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EPrintSpeedMode(EPrintSpeedMode value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EScanMode_X(EScanMode_X value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_ECustomColorOperation(ECustomColorOperation value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EDotSizeMode(EDotSizeMode value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EColorBarShowMode(EColorBarShowMode value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EFeatherMode(EFeatherMode value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EFeatherNozzleType(EFeatherNozzleType value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EAxisPosition(EAxisPosition value)
{
    return EnumHelper::Enum2WString_Eng(value);
}
