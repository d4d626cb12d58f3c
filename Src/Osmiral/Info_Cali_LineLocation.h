#pragma once
// The line-location calibration page: its texts and the list of head groups of the actual head layout.
// The page reads and writes its values itself.
#include <string>

#include "Info_Base.h"

class Info_Cali_LineLocation : public Info_Base
{
public:
    struct SDisplayData
    {
        std::wstring title;
        std::wstring groupLabel;
        Info_OptionList groupList; // (group index, its number from 1)
        std::wstring headLabel;
        std::wstring unitLabel;
        std::wstring valueLabel;
        std::wstring secondCaption;
        std::wstring secondGroupLabel;
        std::wstring secondHeadLabel;
        std::wstring secondUnitLabel;
        std::wstring secondValueLabel;
        std::wstring positionLabel;
        std::wstring stepLabel;
        std::wstring fontSizeLabel;
        std::wstring noteText;
        std::wstring buttonText1;
        std::wstring buttonText2;
    };

    static bool DisplayData_get(SDisplayData& data);
};
