#pragma once
// The unidirectional horizontal calibration page per head (sub-types 3, left to right, and 4, right
// to left): one entry per head of the actual head layout but the base draw unit's head, each the unit
// of that head that has the base draw unit's colour, and the reset of the stored values. Its value
// operations are the bidirectional page's, on the same settings and the same stored correction.
#include <cstdint>
#include <string>
#include <vector>

#include "CSerialize_ActualHeadLayout.h"
#include "Info_Base.h"
#include "Info_Cali_Horizon_bidir.h"

enum class ECaliHorizonSubType : int32_t;
struct SCaliInfo_Horizon_Key;

class Info_Cali_Horizon_Unidir_Head : public Info_Base
{
public:
    struct SCommonData : Info_Cali_Horizon_bidir::SCommonData
    {
    };

    struct SDisplayData
    {
        struct SItemParam
        {
            SActualHeadUnit headUnit;
            std::wstring name;
        };

        std::wstring title;
        std::vector<SItemParam> items;
        std::wstring selectAllText;
        std::wstring resetButtonText;
        std::wstring copyQuestion;
        std::wstring applyButtonText;
        std::wstring printButtonText;
    };

    static bool CommonData_get(SCommonData& data);
    static bool CommonData_set(const SCommonData& data);
    // The entries, then the texts; no text is filled when the entries cannot be built.
    static bool DisplayData_get(ECaliHorizonSubType subType, SDisplayData& data);
    static bool Reset_CaliValue(ECaliHorizonSubType subType);
    static bool HorizonCaliInfo_Key_get(SCaliInfo_Horizon_Key& key);
    static bool bidir_value_get(float& value);
    static bool Apply_CalibrationVlue(float correction);

private:
    // Per head (group by group, head by head, the base head left out): the first unit of the base
    // colour, else the first unit of a colour that is not discarded; a head with neither, with no
    // units, or whose unit has no map place gets no entry. The name is the unit's name and "_" with
    // its label, or "_P" with unit id / units per head + 1 when it has none (the units per head of
    // group 0, head 0, or of the entry's own head when that count is below 1).
    static bool Init_UnitParam_list(std::vector<SDisplayData::SItemParam>& items);
};
