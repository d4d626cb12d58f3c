#pragma once
// Step kind 7 of a cleaning programme: switch the drive outputs of the named purge units on. Also part of
// the spit, absorb and ready-state records.
#include <string>
#include <vector>

#include "PWCParam_Base.h"

class CPWCParam_PurgeInk : public PWCParam_Typed<CPWCParam_PurgeInk, EPwcOperationType::PurgeInk>
{
public:
    std::vector<std::string> m_purgeUnitNames;
    std::wstring to_string_Content() const override;
    const std::vector<std::string>& PurgeUnitName_list() const { return m_purgeUnitNames; }
    bool operator==(const CPWCParam_PurgeInk& other) const { return m_purgeUnitNames == other.m_purgeUnitNames; }
};
