#pragma once
// A fraction such as the share of a colour group's nozzles a job uses. The denominator is never 0.
#include <boost/property_tree/ptree_fwd.hpp>
#include <cstdint>
#include <string>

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

    // Appends the element <name> with "numerator" and "denominator" to tree.
    bool Serialize(boost::property_tree::ptree& tree, const std::string& name) const;
    // Reads the fraction from its own element's tree; false (unchanged) for missing or unreadable
    // parts or a denominator of 0.
    bool Deserialize(const boost::property_tree::ptree& fractionTree);

    bool operator==(const CFraction&) const = default;

private:
    int32_t m_numerator = 1;
    int32_t m_denominator = 1;
};
