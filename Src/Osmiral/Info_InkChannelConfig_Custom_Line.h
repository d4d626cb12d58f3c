#pragma once
// One custom line of the ink channel settings: heads and units of its own, each head borrowing the keys
// of the standard line that holds the head's first unit. Reads the settings only.
#include <string>
#include <utility>
#include <vector>

#include "CSerialize_CartUnit.h"
#include "Info_Base.h"

class Info_InkChannelConfig_Custom_Line : public Info_Base
{
public:
    struct SHeadItem
    {
        bool flag = false;
        int headIndex = 0;
        std::wstring unitNames;
        int srcHeadIndex = -1; // the head of the source line holding this head's first unit
        std::vector<SCartUnit> keys; // the source line's keys
        std::vector<std::pair<int, std::wstring>> keyTexts;
    };
    struct SDisplayData
    {
        std::wstring lineName;
        std::vector<SHeadItem> heads;
    };

    // The line indexes the custom lines; a head whose first unit lies in no standard line fails it.
    static bool DisplayData_get(int customLine, SDisplayData& data);
    // As the standard line's: line is the index of a standard line.
    static bool LineInkMapInfo_Generate(int line, const std::vector<std::pair<int, int>>& map,
                                        const std::vector<SCartUnit>& keys, std::vector<std::pair<int, SCartUnit>>& out);

    // The keys of the standard line that holds the custom head's first unit.
    static bool InkChannelKey_list_get(int customLine, int head, std::vector<SCartUnit>& keys);
    // The first standard line, and the head there, that holds the custom head's first unit.
    static bool Src_Index_get(int customLine, int head, int& line, int& srcHead);
    static bool Src_HeadIndex_get(int customLine, int head, int& srcHead);

private:
    static std::wstring InkChannelKey_2_WString(const SCartUnit& key);
};
