#pragma once
// The custom colour page's texts: the operations' names in the page's order (FF, Or, Not, And), the
// dot sizes and the labels; the page handles its values itself.
#include <string>

#include "Info_Base.h"

class Info_CustomColorConfig : public Info_Base
{
public:
    struct SCommonData
    {
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring operationFFText;
        std::wstring operationOrText;
        std::wstring operationNotText;
        std::wstring operationAndText;
        Info_OptionList dotSizes; // EDotSizeMode 1, 2, 3
        std::wstring labelText1;
        std::wstring labelText2;
        std::wstring percentText;
        std::wstring buttonText1;
        std::wstring buttonText2;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
