#pragma once
// The unidirectional horizontal calibration page per unit (sub-types 1, left to right, and 2, right
// to left): its texts, the units to calibrate, the base draw unit and the reset of the stored values
// of the current calibration key. The page reads and writes the values themselves in the store.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Info_Base.h"

class CSerialize_CaliInfo_Horizon;
class CaliHorizonData_Unit;
enum class ECaliHorizonSubType : int32_t;
struct SCaliInfo_Horizon_Key;

class Info_Cali_Horizon_Unidir : public Info_Base
{
public:
    struct SDisplayData
    {
        std::wstring title;
        std::wstring wholeHeadTip;
        std::wstring selectAllText;
        std::wstring resetButtonText;
        std::wstring copyQuestion;
        std::wstring applyButtonText;
        std::wstring printButtonText;
        std::wstring wholeHeadText;
    };

    static bool DisplayData_get(ECaliHorizonSubType subType, SDisplayData& data);
    // The units of the pattern colour group, colour by colour in the group's order, without those that
    // have no map place or are of a discarded colour. A failing lookup stops it; what came before stays.
    static bool CaliHorizonData_Unit_list(std::vector<CaliHorizonData_Unit>& units);
    static bool BaseDrawUnitId(int& unitId);
    static bool Reset_CaliValue(ECaliHorizonSubType subType);
    static bool HorizonCaliInfo_Key_get(SCaliInfo_Horizon_Key& key);
    // The horizontal results changed by change and written, all or nothing: when change or the write
    // fails, the results in memory are as they were, so that a page's corrections applied again do not
    // count twice (the unidirectional pages per unit and per head of both front ends).
    static bool Results_Store(const std::function<bool(CSerialize_CaliInfo_Horizon&)>& change);
};

// The question before copying the other direction's values: join(82, 172, 375) and, in brackets, text
// 377 for the left-to-right sub-type given, text 236 for any other (shared with the per-head page).
std::wstring UnidirPage_CopyQuestion(bool leftToRight);
// Resets the stored values of the sub-type under the current key, unlogged (shared with the per-head
// page).
bool UnidirPage_Reset(ECaliHorizonSubType subType);
