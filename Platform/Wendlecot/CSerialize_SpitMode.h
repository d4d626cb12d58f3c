#pragma once
// Spit units of the machine: each name selects heads of one head board for spitting. File
// "SpitMode.xml": the list ("Unit_list", optional: absent, the list stays); each "Unit" needs all four
// of its values, since a unit read without its board or heads would spit with the wrong ones.
#include <cstdint>
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

// What one spit unit name turns into.
struct SSpitModeInfo_Output
{
    int32_t DeviceIndex = 0;
    int32_t HeadBoardIndex = 0;
    int32_t HeadSelect = 0;  // one bit per head of the board
    bool operator==(const SSpitModeInfo_Output&) const = default;
};

struct SSpitMode_Unit
{
    std::string Name;
    SSpitModeInfo_Output Output;
    bool operator==(const SSpitMode_Unit&) const = default;
};

class CSerialize_SpitMode : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "SpitMode",
        "SpitMode/Unit_list",
        "SpitMode/Unit_list/Unit",
    };

    const std::vector<SSpitMode_Unit>& Unit_list() const { return m_units; }
    bool Unit_list_Set(const std::vector<SSpitMode_Unit>& value, bool save) { return Record_Set(m_units, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"SpitMode.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SSpitMode_Unit> m_units;
};
