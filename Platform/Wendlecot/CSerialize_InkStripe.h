#pragma once
// Ink stripes and the spit slot. File "InkStripe.xml".
// - "Mode": 0 no ink stripes; any other value lets the colour groups print them.
// - "ColorGroupKey" (optional; absent or empty: the current print's group): the colour group whose
//   units the stripes of units without data are described by (GC_Helper::InkStripe_ColorGroup).
// - "SpitSlot": enabled flag, position and width in mm (X coordinates of the X origin).
// - "Resolutions": the stripe geometry in pixels per X resolution (the printed resolution divided by
//   the mask's X passes).
// - "Densities": each stripe density as a repeating run of inked and blank pixels.
// - "Units": a unit's colour slot in the stripe.
#include <cstdint>
#include <string>
#include <vector>

#include "EColorBarDensity.h"
#include "GCSerialize_Base.h"
#include "SInkStripeParam_Pixel.h"

// The ink stripe page's record. The page's values (density, countA, lengthA, width, flagA, flagB) are
// the operator's choice only: the print reads the stripe geometry in pixels per X resolution
// ("Resolutions") and the density runs ("Densities"), which the machine's set-up fills; these values
// reach the print only where that set-up is made from them. File elements "Density", "CountA",
// "LengthA" (mm), "Width" (mm), "FlagA", "FlagB", each optional (absent: the default stays).
struct SInkStripeParam
{
    int32_t mode = 0; // the page's showMode (EColorBarShowMode)
    std::wstring colorGroupKey;
    int32_t density = 0; // EColorBarDensity
    int32_t countA = 0;
    float lengthA = 0.0f; // mm
    float width = 0.0f;   // mm
    bool flagA = false;
    bool flagB = false;
    bool operator==(const SInkStripeParam&) const = default;
};

struct SSpitSlotParam
{
    bool enable = false;
    float position_mm = 0.0f;
    float width_mm = 0.0f;
    bool operator==(const SSpitSlotParam&) const = default;
};

struct SInkStripe_Resolution
{
    int32_t xResolution = 0;
    SInkStripeParam_Pixel param;
    bool operator==(const SInkStripe_Resolution&) const = default;
};

struct SInkStripe_DensityScale
{
    EColorBarDensity density{};
    int32_t inked = 0;
    int32_t blank = 0;
    bool operator==(const SInkStripe_DensityScale&) const = default;
};

struct SInkStripe_UnitColor
{
    int32_t unitId = 0;
    int32_t colorIndex = 0;
    bool operator==(const SInkStripe_UnitColor&) const = default;
};

class CSerialize_InkStripe : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "InkStripe",
        "InkStripe/Mode",
        "InkStripe/ColorGroupKey",
        "InkStripe/Density",
        "InkStripe/CountA",
        "InkStripe/LengthA",
        "InkStripe/Width",
        "InkStripe/FlagA",
        "InkStripe/FlagB",
        "InkStripe/SpitSlot/**",
        "InkStripe/Resolutions",
        "InkStripe/Resolutions/Param",
        "InkStripe/Resolutions/Param/Reserved",
        "InkStripe/Densities",
        "InkStripe/Densities/Density",
        "InkStripe/Units",
        "InkStripe/Units/Unit",
    };

    CSerialize_InkStripe();

    const SInkStripeParam& InkStripeParam() const { return m_inkStripeParam; }
    bool InkStripeParam_Set(const SInkStripeParam& value, bool save) { return Record_Set(m_inkStripeParam, value, save); }
    const SSpitSlotParam& SpitSlotParam() const { return m_spitSlotParam; }
    bool SpitSlotParam_Set(const SSpitSlotParam& value, bool save) { return Record_Set(m_spitSlotParam, value, save); }
    const std::vector<SInkStripe_Resolution>& Resolution_list() const { return m_resolutions; }
    bool Resolution_list_Set(const std::vector<SInkStripe_Resolution>& value, bool save) { return Record_Set(m_resolutions, value, save); }
    const std::vector<SInkStripe_DensityScale>& DensityScale_list() const { return m_densities; }
    bool DensityScale_list_Set(const std::vector<SInkStripe_DensityScale>& value, bool save) { return Record_Set(m_densities, value, save); }
    const std::vector<SInkStripe_UnitColor>& UnitColor_list() const { return m_unitColors; }
    bool UnitColor_list_Set(const std::vector<SInkStripe_UnitColor>& value, bool save) { return Record_Set(m_unitColors, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"InkStripe.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SInkStripeParam m_inkStripeParam;
    SSpitSlotParam m_spitSlotParam;
    std::vector<SInkStripe_Resolution> m_resolutions;
    std::vector<SInkStripe_DensityScale> m_densities;
    std::vector<SInkStripe_UnitColor> m_unitColors;
};
