#include "Serialize_InkChannel.h"

#include <algorithm>

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

Serialize_InkChannel& GC_Helper::InkChannel()
{
    return GC_Settings_Instance<Serialize_InkChannel>();
}

namespace
{
const SInkChannelConfig* InkChannel_Line(const std::vector<SInkChannelConfig>& lines, int line)
{
    if (line < 0 || static_cast<size_t>(line) >= lines.size())
        return nullptr;
    return &lines[static_cast<size_t>(line)];
}

int InkChannel_HeadCount(const std::vector<SInkChannelConfig>& lines, int line)
{
    const SInkChannelConfig* config = InkChannel_Line(lines, line);
    int count = 0;
    if (config != nullptr)
    {
        for (const SInkChannelInfo& info : config->Items)
            count = std::max(count, info.headIndex + 1);
    }
    return count;
}

int InkChannel_UnitCount(const std::vector<SInkChannelConfig>& lines, int line, int head)
{
    const SInkChannelConfig* config = InkChannel_Line(lines, line);
    if (config == nullptr)
        return 0;
    return static_cast<int>(std::count_if(config->Items.begin(), config->Items.end(),
                                          [head](const SInkChannelInfo& info) { return info.headIndex == head; }));
}

bool InkChannel_Info(const std::vector<SInkChannelConfig>& lines, int line, int head, int unit, SInkChannelInfo& out)
{
    const SInkChannelConfig* config = InkChannel_Line(lines, line);
    if (config == nullptr || unit < 0)
        return false;
    int seen = 0;
    for (const SInkChannelInfo& info : config->Items)
    {
        if (info.headIndex != head)
            continue;
        if (seen++ == unit)
        {
            out = info;
            return true;
        }
    }
    return false;
}

void InkChannel_Write(pt::ptree& root, const char* name, const std::vector<SInkChannelConfig>& lines)
{
    pt::ptree& list = root.add(name, "");
    for (const SInkChannelConfig& config : lines)
    {
        pt::ptree& line = list.add("Line", "");
        line.put("Name", config.Name);
        pt::ptree& items = line.add("Items", "");
        for (const SInkChannelInfo& info : config.Items)
        {
            pt::ptree& item = items.add("Item", "");
            item.put("headIndex", info.headIndex);
            item.put("value2", info.value2);
            item.put("unitId", info.unitId);
            item.put("flag", info.flag);
        }
    }
}

void InkChannel_Read(const pt::ptree& root, const char* name, std::vector<SInkChannelConfig>& lines)
{
    const auto list = root.get_child_optional(name);
    if (!list)
        return;
    std::vector<SInkChannelConfig> read;
    for (const auto& [lineName, line] : *list)
    {
        if (lineName != "Line")
            continue;
        SInkChannelConfig config;
        BoostXmlValue::Get_Optional(line, "Name", config.Name);
        if (const auto items = line.get_child_optional("Items"))
        {
            for (const auto& [itemName, item] : *items)
            {
                if (itemName != "Item")
                    continue;
                SInkChannelInfo info;
                BoostXmlValue::Get_Optional(item, "headIndex", info.headIndex);
                BoostXmlValue::Get_Optional(item, "value2", info.value2);
                BoostXmlValue::Get_Optional(item, "unitId", info.unitId);
                BoostXmlValue::Get_Optional(item, "flag", info.flag);
                config.Items.push_back(info);
            }
        }
        read.push_back(std::move(config));
    }
    lines = std::move(read);
}
} // namespace

int Serialize_InkChannel::HeadCount(int line) const
{
    return InkChannel_HeadCount(m_lines, line);
}

int Serialize_InkChannel::UnitCount_Get(int line, int head) const
{
    return InkChannel_UnitCount(m_lines, line, head);
}

bool Serialize_InkChannel::InkChannelInfo_Get(int line, int head, int unit, SInkChannelInfo& info) const
{
    return InkChannel_Info(m_lines, line, head, unit, info);
}

int Serialize_InkChannel::Custom_HeadCount(int line) const
{
    return InkChannel_HeadCount(m_customLines, line);
}

int Serialize_InkChannel::Custom_UnitCount_Get(int line, int head) const
{
    return InkChannel_UnitCount(m_customLines, line, head);
}

bool Serialize_InkChannel::Custom_InkChannelInfo_Get(int line, int head, int unit, SInkChannelInfo& info) const
{
    return InkChannel_Info(m_customLines, line, head, unit, info);
}

bool Serialize_InkChannel::Root_Write(pt::ptree& root) const
{
    InkChannel_Write(root, "InkChannelConfig_list", m_lines);
    InkChannel_Write(root, "Custom_InkChannelConfig_list", m_customLines);
    root.put("CommonData.bShowColorNumber", m_common.bShowColorNumber);
    return true;
}

bool Serialize_InkChannel::Root_Read(const pt::ptree& root)
{
    InkChannel_Read(root, "InkChannelConfig_list", m_lines);
    InkChannel_Read(root, "Custom_InkChannelConfig_list", m_customLines);
    BoostXmlValue::Get_Optional(root, "CommonData.bShowColorNumber", m_common.bShowColorNumber);
    return true;
}
