#pragma once
// The purge units: each names the drive outputs (pumps, valves) that purge its inks. File "PurgeInk.xml";
// the list is optional (absent: the list stays).
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

struct SPurgeUnit
{
    std::string Name;
    std::vector<std::string> DriveNames; // display names of the drive outputs
    bool operator==(const SPurgeUnit&) const = default;
};

// The purge page's view of a unit: its name and the one drive output that purges it (GBK texts).
struct SPurgeInfo
{
    std::string name;
    std::string driveOutputName; // empty: none
    bool operator==(const SPurgeInfo&) const = default;
};

class CSerialize_PurgeInk : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "PurgeUnit_list",
        "PurgeUnit_list/PurgeUnit",
        "PurgeUnit_list/PurgeUnit/DriveNames/**",
    };

    const std::vector<SPurgeUnit>& PurgeUnit_list() const { return m_units; }
    bool PurgeUnit_list_Set(const std::vector<SPurgeUnit>& value, bool save) { return Record_Set(m_units, value, save); }
    // One entry per unit, in order: its name and its first drive output (empty when it has none).
    std::vector<SPurgeInfo> PurgeInfo_list() const;
    // The units become exactly the entries, in order: each a unit of its one drive output (none when
    // empty); a unit that keeps its name and first output keeps its further outputs too. False when
    // refused (nothing changed) or, with save, when the file is not written.
    bool PurgeInfo_list_Set(const std::vector<SPurgeInfo>& value, bool save);

    // The drive outputs of the named units, in order. An unknown unit name logs "failure" and gives false
    // with driveNames empty, so that no caller switches a partial set.
    bool VecPurgeName_2_VecDriveName(const std::vector<std::string>& purgeNames,
                                     std::vector<std::string>& driveNames) const;

protected:
    std::wstring XmlFileName() const override { return L"PurgeInk.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SPurgeUnit> m_units;
};
