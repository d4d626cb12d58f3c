#pragma once
// One standard line of the ink channel settings: head by head the names of its units and the key
// (the cartridge unit record of the head's first unit) it prints, and the turning of the operator's
// key per head into a (unit id, key) pair per unit. Reads the settings only.
#include <string>
#include <utility>
#include <vector>

#include "CSerialize_CartUnit.h"
#include "Info_Base.h"

class Info_InkChannelConfig_Line : public Info_Base
{
public:
    struct SHeadItem
    {
        bool flag = false; // the flag of the head's last unit entry
        int headIndex = 0;
        std::wstring unitNames; // four to a line, comma separated
    };
    struct SDisplayData
    {
        std::wstring lineName;
        std::vector<SCartUnit> keys; // one per head, in head order
        std::vector<SHeadItem> heads;
        std::vector<std::pair<int, std::wstring>> keyTexts; // (index in keys, text)
    };

    // The line indexes the standard lines; a failure ("failure", false) leaves what was filled before it.
    static bool DisplayData_get(int line, SDisplayData& data);
    // Every unit of each mapped head, in map and unit order, with the key chosen for its head: map
    // pairs are (head within the line, index into keys). Fails ("failure", false, the pairs appended
    // before kept) for a line outside the standard lines, a head outside the line, a key index outside
    // keys, or a key of keys that no head takes.
    static bool LineInkMapInfo_Generate(int line, const std::vector<std::pair<int, int>>& map,
                                        const std::vector<SCartUnit>& keys, std::vector<std::pair<int, SCartUnit>>& out);

    // The keys of a standard line: the key of each head's first unit, in head order.
    static bool InkChannelKey_list_get(int line, std::vector<SCartUnit>& keys);
    // The key's colour name, its number after it where the settings ask for numbers, a discarded
    // colour's marked by its bracketed text.
    static std::wstring InkChannelKey_2_WString(const SCartUnit& key);
    // Two keys are one when their colour code and colour number agree.
    static bool InkChannelKey_Same(const SCartUnit& a, const SCartUnit& b);

private:
    friend class Info_InkChannelConfig_Custom_Line;
    // The unit names and the last flag of a head of a standard (custom false) or custom line.
    static bool HeadUnitNames_get(bool custom, int line, int head, bool& flag, std::wstring& names);
};
