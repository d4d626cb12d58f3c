#pragma once
// General machine settings; here the used-nozzle fraction stored per colour group. File
// "GeneralConfig.xml". Each "UsedNozzleCount" needs all three of its elements; a fraction that is not
// one fails the read.
#include <string>
#include <utility>
#include <vector>

#include "CFraction.h"
#include "GCSerialize_Base.h"

class CSerialize_GeneralConfig : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "ColorGroup_vs_UsedNozzleCount",
        "ColorGroup_vs_UsedNozzleCount/UsedNozzleCount",
    };

    // False (fraction unchanged) when none is stored for the colour group.
    bool ColorGroup_vs_UsedNozzleCount_get(const std::wstring& colorGroupKey, CFraction& fraction) const;
    bool ColorGroup_vs_UsedNozzleCount_set(const std::wstring& colorGroupKey, const CFraction& fraction, bool save);

protected:
    std::wstring XmlFileName() const override { return L"GeneralConfig.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<std::pair<std::wstring, CFraction>> m_usedNozzleCounts;
};
