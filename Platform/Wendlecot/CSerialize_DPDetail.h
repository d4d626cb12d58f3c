#pragma once
// Data-processing details. File "DPDetail.xml"; "PassMiniStep_list" is optional (absent: the defaults
// stay), each "SPassMiniStepEntry" needs both pass counts.
//
// Mini-step tables: for X-resolution passes M and Y-resolution sub-passes N, M lists of N ints; list k
// gives, for X pass k, the order of the line phases. The defaults hold the identity lists for every M
// and N from 1 to 4. Stored tables are handed out as they are: the pass split checks their shape.
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"

struct SPassMiniStepEntry
{
    int32_t XResPass = 0;
    int32_t YResPass = 0;
    std::vector<std::vector<int32_t>> Table;
    bool operator==(const SPassMiniStepEntry&) const = default;
};

class CPassMiniStepManager
{
public:
    CPassMiniStepManager();

    const std::vector<SPassMiniStepEntry>& Entry_list() const { return m_entries; }
    void Entry_list_Set(const std::vector<SPassMiniStepEntry>& entries) { m_entries = entries; }

    // The table of the first entry for (xResPass, yResPass); false (table emptied) when none is stored.
    bool passMiniStep_get(int xResPass, int yResPass, std::vector<std::vector<int>>& table) const;

private:
    std::vector<SPassMiniStepEntry> m_entries;
};

class CSerialize_DPDetail : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "PassMiniStep_list",
        "PassMiniStep_list/SPassMiniStepEntry",
        "PassMiniStep_list/SPassMiniStepEntry/Table/**",
    };

    const CPassMiniStepManager& passMiniStepManager() const { return m_passMiniStep; }
    const std::vector<SPassMiniStepEntry>& PassMiniStep_list() const { return m_passMiniStep.Entry_list(); }
    bool PassMiniStep_list_Set(const std::vector<SPassMiniStepEntry>& value, bool save)
    {
        m_passMiniStep.Entry_list_Set(value);
        return !save || Serialize();
    }

protected:
    std::wstring XmlFileName() const override { return L"DPDetail.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    CPassMiniStepManager m_passMiniStep;
};
