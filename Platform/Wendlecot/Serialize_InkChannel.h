#pragma once
// The ink channel settings: the standard lines and the custom lines of the carriage, each a list of
// unit entries (the unit's head within the line, its id and a flag the pages pass on) and a name
// (GBK). A line is addressed by its index in its list, a head by its index within the line, a unit by
// its place among the head's entries in stored order. File "InkChannel.xml": "InkChannelConfig_list"
// and "Custom_InkChannelConfig_list", each of "Line"s with "Name" and "Items" ("Item": "headIndex",
// "value2", "unitId", "flag"), and "CommonData" ("bShowColorNumber"); every element is optional
// (absent: the default stays).
#include <cstdint>
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

struct SInkChannelInfo
{
    int32_t headIndex = 0; // the unit's head within its line
    int32_t value2 = 0;    // kept as stored; no page reads it
    int32_t unitId = 0;
    bool flag = false;     // passed through to the pages
    bool operator==(const SInkChannelInfo&) const = default;
};

struct SInkChannelConfig
{
    std::vector<SInkChannelInfo> Items;
    std::string Name; // GBK
    bool operator==(const SInkChannelConfig&) const = default;
};

class Serialize_InkChannel : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    struct SCommonData
    {
        bool bShowColorNumber = false; // key texts carry the key's colour number after its name
        bool operator==(const SCommonData&) const = default;
    };
    const SCommonData& CommonData() const { return m_common; }
    bool CommonData_Set(const SCommonData& value, bool save) { return Record_Set(m_common, value, save); }

    const std::vector<SInkChannelConfig>& InkChannelConfig_list() const { return m_lines; }
    bool InkChannelConfig_list_Set(const std::vector<SInkChannelConfig>& value, bool save)
    {
        return Record_Set(m_lines, value, save);
    }
    const std::vector<SInkChannelConfig>& Custom_InkChannelConfig_list() const { return m_customLines; }
    bool Custom_InkChannelConfig_list_Set(const std::vector<SInkChannelConfig>& value, bool save)
    {
        return Record_Set(m_customLines, value, save);
    }

    // Heads of a line: its largest head index + 1 (0 for a line outside the list or without entries).
    int HeadCount(int line) const;
    // Entries of a head of a line (0 outside).
    int UnitCount_Get(int line, int head) const;
    // The unit-th entry of the head; false outside the line, the head or its entries.
    bool InkChannelInfo_Get(int line, int head, int unit, SInkChannelInfo& info) const;
    int Custom_HeadCount(int line) const;
    int Custom_UnitCount_Get(int line, int head) const;
    bool Custom_InkChannelInfo_Get(int line, int head, int unit, SInkChannelInfo& info) const;

protected:
    std::wstring XmlFileName() const override { return L"InkChannel.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SInkChannelConfig> m_lines;
    std::vector<SInkChannelConfig> m_customLines;
    SCommonData m_common;
};
