#pragma once
// The feathering page: the feathering mode and nozzle type (each the current value of a stored list of
// allowed values) and the feather value. Written in memory record by record, then the file once.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_FeatherConfig : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t featherMode = 0; // EFeatherMode
        float featherValue = 0.0f;
        int32_t nozzleType = 0; // EFeatherNozzleType
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring featherModeLabel;
        Info_OptionList featherModeList; // the stored list, in its order
        std::wstring featherValueLabel;
        std::wstring nozzleTypeLabel;
        Info_OptionList nozzleTypeList;
    };

    static bool CommonData_get(SCommonData& data);
    // Mode, nozzle type and value in memory (save false each), then one Serialize; the first refusal
    // ends it with false ("failure"), the records stored before it staying in memory, the file old.
    // A current value is not checked against its list.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
