/*
 * Stores the ink stripe and spit slot settings as XML and answers the print's questions about
 * them. The lookups in GC_Helper all read the one shared settings object and search its lists from
 * the front, so the first matching entry wins. They differ in what a miss means: default geometry,
 * a failure, slot 0 or a null group. Writing and reading must keep the same element names, and a
 * list found in the file replaces the kept list whole.
 */
#include "CSerialize_InkStripe.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using wendlecot_text::Gbk_Of;
using wendlecot_text::Wide_Of;

CSerialize_InkStripe& GC_Helper::InkStripe()
{
    return GC_Settings_Instance<CSerialize_InkStripe>();
}

// Returns false only for a resolution below 1, and out is then left as it was. A true result does
// not mean that an entry was found: with stripes switched off or with no entry for the resolution,
// out holds the default geometry.
bool GC_Helper::InkStripe_InkStripeParam_get(int xResolution, SInkStripeParam_Pixel& out)
{
    KLOG_SCOPE();
    if (xResolution < 1)
    {
        KLOG(Error) << "failure: xResolution = " << xResolution;
        return false;
    }
    // Reset first, so that values from an earlier call do not survive when the mode is 0 or no
    // entry matches.
    out = SInkStripeParam_Pixel();
    if (InkStripe().InkStripeParam().mode == 0)
        return true;
    for (const SInkStripe_Resolution& entry : InkStripe().Resolution_list())
    {
        // Only an exact match counts; there is no nearest resolution. With entries for 360 and
        // 720, a request for 600 leaves the defaults in out.
        if (entry.xResolution == xResolution)
        {
            out = entry.param;
            break;
        }
    }
    return true;
}

// Turns a density into its run of inked and blank pixels. With the constructor's list, density 2
// gives inked 1 and blank 3, so one pixel in four is inked. For a density that is not listed it
// returns false and leaves both outputs unchanged.
bool GC_Helper::InkStripe_Density_2_DataScale(EColorBarDensity density, int& inked, int& blank)
{
    KLOG_SCOPE();
    for (const SInkStripe_DensityScale& entry : InkStripe().DensityScale_list())
    {
        if (entry.density == density)
        {
            inked = entry.inked;
            blank = entry.blank;
            return true;
        }
    }
    KLOG(Error) << "failure: no scale for density " << int32_t(density);
    return false;
}

// A result of 0 is ambiguous: the unit may be listed with slot 0 or not be listed at all. Only the
// log tells the two apart.
int GC_Helper::InkStripe_UnitId_2_ColorIndex(int unitId)
{
    for (const SInkStripe_UnitColor& entry : InkStripe().UnitColor_list())
        if (entry.unitId == unitId)
            return entry.colorIndex;
    KLOG_SCOPE();
    KLOG(Error) << "no colour slot for unitId = " << unitId << ", slot 0";
    return 0;
}

// An empty key hands back current, which may itself be null. A key that names no known group gives
// null and does not fall back to current, so callers have to handle a null result in both cases.
const CColorGroupInfo* GC_Helper::InkStripe_ColorGroup(const CColorGroupInfo* current)
{
    const std::wstring& key = InkStripe().InkStripeParam().colorGroupKey;
    if (key.empty())
        return current;
    CColorGroupInfo* group = nullptr;
    if (!ColorGroup().ItemInfo_by_Key(key, group))
    {
        KLOG_SCOPE();
        KLOG(Error) << "no colour group " << Gbk_Of(key) << " for the ink stripes";
        return nullptr;
    }
    return group;
}

// Default runs as density, inked, blank: density 0 is solid (1 and 0), density 1 inks every second
// pixel (1 and 1), density 2 every fourth (1 and 3). They hold until a file with a "Densities"
// element is read or the list is set.
CSerialize_InkStripe::CSerialize_InkStripe()
    : m_densities{{EColorBarDensity(0), 1, 0}, {EColorBarDensity(1), 1, 1}, {EColorBarDensity(2), 1, 3}}
{
}

bool CSerialize_InkStripe::Root_Write(pt::ptree& root) const
{
    pt::ptree node;
    node.add("Mode", m_inkStripeParam.mode);
    // An empty key is left out of the file. Reading treats the missing element as no change, which
    // on a fresh object means the empty key again.
    if (!m_inkStripeParam.colorGroupKey.empty())
        node.add("ColorGroupKey", Gbk_Of(m_inkStripeParam.colorGroupKey));
    node.add("Density", m_inkStripeParam.density);
    node.add("CountA", m_inkStripeParam.countA);
    node.add("LengthA", m_inkStripeParam.lengthA);
    node.add("Width", m_inkStripeParam.width);
    node.add("FlagA", m_inkStripeParam.flagA);
    node.add("FlagB", m_inkStripeParam.flagB);
    // The dotted path creates the "SpitSlot" node on the first call; the next two calls add their
    // values to that same node.
    node.add("SpitSlot.Enable", m_spitSlotParam.enable);
    node.add("SpitSlot.Position_mm", m_spitSlotParam.position_mm);
    node.add("SpitSlot.Width_mm", m_spitSlotParam.width_mm);
    // add returns a reference to the new node inside the tree, so the entries below go straight
    // into it.
    pt::ptree& resolutions = node.add("Resolutions", "");
    for (const SInkStripe_Resolution& entry : m_resolutions)
    {
        // Has to be add: put would reuse the existing "Param" node and the entries would run
        // together into one.
        pt::ptree& item = resolutions.add("Param", "");
        const SInkStripeParam_Pixel& p = entry.param;
        item.add("XResolution", entry.xResolution);
        item.add("ColorBarDensity", int32_t(p.colorBarDensity));
        item.add("TimeFlagEvery", p.timeFlagEvery);
        item.add("LeftWidth", p.leftWidth);
        item.add("RightWidth", p.rightWidth);
        item.add("StripeWidth", p.stripeWidth);
        item.add("Reserved", p.reserved);
        item.add("ColorIndex", p.colorIndex);
        item.add("ColorCount", p.colorCount);
        item.add("EveryBand", int32_t(p.everyBand));
        item.add("LimitToIntersect", int32_t(p.limitToIntersect));
    }
    // The element is written even when the list is empty. Reading it back then clears the
    // constructor's densities, whereas a missing element would keep them.
    pt::ptree& densities = node.add("Densities", "");
    for (const SInkStripe_DensityScale& entry : m_densities)
    {
        pt::ptree& item = densities.add("Density", "");
        item.add("Value", int32_t(entry.density));
        item.add("Inked", entry.inked);
        item.add("Blank", entry.blank);
    }
    pt::ptree& units = node.add("Units", "");
    for (const SInkStripe_UnitColor& entry : m_unitColors)
    {
        pt::ptree& item = units.add("Unit", "");
        item.add("UnitId", entry.unitId);
        item.add("ColorIndex", entry.colorIndex);
    }
    // add_child copies the node, so this has to come after everything has been added to it.
    root.add_child("InkStripe", node);
    return true;
}

bool CSerialize_InkStripe::Root_Read(const pt::ptree& root)
{
    const auto node = root.get_child_optional("InkStripe");
    // A file without the "InkStripe" element is accepted and changes nothing.
    if (!node)
        return true;
    BoostXmlValue::Get_Optional(*node, "Mode", m_inkStripeParam.mode);
    std::string key;
    // The key is converted and stored only when the element is there; otherwise the current key
    // stays.
    if (BoostXmlValue::Get_Optional(*node, "ColorGroupKey", key))
        m_inkStripeParam.colorGroupKey = Wide_Of(key);
    BoostXmlValue::Get_Optional(*node, "Density", m_inkStripeParam.density);
    BoostXmlValue::Get_Optional(*node, "CountA", m_inkStripeParam.countA);
    BoostXmlValue::Get_Optional(*node, "LengthA", m_inkStripeParam.lengthA);
    BoostXmlValue::Get_Optional(*node, "Width", m_inkStripeParam.width);
    BoostXmlValue::Get_Optional(*node, "FlagA", m_inkStripeParam.flagA);
    BoostXmlValue::Get_Optional(*node, "FlagB", m_inkStripeParam.flagB);
    BoostXmlValue::Get_Optional(*node, "SpitSlot.Enable", m_spitSlotParam.enable);
    BoostXmlValue::Get_Optional(*node, "SpitSlot.Position_mm", m_spitSlotParam.position_mm);
    BoostXmlValue::Get_Optional(*node, "SpitSlot.Width_mm", m_spitSlotParam.width_mm);
    if (const auto list = node->get_child_optional("Resolutions"))
    {
        // Gathered apart from m_resolutions, which is replaced only once all entries have been
        // read. Entries of the old list are not merged in.
        std::vector<SInkStripe_Resolution> resolutions;
        for (const auto& [name, item] : *list)
        {
            // Children with another name are passed over, for instance the nodes Boost may create
            // for XML comments or attributes.
            if (name != "Param")
                continue;
            SInkStripe_Resolution entry;
            SInkStripeParam_Pixel& p = entry.param;
            entry.xResolution = BoostXmlValue::Get<int32_t>(item, "XResolution");
            p.colorBarDensity = EColorBarDensity(BoostXmlValue::Get<int32_t>(item, "ColorBarDensity"));
            p.timeFlagEvery = BoostXmlValue::Get<int32_t>(item, "TimeFlagEvery");
            p.leftWidth = BoostXmlValue::Get<int32_t>(item, "LeftWidth");
            p.rightWidth = BoostXmlValue::Get<int32_t>(item, "RightWidth");
            p.stripeWidth = BoostXmlValue::Get<int32_t>(item, "StripeWidth");
            // The one value of an entry that may be absent; it then keeps the default of
            // SInkStripeParam_Pixel.
            BoostXmlValue::Get_Optional(item, "Reserved", p.reserved);
            p.colorIndex = BoostXmlValue::Get<int32_t>(item, "ColorIndex");
            p.colorCount = BoostXmlValue::Get<int32_t>(item, "ColorCount");
            p.everyBand = BoostXmlValue::Get<bool>(item, "EveryBand");
            p.limitToIntersect = BoostXmlValue::Get<bool>(item, "LimitToIntersect");
            resolutions.push_back(entry);
        }
        m_resolutions = std::move(resolutions);
    }
    if (const auto list = node->get_child_optional("Densities"))
    {
        std::vector<SInkStripe_DensityScale> densities;
        for (const auto& [name, item] : *list)
        {
            if (name != "Density")
                continue;
            SInkStripe_DensityScale entry;
            entry.density = EColorBarDensity(BoostXmlValue::Get<int32_t>(item, "Value"));
            entry.inked = BoostXmlValue::Get<int32_t>(item, "Inked");
            entry.blank = BoostXmlValue::Get<int32_t>(item, "Blank");
            densities.push_back(entry);
        }
        m_densities = std::move(densities);
    }
    if (const auto list = node->get_child_optional("Units"))
    {
        std::vector<SInkStripe_UnitColor> units;
        for (const auto& [name, item] : *list)
        {
            if (name != "Unit")
                continue;
            // Unit ids are not checked for duplicates; if one is given twice,
            // InkStripe_UnitId_2_ColorIndex uses the earlier entry.
            units.push_back({BoostXmlValue::Get<int32_t>(item, "UnitId"), BoostXmlValue::Get<int32_t>(item, "ColorIndex")});
        }
        m_unitColors = std::move(units);
    }
    return true;
}
