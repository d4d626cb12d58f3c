/*
 * Turns a standard ink line into display data, and a choice of key per head into a choice of key
 * per unit. The key list is built from unit 0 of each head, so before any choice is made the key
 * at index i belongs to head i. LineInkMapInfo_Generate later receives such a list with (head, key
 * index) pairs and spreads each chosen key over the units of its head. The custom line class
 * reuses the key and name methods, which is why HeadUnitNames_get can read from either set of
 * lines.
 */
#include "Info_InkChannelConfig_Line.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ColorGroup.h"
#include "EColorCode.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "Serialize_InkChannel.h"
#include "StringUtils.h"

bool Info_InkChannelConfig_Line::InkChannelKey_Same(const SCartUnit& a, const SCartUnit& b)
{
    // Other fields of the record are ignored, so records of two different cartridge units can
    // count as one key.
    return a.colorCode == b.colorCode && a.colorNumber == b.colorNumber;
}

std::wstring Info_InkChannelConfig_Line::InkChannelKey_2_WString(const SCartUnit& key)
{
    // The parts are added in a fixed order: name, number, bracketed mark. A discarded colour with
    // number 2 reads as its name, then 2, then the text in brackets; a number of 0 is not shown.
    std::wstring text = EnumHelper::Enum2WString_Eng(key.colorCode);
    // Two keys of one colour tell apart by their number, where the settings ask for it.
    if (key.colorNumber > 0 && GC_Helper::InkChannel().CommonData().bShowColorNumber)
        text += std::to_wstring(key.colorNumber);
    if (GC_Helper::CartUnit().is_discarded_color(key.colorCode))
        text += L"(" + CC_LocalString().StringResource(66) + L")";
    return text;
}

bool Info_InkChannelConfig_Line::InkChannelKey_list_get(int line, std::vector<SCartUnit>& keys)
{
    KLOG_SCOPE();
    const Serialize_InkChannel& channels = GC_Helper::InkChannel();
    if (line < 0 || static_cast<size_t>(line) >= channels.InkChannelConfig_list().size())
        return Failure("no standard line " + std::to_string(line));
    // Cleared only after the line check, so a bad line index leaves the caller's list as it was,
    // while a later failure leaves the keys of the heads read so far.
    keys.clear();
    for (int head = 0; head < channels.HeadCount(line); ++head)
    {
        SInkChannelInfo info;
        if (!channels.InkChannelInfo_Get(line, head, 0, info))
            return Failure("no first unit of head " + std::to_string(head));
        SCartUnit key;
        if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(info.unitId, key))
            return Failure("no cartridge unit " + std::to_string(info.unitId));
        // Equal keys are not merged: two heads of one colour and number give two entries, which
        // keeps list index and head index in step.
        keys.push_back(key);
    }
    return true;
}

bool Info_InkChannelConfig_Line::HeadUnitNames_get(bool custom, int line, int head, bool& flag, std::wstring& names)
{
    KLOG_SCOPE();
    const Serialize_InkChannel& channels = GC_Helper::InkChannel();
    CColorGroupInfo pattern;
    if (!GC_Helper::Pattern_ColorGroupInfo(pattern))
        return Failure("no pattern colour group");
    names.clear();
    const int count = custom ? channels.Custom_UnitCount_Get(line, head) : channels.UnitCount_Get(line, head);
    for (int unit = 0; unit < count; ++unit)
    {
        SInkChannelInfo info;
        const bool read = custom ? channels.Custom_InkChannelInfo_Get(line, head, unit, info)
                                 : channels.InkChannelInfo_Get(line, head, unit, info);
        if (!read)
            return Failure("no unit " + std::to_string(unit) + " of head " + std::to_string(head));
        // Overwritten by each unit in turn, so the last one decides. A head without units leaves
        // the caller's value unchanged.
        flag = info.flag;
        if (!pattern.UnitId_Exist(info.unitId))
            continue; // not printed by the pattern group: no name, its flag still counts
        // The comma goes in before the line break, so five named units A to E give "A,B,C,D," on
        // the first row and "E" on the second.
        if (!names.empty())
            names += L",";
        // Four names to a line; the break follows the unit's place, skipped units included.
        if (unit > 0 && unit % 4 == 0)
            names += L"\n";
        std::wstring name;
        if (!GC_Helper::UnitId_2_UnitName(pattern, info.unitId, name))
            return Failure("no name of unit " + std::to_string(info.unitId));
        names += name;
    }
    return true;
}

bool Info_InkChannelConfig_Line::DisplayData_get(int line, SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const Serialize_InkChannel& channels = GC_Helper::InkChannel();
        const std::vector<SInkChannelConfig>& lines = channels.InkChannelConfig_list();
        if (line < 0 || static_cast<size_t>(line) >= lines.size())
            return Failure("no standard line " + std::to_string(line));
        data.lineName = StringUtils::string_2_wstring(lines[static_cast<size_t>(line)].Name, CCharSetName::GBK);
        if (!InkChannelKey_list_get(line, data.keys))
            return Failure("keys of the line");
        data.heads.clear();
        for (int head = 0; head < channels.HeadCount(line); ++head)
        {
            SHeadItem item;
            item.headIndex = head;
            if (!HeadUnitNames_get(false, line, head, item.flag, item.unitNames))
                return Failure("unit names of head " + std::to_string(head));
            data.heads.push_back(std::move(item));
        }
        data.keyTexts.clear();
        for (size_t k = 0; k < data.keys.size(); ++k)
            data.keyTexts.emplace_back(static_cast<int>(k), InkChannelKey_2_WString(data.keys[k]));
        return true;
    });
}

bool Info_InkChannelConfig_Line::LineInkMapInfo_Generate(int line, const std::vector<std::pair<int, int>>& map,
                                                         const std::vector<SCartUnit>& keys,
                                                         std::vector<std::pair<int, SCartUnit>>& out)
{
    KLOG_SCOPE();
    return Guarded([&] {
        // Emptied before the first check, so even a refused call leaves no pairs from an earlier
        // one.
        out.clear();
        const Serialize_InkChannel& channels = GC_Helper::InkChannel();
        // A wrong map must not read outside the lines or the key list.
        if (line < 0 || static_cast<size_t>(line) >= channels.InkChannelConfig_list().size())
            return Failure("no standard line " + std::to_string(line));
        std::vector<SCartUnit> used;
        for (const auto& [head, keyIndex] : map)
        {
            if (head < 0 || head >= channels.HeadCount(line))
                return Failure("no head " + std::to_string(head) + " in the line");
            if (keyIndex < 0 || static_cast<size_t>(keyIndex) >= keys.size())
                return Failure("no key " + std::to_string(keyIndex) + " in the key list");
            const SCartUnit& key = keys[static_cast<size_t>(keyIndex)];
            // Noted per mapped head, before its units are read, for the check after the loop. A
            // head absent from map gets no pairs and is no error in itself.
            used.push_back(key);
            for (int unit = 0; unit < channels.UnitCount_Get(line, head); ++unit)
            {
                SInkChannelInfo info;
                if (!channels.InkChannelInfo_Get(line, head, unit, info))
                    return Failure("no unit " + std::to_string(unit) + " of head " + std::to_string(head));
                // Pairs are appended without looking for duplicates: heads of 3 and 2 units give 5
                // pairs, and a head listed twice in map gives its units twice.
                out.emplace_back(info.unitId, key);
            }
        }
        for (const SCartUnit& key : keys)
        {
            bool taken = false;
            // Comparison is by colour code and number, not by index. With keys 0 and 1 equal and
            // key 2 different, a map choosing indexes 0 and 2 passes, because key 1 counts as
            // taken through key 0; a map choosing only 0 and 1 fails on key 2.
            for (const SCartUnit& chosen : used)
                taken = taken || InkChannelKey_Same(key, chosen);
            if (!taken)
                return Failure("a key no head takes");
        }
        return true;
    });
}
