#include "Enum_2_String.h"

// The enums' own headers with their names tables (read here without linking their libraries).
#include "BandEnums.h"
#include "EDirectionGeneral.h"
#include "EDualTubeSensorMode.h"
#include "EPreStepMode.h"
#include "EAxisPosition.h"
#include "EAbandonRepair.h"
#include "ECheckNozzleUIMode.h"
#include "EColorBarShowMode.h"
#include "EFeatherMode.h"
#include "EFeatherNozzleType.h"
#include "EFallowmere.h"
#include "EOverlapFeatherMode.h"
#include "EPrintElementStatus.h"
#include "EAbandonOperation.h"
#include "EPrintSpeedMode.h"
#include "EStepMode.h"
#include "ELoopMode.h"
#include "PWCParam_Base.h"
#include "EnumHelper.h"
#include "SMotorParam.h"

#include <cstdint>
#include <iterator>

#include "CCustomBoostLog.h"
#include "StringUtils.h"
#include "EGeneralUnit.h"
#include "ELanguageType.h"
#include "ELocationType_Wiper.h"
#include "ELocationType_X.h"
#include "ELocationType_Y.h"
#include "ELocationType_Z.h"
#include "EMacAddress.h"
#include "ELocationMode_Y.h"
#include "ESensorTriggerType.h"
#include "EYesNo.h"
#include "EJobTaskRemove.h"
#include "EWaveformMode.h"
#include "EXPrintStartPosition_Mode.h"
#include "ESpotColor_De_Increase.h"

enum class ECustomColorOperation : int32_t;

namespace
{
// A names list of an enum whose table this library does not see (or that has none of its own): the
// name at the value's position, or with "failure" the first name.
template <size_t N>
std::wstring EnumNames_Of(int32_t value, const char* const (&names)[N])
{
    const auto position = static_cast<uint32_t>(value);
    if (position >= N)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no name for the enum value " << value;
        return StringUtils::string_2_wstring(names[0]);
    }
    return StringUtils::string_2_wstring(names[position]);
}
} // namespace

std::wstring Enum_2_String::from_EFallowmere(EFallowmere value)
{
    // What the status bars and lists show the operator, in the enum's order; logs and the title's
    // origin side keep the English enum names (EnumHelper).
    static constexpr const char* names[] = {
        "None",           "Offline",          "Initializing",         "No head board",        "Ready",
        "Error",          "Busy",             "Moving",               "Moving X",             "Moving Y",
        "Moving the tray", "Moving Z",        "Moving the wiper",     "Moving Y2",            "Printing",
        "Paused",         "Cancelling",       "Measuring the platform width", "Measuring the media", "Measuring the height",
        "Loading ink",    "Cleaning",         "Updating firmware",    "Head protection",      "Simulated printing",
        "Ready action"};
    static_assert(std::size(names) == std::size(EnumHelper::EnumNameTable<EFallowmere>::Names));
    return EnumNames_Of(static_cast<int32_t>(value), names);
}

std::wstring Enum_2_String::from_EPrintElementStatus(EPrintElementStatus value)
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
    return EnumNames_Of(static_cast<int32_t>(value), names);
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

std::wstring Enum_2_String::from_EAbandonRepair(EAbandonRepair value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EAbandonOperation(EAbandonOperation value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_ELocationType_X(ELocationType_X value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_ESensorTriggerType(ESensorTriggerType value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_ESensorTriggerType_2(ESensorTriggerType value)
{
    return from_ESensorTriggerType(value);
}

std::wstring Enum_2_String::from_EYesNo(EYesNo value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_ELocationMode_Y(ELocationMode_Y value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_ELocationType_Y(ELocationType_Y value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_ELocationType_Z(ELocationType_Z value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_ELocationType_Wiper(ELocationType_Wiper value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EMacAddress(EMacAddress value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_ELanguageType(ELanguageType value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_ELengthUnit(EGeneralUnit value)
{
    static constexpr const char* names[] = {"None", "Meter", "Centimeter", "Millimeter", "Inch", "Foot"};
    return EnumNames_Of(static_cast<int32_t>(value), names);
}

std::wstring Enum_2_String::from_EUvLampMode(EUvLampMode value)
{
    // The lamp library's modes 0 to 5; its header is not seen here.
    static constexpr const char* names[] = {"Mode_0", "Mode_1", "Mode_2", "Mode_3", "Mode_4", "Mode_5"};
    return EnumNames_Of(static_cast<int32_t>(value), names);
}

std::wstring Enum_2_String::from_EWaveformMode(EWaveformMode value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EJobTaskRemove(EJobTaskRemove value)
{
    // The print queue's enum carries no names table; its names stand here.
    static constexpr const char* names[] = {"Keep", "Remove_DeleteFile", "Remove_KeepFile"};
    return EnumNames_Of(static_cast<int32_t>(value), names);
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
    return EnumNames_Of(static_cast<int32_t>(value), names);
}



std::wstring Enum_2_String::from_ECaliHorizonSubType(ECaliHorizonSubType value)
{
    // Short texts for the chooser; the names table beside the enum is too long for a combo.
    static constexpr const char* names[] = {"None",         "Unit L->R",     "Unit R->L", "Head L->R",
                                            "Head R->L",    "Bidirectional", "Verify"};
    return EnumNames_Of(static_cast<int32_t>(value), names);
}

std::wstring Enum_2_String::from_EPwcCleanType(EPwcCleanType value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EDualTubeSensorMode(EDualTubeSensorMode value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_EPreStepMode(EPreStepMode value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_ESpotColor_De_Increase(ESpotColor_De_Increase value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_ESpotColor_ProduceType(ESpotColor_ProduceType value)
{
    // The enum stays with the RIP records, whose header this library does not see.
    static constexpr const char* names[] = {"None", "allarea", "color100", "positive", "negative", "spotcolor"};
    return EnumNames_Of(static_cast<int32_t>(value), names);
}

// The three enums belong to the settings libraries above this one: their names stand here as lists.
std::wstring Enum_2_String::from_ELcdMode(ELcdMode value)
{
    static constexpr const char* names[] = {"None",    "Panel_1",      "Panel_2",       "Panel_3",
                                            "Panel_4", "Panel_Serial", "Panel_Extended"};
    return EnumNames_Of(static_cast<int32_t>(value), names);
}

std::wstring Enum_2_String::from_EInkTrayType(EInkTrayType value)
{
    static constexpr const char* names[] = {"Type_0", "Type_1", "Type_2"};
    return EnumNames_Of(static_cast<int32_t>(value), names);
}

std::wstring Enum_2_String::from_EUIStyle(EUIStyle value)
{
    static constexpr const char* names[] = {"None", "UIStyle_1", "UIStyle_2"};
    return EnumNames_Of(static_cast<int32_t>(value), names);
}

std::wstring Enum_2_String::from_EStepMode(EStepMode value)
{
    return EnumHelper::Enum2WString_Eng(value);
}

std::wstring Enum_2_String::from_ELoopMode(ELoopMode value)
{
    static constexpr const char* names[] = {"Mode_0", "Mode_1", "Mode_2", "Mode_3"};
    return EnumNames_Of(static_cast<int32_t>(value), names);
}
