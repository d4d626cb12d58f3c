#pragma once
// The advanced settings page: where the medium (Y) and the carriage (X, one record per direction of
// the last pass) go after a print, and three switches of the basic settings. The records are copied
// whole, their lengths in millimetres (the page converts them for display).
#include <string>

#include "EDirectionGeneral.h"
#include "Info_Base.h"
#include "SPositionAfterPrint_X.h"
#include "SPositionAfterPrint_Y.h"

class Info_Advanced_Other : public Info_Base
{
public:
    struct SCommonData
    {
        SPositionAfterPrint_Y positionAfterPrint_Y;
        SPositionAfterPrint_X positionAfterPrint_X_Positive;
        SPositionAfterPrint_X positionAfterPrint_X_Negative;
        bool jumpWhite_X = false;
        bool jumpWhite_Y = false;
        bool extraFlag = false;
    };

    struct SDisplayData
    {
        struct XPositionAfterPrint
        {
            std::wstring title;
            std::wstring label;
            Info_OptionList modes;
            std::wstring position;
        };

        std::wstring title;
        std::wstring positionAfterPrint_Y;
        Info_OptionList positionAfterPrint_Y_Modes;
        std::wstring positionAfterPrint_Y_Length1;
        std::wstring positionAfterPrint_Y_Length2;
        std::wstring positionAfterPrint_Y_Length3;
        XPositionAfterPrint positionAfterPrint_X_Positive;
        XPositionAfterPrint positionAfterPrint_X_Negative;
        std::wstring jumpWhite_X;
        std::wstring jumpWhite_Y;
        std::wstring extraFlag;
    };

    static bool CommonData_get(SCommonData& data);
    // The Y record, then the X record (both in memory), the axis file, then the basic settings (save).
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);

private:
    static bool DisplayData_XPositionAfterPrint_Init(EDirectionGeneral direction,
                                                     SDisplayData::XPositionAfterPrint& item);
};
