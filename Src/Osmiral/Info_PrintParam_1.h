#pragma once
// The print-parameter page: raster and largest X resolution, the print-data server's port (its
// variant shown but never written), the head and tail extra lengths (in the operator's length unit),
// what becomes of a printed job, where a print starts in X and the dot size. The machine start-up reads
// the two resolutions through CommonData_get on its own thread. Nothing reaches a board.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_PrintParam_1 : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t rasterDpi = 0;
        int32_t xPrinterResolutionMax = 0;
        int32_t onlinePort = 0;
        int32_t onlineRipMode = 0; // EOnlineRipMode, read only
        float basicLengthA = 0.0f;  // head extra length
        float basicLengthB = 0.0f;  // tail extra length
        int32_t jobTaskRemove = 0;  // EJobTaskRemove
        int32_t xPrintStartPositionMode = 0; // EXPrintStartPosition_Mode
        int32_t dotSizeMode = 0;    // EDotSizeMode
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring rasterDpiLabel;
        std::wstring xResolutionLabel;
        Info_OptionList xResolutionList;
        std::wstring onlinePortLabel;
        std::wstring onlineRipModeLabel;
        Info_OptionList onlineRipModeList;
        std::wstring basicLengthALabel;
        std::wstring basicLengthBLabel;
        std::wstring jobTaskRemoveLabel;
        Info_OptionList jobTaskRemoveList;
        std::wstring xStartPositionModeLabel;
        Info_OptionList xStartPositionModeList;
        std::wstring dotSizeModeLabel;
        Info_OptionList dotSizeModeList;
    };

    static bool CommonData_get(SCommonData& data);
    // Raster resolution, largest X resolution (each saved), the options record, the basic record, the
    // data-processing record (each saved at once); the first refusal ends it with false ("failure"),
    // what was stored before it staying. The print-data server variant is never written.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
