#include "Enum_2_String.h"

// The enums' own headers with their names tables (read here without linking their libraries).
#include "BandEnums.h"
#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "EPrintSpeedMode.h"
#include "EnumHelper.h"
#include "SMotorParam.h"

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

std::wstring Enum_2_String::from_EMotorParamType(EMotorParamType value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EDirectionGeneral(EDirectionGeneral value)
{
    return EnumHelper::Enum2WString_Eng(value);
}
