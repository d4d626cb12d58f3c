#pragma once
// The bidirectional calibration page: its pattern's dot size and offset range, whether the pattern
// applies the stored unidirectional values, and the stored bidirectional correction of the current
// calibration key, which a measured correction changes (Apply_CalibrationVlue).
//
// The calibration key of every horizontal page (HorizonCaliInfo_Key_get): the print speed, X
// resolution and waveform mode of the horizontal settings page, turned into (speed, fire resolution,
// waveform, frequency division) by GC_Helper::CaliInfo_Horizon_Key_Make, the rule the print
// parameters build a job's key by.
#include <cstdint>
#include <string>

#include "Info_Base.h"

struct SCaliInfo_Horizon_Key;

class Info_Cali_Horizon_bidir : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t dotSizeMode = 0;  // EDotSizeMode
        int32_t patternRange = 0; // the pattern runs from -patternRange to patternRange
        float bidirValue = 0.0f;  // read only
        bool applyUnidir = false;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring dotSizeModeLabel;
        Info_OptionList dotSizeModeList;
        std::wstring patternRangeLabel;
        std::wstring bidirValueLabel;
        std::wstring correctionLabel;
        std::wstring applyUnidirText;
        std::wstring applyButtonText;
        std::wstring printButtonText;
    };

    static bool CommonData_get(SCommonData& data);
    // The dot size and flag, then the range as (-r, r); bidirValue is not written back.
    static bool CommonData_set(const SCommonData& data);
    // The dot-size list is appended to what the record holds.
    static bool DisplayData_get(SDisplayData& data);

    static bool HorizonCaliInfo_Key_get(SCaliInfo_Horizon_Key& key);
    // Adds the correction (single precision) to the key's stored value; one closer to 0 than 0.01
    // changes nothing. A sum that is not finite is refused by the store and fails.
    static bool Apply_CalibrationVlue(float correction);
    static bool bidir_value_get(float& value);
};
