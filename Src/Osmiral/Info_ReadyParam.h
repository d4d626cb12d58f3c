#pragma once
// The ready-state page: the store's ready-state record whole; a stored record is announced to the idle
// head protection thread.
#include <string>

#include "CSerialize_BasicConfig.h"
#include "Info_Base.h"

class Info_ReadyParam : public Info_Base
{
public:
    struct SCommonData : CPWCParam_Ready
    {
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring spitText;
    };

    static bool CommonData_get(SCommonData& data);
    // Saved at once, then the head protection thread is told (a full command queue does not fail it);
    // a refused record ("failure", false) tells nobody.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
