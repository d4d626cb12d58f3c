#include "InkChannelConfig_Custom_Control.h"

#include <algorithm>
#include <tuple>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "InkChannelConfig_Custom_Line_Control.h"
#include "Serialize_InkChannel.h"

namespace
{
bool InkKey_Less(const SCartUnit& a, const SCartUnit& b)
{
    return std::tie(a.colorCode, a.colorNumber) < std::tie(b.colorCode, b.colorNumber);
}

// The units of a standard line must keep the keys they print now, each as often: the custom lines may
// only move a line's keys among its units.
bool StandardLine_KeysKept(int line, const InkChannelMap& map)
{
    KLOG_SCOPE();
    const Serialize_InkChannel& channels = GC_Helper::InkChannel();
    std::vector<SCartUnit> now;
    std::vector<SCartUnit> assigned;
    for (int head = 0; head < channels.HeadCount(line); ++head)
    {
        for (int unit = 0; unit < channels.UnitCount_Get(line, head); ++unit)
        {
            SInkChannelInfo info;
            SCartUnit key;
            if (!channels.InkChannelInfo_Get(line, head, unit, info) || !GC_Helper::CartUnit().ItemInfo_by_UnitId(info.unitId, key))
            {
                KLOG(Error) << "failure: unit " << unit << " of head " << head << " of line " << line;
                return false;
            }
            now.push_back(key);
            const auto pair = std::find_if(map.begin(), map.end(), [id = info.unitId](const auto& p) { return p.first == id; });
            if (pair == map.end())
            {
                KLOG(Error) << "failure: unit " << info.unitId << " of line " << line << " is assigned no key";
                return false;
            }
            assigned.push_back(pair->second);
        }
    }
    std::sort(now.begin(), now.end(), InkKey_Less);
    std::sort(assigned.begin(), assigned.end(), InkKey_Less);
    const bool same = std::equal(now.begin(), now.end(), assigned.begin(), assigned.end(), [](const SCartUnit& a, const SCartUnit& b) {
        return a.colorCode == b.colorCode && a.colorNumber == b.colorNumber;
    });
    if (!same)
    {
        KLOG(Error) << "failure: the keys of line " << line << " changed";
        return false;
    }
    return true;
}
} // namespace

InkChannelConfig_Custom_Control::InkChannelConfig_Custom_Control(DuiLib::CPaintManagerUI* pm) : InkChannelConfig_Control(pm) {}

bool InkChannelConfig_Custom_Control::Initialize_Control_InkChannelConfig_Line()
{
    KLOG_SCOPE();
    if (!Lines_Create<InkChannelConfig_Custom_Line_Control>(GC_Helper::InkChannel().Custom_InkChannelConfig_list().size()))
    {
        KLOG(Error) << "failure: a custom line";
        return false;
    }
    return true;
}

bool InkChannelConfig_Custom_Control::InkChannelMapInfo_Generate(InkChannelMap& map)
{
    KLOG_SCOPE();
    if (!Lines_Map<InkChannelConfig_Custom_Line_Control>(map))
    {
        KLOG(Error) << "failure: a custom line's map";
        return false;
    }
    const size_t standardLines = GC_Helper::InkChannel().InkChannelConfig_list().size();
    for (size_t line = 0; line < standardLines; ++line)
    {
        if (!StandardLine_KeysKept(static_cast<int>(line), map))
        {
            KLOG(Error) << "failure: the custom map changes a standard line's keys";
            return false;
        }
    }
    return true;
}
