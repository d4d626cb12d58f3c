#include "Enum_2_String.h"

// The enums' own headers with their names tables (read here without linking their libraries).
#include "BandEnums.h"
#include "EDirectionGeneral.h"
#include "EAxisPosition.h"
#include "ECheckNozzleUIMode.h"
#include "EColorBarShowMode.h"
#include "EFeatherMode.h"
#include "EFeatherNozzleType.h"
#include "EFallowmere.h"
#include "EJobTaskRemove.h"
#include "EOverlapFeatherMode.h"
#include "EPrintSpeedMode.h"
#include "EWaveformMode.h"
#include "EXPrintStartPosition_Mode.h"
#include "EnumHelper.h"
#include "SMotorParam.h"

#include <cstdint>
#include <iterator>

#include "CCustomBoostLog.h"
#include "StringUtils.h"

enum class ECustomColorOperation : int32_t;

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

std::wstring Enum_2_String::from_ECustomColorOperation(ECustomColorOperation value)
{
    // The job information's operations (1 FF, 2 Or, 3 And, 4 Not); their names table belongs to the
    // job library, which this one does not see, so the names stand here as a list of their own.
    static constexpr const char* names[] = {"None", "FF", "Or", "And", "Not"};
    const auto position = static_cast<uint32_t>(value);
    if (position >= std::size(names))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no name for the enum value " << static_cast<int32_t>(value);
        return StringUtils::string_2_wstring(names[0]);
    }
    return StringUtils::string_2_wstring(names[position]);
}

std::wstring Enum_2_String::from_EDotSizeMode(EDotSizeMode value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EDirectionGeneral(EDirectionGeneral value)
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

std::wstring Enum_2_String::from_EScanDirection_X(EScanDirection_X value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EOverlapFeatherMode(EOverlapFeatherMode value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_ECheckNozzleUIMode(ECheckNozzleUIMode value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EWaveformMode(EWaveformMode value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EJobTaskRemove(EJobTaskRemove value)
{
    // The print queue's enum carries no names table; its names stand here.
    static constexpr const char* names[] = {"Keep", "Remove_DeleteFile", "Remove_KeepFile"};
    const auto position = static_cast<uint32_t>(value);
    if (position >= std::size(names))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no name for the enum value " << static_cast<int32_t>(value);
        return StringUtils::string_2_wstring(names[0]);
    }
    return StringUtils::string_2_wstring(names[position]);
}

std::wstring Enum_2_String::from_EXPrintStartPosition_Mode(EXPrintStartPosition_Mode value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EPWCOperationType(EPwcOperationType value)
{
    // The cleaning step kinds, in the order of their enum (its header carries no names table).
    static constexpr const char* names[] = {
        "None",     "Wait",      "Spit",      "Spit_Simple", "AbsorbInkOfHead", "AbsorbInkOfTray",  "WipeInk",
        "PurgeInk", "GoHome_X",  "GoHome_Y",  "GoHome_Z",    "GoHome_Tray",     "GoHome_Wiper",     "Move_X",
        "Move_Y",   "Move_Z",    "Move_Tray", "Move_Wiper",  "MoveContinue",    "DeviceDrive_Open", "DeviceDrive_Close",
    };
    const auto position = static_cast<uint32_t>(value);
    if (position >= std::size(names))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no name for the enum value " << static_cast<int32_t>(value);
        return StringUtils::string_2_wstring(names[0]);
    }
    return StringUtils::string_2_wstring(names[position]);
}
