#pragma once
// The colour-position page: the pattern's scan mode, base and calibration colour, colour and
// intersection width and pixel value (lengths in the operator's unit), the two read-only results for
// the calibration colour's first unit (its carriage position and positive Y offset, operator's unit),
// and the application of a calibration value in nozzles to the calibration colour's first head.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_Cali_ColorPosition : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t scanMode = 0;  // EScanMode_X
        int32_t baseColor = 0; // colour index of the pattern colour group
        int32_t caliColor = 0; // colour index of the pattern colour group
        float colorWidth = 0.0f;
        float intersectionWidth = 0.0f;
        float pixelValue = 0.0f;   // a whole number, stored rounded
        float unitPosition = 0.0f; // read only
        float unitYOffset = 0.0f;  // read only
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring scanModeLabel;
        Info_OptionList scanModeList;
        std::wstring baseColorLabel;
        Info_OptionList baseColorList;
        std::wstring caliColorLabel;
        Info_OptionList caliColorList;
        std::wstring colorWidthLabel;
        std::wstring intersectionWidthLabel;
        std::wstring pixelValueLabel;
        std::wstring unitPositionLabel;
        std::wstring unitYOffsetLabel;
        std::wstring caliValueLabel;
        std::wstring applyButtonText;
        std::wstring printButtonText;
    };

    // The stored fields, then the two results; a calibration colour without a carriage unit fails
    // with the results left as they were.
    static bool CommonData_get(SCommonData& data);
    // The six stored fields (not the results), lengths converted to millimetres, written at once.
    static bool CommonData_set(const SCommonData& data);
    // The colour lists hold the colours whose first unit is not of a discarded colour.
    static bool DisplayData_get(SDisplayData& data);
    // Refused, with the reason in message, while base and calibration colour are the same; a value
    // of 0 changes nothing; otherwise the calibration colour's first head's overlap nozzles grow by
    // the value (relative) or become it, written at once.
    static bool Apply_CalibrationValue(float value, bool relative, std::wstring& message);
    static bool Apply_CalibrationValue(int value, std::wstring& message);
    // The calibration colour's first unit: its carriage position and positive Y offset, in mm.
    static bool UnitResults_mm_Get(int caliColor, float& position_mm, float& yOffset_mm);
};
