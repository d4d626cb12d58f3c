#pragma once
// The machine's colour density per colour code, and the ink volume of one dot of each size. File
// "ColorDensity.xml". Colours without an entry get the default density; a negative default means
// every colour needs an entry. Optional elements: "SColorDensitySettings" and its "DefaultDensity",
// and "SInkDotSize" (files from before it: every dot size 0); each "SColorDensity" needs its colour
// code and density (its second density and level are optional: 0 and 1), "SInkDotSize" all four of
// its own. "ColorDensityCommonData" is optional too (a file without it reads false).
#include <cstdint>
#include <vector>

#include "ColorDensity_Array.h"
#include "GCSerialize_Base.h"

struct SColorDensitySettings
{
    int32_t DefaultDensity = 100;
    std::vector<SColorDensity> Densities;
    bool operator==(const SColorDensitySettings&) const = default;
};

// How the colour-density pages show the densities.
struct SColorDensity_CommonData
{
    bool densityExtra_Show = false; // the second percentage gets a column of its own
    bool operator==(const SColorDensity_CommonData&) const = default;
};

// The volume in picolitres of one dot of each size; the ink estimate weights its dot counts with them.
struct SInkDotSize
{
    float d0 = 0.0f;
    float d1 = 0.0f;
    float d2 = 0.0f;
    float d3 = 0.0f;
    bool operator==(const SInkDotSize&) const = default;
};

class CSerialize_ColorDensity : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "SColorDensitySettings",
        "SColorDensitySettings/DefaultDensity",
        "SColorDensitySettings/SColorDensity",
        "SColorDensitySettings/SColorDensity/DensityExtra",
        "SColorDensitySettings/SColorDensity/InkMultiple",
        "ColorDensityCommonData/**",
        "SInkDotSize",
    };

    const SColorDensitySettings& Settings() const { return m_settings; }
    bool Settings_Set(const SColorDensitySettings& value, bool save) { return Record_Set(m_settings, value, save); }

    // One density per colour, in the colours' order; false when a colour has none.
    bool ColorCodeList_2_ColorDensityList(const std::vector<EColorCode>& colours, std::vector<SColorDensity>& densities) const;
    // The colour's entry, else the default density for that colour; false (record untouched) when
    // that is negative.
    bool ColorDensity_get(EColorCode colour, SColorDensity& record) const;
    // The record replaces the entry of its colour, or is added after the others.
    bool ColorDensity_set(const SColorDensity& record, bool save);

    const SColorDensity_CommonData& CommonData() const { return m_commonData; }
    bool CommonData_Set(const SColorDensity_CommonData& record, bool save) { return Record_Set(m_commonData, record, save); }

    const SInkDotSize& inkDotSize() const { return m_inkDotSize; }
    bool inkDotSize(const SInkDotSize& value, bool save) { return Record_Set(m_inkDotSize, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"ColorDensity.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SColorDensitySettings m_settings;
    SInkDotSize m_inkDotSize;
    SColorDensity_CommonData m_commonData;
};

// The store's accessor name for this class.
using Serialize_ColorDensity = CSerialize_ColorDensity;
