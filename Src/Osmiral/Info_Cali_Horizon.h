#pragma once
// The horizontal calibration container page: which sub-page (ECaliHorizonSubType) was open.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_Cali_Horizon : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t subType = 0;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring caption;
    };

    static bool CommonData_get(SCommonData& data);
    // A refused store fails (the page must not refresh as if the sub-page were kept).
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
