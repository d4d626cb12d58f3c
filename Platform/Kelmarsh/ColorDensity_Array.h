#pragma once
// The colour density of each colour of a job, in percent of full ink.
#include <cstdint>
#include <vector>

#include "SerializeData_Base.h"

enum class EColorCode : int32_t; // the colour codes of the data-processing library

struct SColorDensity
{
    EColorCode ColorCode{};
    int32_t Density = 100;
    int32_t DensityExtra = 0;
    int32_t InkMultiple = 1; // the colour prints with at least this many passes

    bool operator==(const SColorDensity&) const = default;
};

class ColorDensity_Array : public SerializeData_Base
{
public:
    static const char* xml_tag_static() { return "ColorDensity_Array"; }
    std::string xml_tag() const override { return xml_tag_static(); }

    const std::vector<SColorDensity>& ColorDensity_list() const { return m_list; }
    // Replaces the list; false (unchanged) when a density lies outside 0..100.
    bool ColorDensity_list(const std::vector<SColorDensity>& list);
    // The entry of the colour; false (out untouched) when the colour has none.
    bool ColorDensity_get(EColorCode code, SColorDensity& out) const;

    // One "ColorDensity" child per entry with the code's number and the density; false (unchanged)
    // for unreadable or out-of-range values.
    bool Deserialize(const boost::property_tree::ptree& own) override;

    bool operator==(const ColorDensity_Array& other) const { return m_list == other.m_list; }

protected:
    bool Data_Write(boost::property_tree::ptree& own) const override;

private:
    std::vector<SColorDensity> m_list;
};
