#pragma once
// Display names of enum values for the pages' texts and option lists: each member is the enum's English
// name (EnumHelper::Enum2WString_Eng over the names table beside the enum). Later pages add members for
// their enums the same way: the declaration here, one line in Enum_2_String.cpp.
#include <cstdint>
#include <string>

enum class EDirectionGeneral : int32_t;
enum class EFallowmere : int32_t;
enum class EPrintElementStatus : int32_t;
enum class EMotorParamType : int32_t;
enum class EPrintSpeedMode : int32_t;
enum class EScanMode_X : int32_t;
enum class ECustomColorOperation : int32_t;
enum class EDotSizeMode : int32_t;
enum class EColorBarShowMode : int32_t;
enum class EFeatherMode : int32_t;
enum class EFeatherNozzleType : int32_t;
enum class EAxisPosition : int32_t;
enum class EScanDirection_X : int32_t;
enum class EOverlapFeatherMode : int32_t;
enum class ECheckNozzleUIMode : int32_t;
enum class EAbandonRepair : int32_t;
enum class EAbandonOperation : int32_t;
enum class ELocationType_X : int32_t;
enum class ELocationType_Y : int32_t;
enum class ELocationType_Z : int32_t;
enum class ELocationType_Wiper : int32_t;
enum class ESensorTriggerType : int32_t;
enum class EYesNo : int32_t;
enum class ELocationMode_Y : int32_t;
enum class EMacAddress : int32_t;
enum class ELanguageType : int32_t;
enum class EGeneralUnit : int32_t;
enum class EUvLampMode : int32_t;
enum class EWaveformMode : int32_t;
enum class EJobTaskRemove : int32_t;
enum class EXPrintStartPosition_Mode : int32_t;
enum class EPwcOperationType : int32_t;
enum class ECaliHorizonSubType : int32_t;
enum class EPwcCleanType : int32_t;
enum class EDualTubeSensorMode : int32_t;
enum class EPreStepMode : int32_t;
enum class ESpotColor_De_Increase : int32_t;
enum class ESpotColor_ProduceType : int32_t;
enum class ELcdMode : int;
enum class EInkTrayType : int32_t;
enum class EUIStyle : int32_t;
enum class EStepMode : int32_t;

class Enum_2_String
{
public:
    Enum_2_String() = delete;

    static std::wstring from_EFallowmere(EFallowmere value);
    static std::wstring from_EPrintElementStatus(EPrintElementStatus value);
    static std::wstring from_EMotorParamType(EMotorParamType value);
    static std::wstring from_EDirectionGeneral(EDirectionGeneral value);
    static std::wstring from_EPrintSpeedMode(EPrintSpeedMode value);
    static std::wstring from_EScanMode_X(EScanMode_X value);
    static std::wstring from_ECustomColorOperation(ECustomColorOperation value);
    static std::wstring from_EDotSizeMode(EDotSizeMode value);
    static std::wstring from_EColorBarShowMode(EColorBarShowMode value);
    static std::wstring from_EFeatherMode(EFeatherMode value);
    static std::wstring from_EFeatherNozzleType(EFeatherNozzleType value);
    static std::wstring from_EAxisPosition(EAxisPosition value);
    static std::wstring from_EScanDirection_X(EScanDirection_X value);
    static std::wstring from_EOverlapFeatherMode(EOverlapFeatherMode value);
    static std::wstring from_ECheckNozzleUIMode(ECheckNozzleUIMode value);
    static std::wstring from_EAbandonRepair(EAbandonRepair value);
    static std::wstring from_EAbandonOperation(EAbandonOperation value);
    static std::wstring from_ELocationType_X(ELocationType_X value);
    static std::wstring from_ELocationType_Y(ELocationType_Y value);
    static std::wstring from_ELocationType_Z(ELocationType_Z value);
    static std::wstring from_ELocationType_Wiper(ELocationType_Wiper value);
    static std::wstring from_ESensorTriggerType(ESensorTriggerType value);
    // The trigger types as the sensor polarity lists show them (the same names).
    static std::wstring from_ESensorTriggerType_2(ESensorTriggerType value);
    static std::wstring from_EYesNo(EYesNo value);
    static std::wstring from_ELocationMode_Y(ELocationMode_Y value);
    static std::wstring from_EMacAddress(EMacAddress value);
    static std::wstring from_ELanguageType(ELanguageType value);
    // The five length units of EGeneralUnit (1 to 5); any other value logs "failure" and gives "None".
    static std::wstring from_ELengthUnit(EGeneralUnit value);
    static std::wstring from_EUvLampMode(EUvLampMode value);
    static std::wstring from_EWaveformMode(EWaveformMode value);
    static std::wstring from_EJobTaskRemove(EJobTaskRemove value);
    static std::wstring from_EXPrintStartPosition_Mode(EXPrintStartPosition_Mode value);
    static std::wstring from_EPWCOperationType(EPwcOperationType value);
    // The horizontal calibration chooser's short text of sub-types 1 to 6; any other gives "None".
    static std::wstring from_ECaliHorizonSubType(ECaliHorizonSubType value);
    static std::wstring from_EPwcCleanType(EPwcCleanType value);
    static std::wstring from_EDualTubeSensorMode(EDualTubeSensorMode value);
    static std::wstring from_EPreStepMode(EPreStepMode value);
    static std::wstring from_ESpotColor_De_Increase(ESpotColor_De_Increase value);
    // The RIP records' produce types 0 to 5; any other value logs "failure" and gives "None".
    static std::wstring from_ESpotColor_ProduceType(ESpotColor_ProduceType value);
    // The operator panel modes, the ink trays and the UI styles of the combined settings pages.
    static std::wstring from_ELcdMode(ELcdMode value);
    static std::wstring from_EInkTrayType(EInkTrayType value);
    static std::wstring from_EUIStyle(EUIStyle value);
    static std::wstring from_EStepMode(EStepMode value);
};
