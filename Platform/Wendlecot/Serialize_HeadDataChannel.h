#pragma once
// The head data channels: per head board whether it is in use, its name (GBK), the heads that may sit
// at its plug positions and the plug positions with the head each holds. The integer fields are kept
// as stored; no page reads them. File "HeadDataChannel.xml": "HeadPlugSelect_List" of "Board"s
// ("enable", "boardName", "value1" to "value3", "headOptionList" of "Option"s with "key", "value1",
// "value2", "name", and "plugList" of "Plug"s with "key", "value1", "name", "head", "enable"); every
// element is optional (absent: the default stays).
#include <cstdint>
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

// A head that may be assigned to a plug position.
struct SHeadPlugOption
{
    std::string key; // what a plug position stores of it
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::string name; // GBK
    bool operator==(const SHeadPlugOption&) const = default;
};

// A plug position of a head board.
struct SHeadPlugSlot
{
    std::string key;
    int32_t value1 = 0;
    std::string name; // GBK
    std::string head; // the key of the head option it holds
    bool enable = false;
    bool operator==(const SHeadPlugSlot&) const = default;
};

struct SHeadPlugSelect
{
    bool enable = false;
    std::string boardName; // GBK
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::vector<SHeadPlugOption> headOptionList;
    std::vector<SHeadPlugSlot> plugList;
    bool operator==(const SHeadPlugSelect&) const = default;
};

class Serialize_HeadDataChannel : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const std::vector<SHeadPlugSelect>& HeadPlugSelect_List() const { return m_boards; }
    bool HeadPlugSelect_List(const std::vector<SHeadPlugSelect>& value, bool save)
    {
        return Record_Set(m_boards, value, save);
    }

protected:
    std::wstring XmlFileName() const override { return L"HeadDataChannel.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SHeadPlugSelect> m_boards;
};
