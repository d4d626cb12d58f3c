#pragma once
// The heads by head line, as the mechanical alignment pages list them: every unit with its line, its
// head within the line, its place within the head and its carriage unit id. File "HeadLayout.xml"
// ("Items", each "SHeadLayoutInfo" with the four numbers required); absent: no lines. A negative index
// fails the read.
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"

struct SHeadLayoutInfo
{
    int32_t lineIndex = 0;
    int32_t headIndex = 0;
    int32_t unitIndex = 0;
    int32_t unitId = 0;
    bool operator==(const SHeadLayoutInfo&) const = default;
};

class Serialize_HeadLayout : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {
        "Items",
        "Items/SHeadLayoutInfo",
    };

    const std::vector<SHeadLayoutInfo>& ItemInfo_list() const { return m_units; }
    bool ItemInfo_list_Set(const std::vector<SHeadLayoutInfo>& value, bool save) { return Record_Set(m_units, value, save); }
    // Lines: the largest line index + 1 (0 without units); heads of a line counted by distinct index.
    int LineCount_Get() const;
    int HeadCount_Get(int lineIndex) const;
    // The first unit at that place; false (out as given) when none.
    bool ItemInfo_Get(int lineIndex, int headIndex, int unitIndex, SHeadLayoutInfo& out) const;

protected:
    std::wstring XmlFileName() const override { return L"HeadLayout.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SHeadLayoutInfo> m_units;
};
