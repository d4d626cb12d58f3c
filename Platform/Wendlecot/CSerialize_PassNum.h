#pragma once
// Pass numbers the machine supports per job resolution, the first one the default. File
// "PassNum.xml". A resolution of 0 in an entry matches any resolution. Each "SPassNumEntry" needs both
// resolutions; "PassNums" is optional.
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"

struct SPassNumEntry
{
    int32_t XResolution = 0;
    int32_t YResolution = 0;
    std::vector<int32_t> PassNums;
    bool operator==(const SPassNumEntry&) const = default;
};

class CSerialize_PassNum : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "PassNum_list",
        "PassNum_list/SPassNumEntry",
        "PassNum_list/SPassNumEntry/PassNums/**",
    };

    CSerialize_PassNum();

    const std::vector<SPassNumEntry>& PassNum_list() const { return m_entries; }
    bool PassNum_list_Set(const std::vector<SPassNumEntry>& value, bool save) { return Record_Set(m_entries, value, save); }

    // The pass numbers of the first entry that matches; false (list empty) when none does.
    bool SupportPassNum_Get(int xResolution, int yResolution, std::vector<int>& list) const;

protected:
    std::wstring XmlFileName() const override { return L"PassNum.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SPassNumEntry> m_entries;
};
