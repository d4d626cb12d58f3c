#pragma once
// A fraction such as the share of a colour group's nozzles a job uses. The denominator is never 0.
// It also carries the ids of units to shut down wholly while the fraction applies (empty by default).
#include <boost/property_tree/ptree_fwd.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "CCustomBoostLog.h"

class CFraction
{
public:
    CFraction() = default;
    // A denominator of 0 is refused: the fraction stays 1/1.
    CFraction(int32_t numerator, int32_t denominator) { Value_Set(numerator, denominator); }

    int32_t Numerator() const { return m_numerator; }
    int32_t Denominator() const { return m_denominator; }
    // False (fraction unchanged) for a denominator of 0. Inline, so that holders of fractions need only
    // this header.
    bool Value_Set(int32_t numerator, int32_t denominator)
    {
        if (denominator == 0)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: fraction with denominator 0";
            return false;
        }
        m_numerator = numerator;
        m_denominator = denominator;
        return true;
    }
    double Value_Get() const { return static_cast<double>(m_numerator) / m_denominator; }
    // Its display name: "numerator/denominator".
    std::wstring name() const { return std::to_wstring(m_numerator) + L"/" + std::to_wstring(m_denominator); }

    const std::vector<int32_t>& UnitId_shutdown_list() const { return m_unitId_shutdown; }
    void UnitId_shutdown_list_Set(const std::vector<int32_t>& unitIds) { m_unitId_shutdown = unitIds; }

    // Appends the element <name> with "numerator", "denominator" and, when not empty, the shut-down
    // unit ids ("UnitId_shutdown", one "Item" each) to tree.
    bool Serialize(boost::property_tree::ptree& tree, const std::string& name) const;
    // Reads the fraction from its own element's tree; false (unchanged) for missing or unreadable
    // parts, an unreadable unit id or a denominator of 0. Without "UnitId_shutdown" the list is empty.
    bool Deserialize(const boost::property_tree::ptree& fractionTree);

    bool operator==(const CFraction&) const = default;

private:
    int32_t m_numerator = 1;
    int32_t m_denominator = 1;
    std::vector<int32_t> m_unitId_shutdown;
};
