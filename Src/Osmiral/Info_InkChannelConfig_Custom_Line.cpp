/*
 * Builds the display data of a custom ink line by tracing each custom head back to a standard
 * line. The link is a unit id: Src_Index_get takes unit 0 of the custom head and searches the
 * standard lines' entries for the same id, which yields a line and a head. DisplayData_get walks
 * the heads and asks for names, source head and keys in turn, so that search runs twice for a
 * head. Key lists, key texts and the unit mapping are handed to Info_InkChannelConfig_Line, so
 * both kinds of line follow the same key rules.
 */
#include "Info_InkChannelConfig_Custom_Line.h"

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "Info_InkChannelConfig_Line.h"
#include "Serialize_InkChannel.h"
#include "StringUtils.h"

std::wstring Info_InkChannelConfig_Custom_Line::InkChannelKey_2_WString(const SCartUnit& key)
{
    return Info_InkChannelConfig_Line::InkChannelKey_2_WString(key);
}

bool Info_InkChannelConfig_Custom_Line::Src_Index_get(int customLine, int head, int& line, int& srcHead)
{
    KLOG_SCOPE();
    const Serialize_InkChannel& channels = GC_Helper::InkChannel();
    if (customLine < 0 || static_cast<size_t>(customLine) >= channels.Custom_InkChannelConfig_list().size())
        return Failure("no custom line " + std::to_string(customLine));
    SInkChannelInfo first;
    // Unit 0 alone decides the source, even if later units of the head lie in another standard
    // line. A failure up to here leaves line and srcHead untouched.
    if (!channels.Custom_InkChannelInfo_Get(customLine, head, 0, first))
        return Failure("no first unit of custom head " + std::to_string(head));
    line = -1;
    srcHead = -1;
    const std::vector<SInkChannelConfig>& lines = channels.InkChannelConfig_list();
    for (size_t l = 0; l < lines.size() && line < 0; ++l)
    {
        for (const SInkChannelInfo& info : lines[l].Items)
        {
            if (info.unitId == first.unitId)
            {
                line = static_cast<int>(l);
                srcHead = info.headIndex;
                break;
            }
        }
    }
    if (line < 0 || srcHead < 0)
        return Failure("unit " + std::to_string(first.unitId) + " lies in no standard line");
    return true;
}

bool Info_InkChannelConfig_Custom_Line::Src_HeadIndex_get(int customLine, int head, int& srcHead)
{
    KLOG_SCOPE();
    int line = -1;
    if (!Src_Index_get(customLine, head, line, srcHead))
        return Failure("source of the custom head");
    return true;
}

bool Info_InkChannelConfig_Custom_Line::InkChannelKey_list_get(int customLine, int head, std::vector<SCartUnit>& keys)
{
    KLOG_SCOPE();
    int line = -1;
    int srcHead = -1;
    if (!Src_Index_get(customLine, head, line, srcHead))
        return Failure("source of the custom head");
    keys.clear();
    // The source head does not narrow the list: two custom heads traced to the same standard line
    // get the same keys.
    if (!Info_InkChannelConfig_Line::InkChannelKey_list_get(line, keys))
        return Failure("keys of the source line");
    return true;
}

bool Info_InkChannelConfig_Custom_Line::DisplayData_get(int customLine, SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const Serialize_InkChannel& channels = GC_Helper::InkChannel();
        const std::vector<SInkChannelConfig>& lines = channels.Custom_InkChannelConfig_list();
        if (customLine < 0 || static_cast<size_t>(customLine) >= lines.size())
            return Failure("no custom line " + std::to_string(customLine));
        data.lineName = StringUtils::string_2_wstring(lines[static_cast<size_t>(customLine)].Name, CCharSetName::GBK);
        data.heads.clear();
        for (int head = 0; head < channels.Custom_HeadCount(customLine); ++head)
        {
            SHeadItem item;
            item.headIndex = head;
            if (!Info_InkChannelConfig_Line::HeadUnitNames_get(true, customLine, head, item.flag, item.unitNames))
                return Failure("unit names of custom head " + std::to_string(head));
            if (!Src_HeadIndex_get(customLine, head, item.srcHeadIndex))
                return Failure("source head of custom head " + std::to_string(head));
            if (!InkChannelKey_list_get(customLine, head, item.keys))
                return Failure("keys of custom head " + std::to_string(head));
            for (size_t k = 0; k < item.keys.size(); ++k)
                item.keyTexts.emplace_back(static_cast<int>(k), InkChannelKey_2_WString(item.keys[k]));
            data.heads.push_back(std::move(item));
        }
        return true;
    });
}

bool Info_InkChannelConfig_Custom_Line::LineInkMapInfo_Generate(int line, const std::vector<std::pair<int, int>>& map,
                                                                const std::vector<SCartUnit>& keys,
                                                                std::vector<std::pair<int, SCartUnit>>& out)
{
    // The heads in map are checked against the standard line's head count, so they are numbered as
    // in that line, not as in the custom one.
    return Info_InkChannelConfig_Line::LineInkMapInfo_Generate(line, map, keys, out);
}
