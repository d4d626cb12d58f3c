#pragma once
// Display names of enum values for the pages' texts and option lists: each member is the enum's English
// name (EnumHelper::Enum2WString_Eng over the names table beside the enum). Later pages add members for
// their enums the same way: the declaration here, one line in Enum_2_String.cpp.
#include <cstdint>
#include <string>

enum class EDirectionGeneral : int32_t;
enum class EFallowmere : int32_t;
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
enum class EWaveformMode : int32_t;
enum class EJobTaskRemove : int32_t;
enum class EXPrintStartPosition_Mode : int32_t;
enum class EPwcOperationType : int32_t;

class Enum_2_String
{
public:
    Enum_2_String() = delete;

    static std::wstring from_EFallowmere(EFallowmere value);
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
    static std::wstring from_EWaveformMode(EWaveformMode value);
    static std::wstring from_EJobTaskRemove(EJobTaskRemove value);
    static std::wstring from_EXPrintStartPosition_Mode(EXPrintStartPosition_Mode value);
    static std::wstring from_EPWCOperationType(EPwcOperationType value);
};
