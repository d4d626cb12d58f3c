/*
 * Keeps the dot size chosen for the calibration patterns and the list of sizes on offer, and
 * stores both under one DotSizeMode element. The used-nozzle fraction is not held here: both of
 * its accessors go to the step configuration, so a change made there shows here at once. Setters
 * hand a complete changed copy to the owning record.
 */
#include "CSerialize_CaliConfig_Pattern.h"

#include <boost/property_tree/ptree.hpp>

#include "CSerialize_CaliConfig_Step.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;

CSerialize_CaliConfig_Pattern& GC_Helper::CaliConfig_Pattern()
{
    return GC_Settings_Instance<CSerialize_CaliConfig_Pattern>();
}

// Starts with mode 3 selected from the offered modes 1, 2 and 3.
CSerialize_CaliConfig_Pattern::CSerialize_CaliConfig_Pattern()
    : m_dotSize{EDotSizeMode(3), {EDotSizeMode(1), EDotSizeMode(2), EDotSizeMode(3)}}
{
}

bool CSerialize_CaliConfig_Pattern::DotSizeMode_Set(EDotSizeMode mode)
{
    // Copied whole, so that only CurValue changes and the offered list is kept.
    SCurValueAndList<EDotSizeMode> value = m_dotSize;
    value.CurValue = mode;
    return Record_Set(m_dotSize, value, true);
}

const CFraction& CSerialize_CaliConfig_Pattern::usedNozzleCount() const
{
    return GC_Helper::CaliConfig_Step().usedNozzleCount();
}

bool CSerialize_CaliConfig_Pattern::usedNozzleCount(const CFraction& fraction, bool save)
{
    CSerialize_CaliConfig_Step& step = GC_Helper::CaliConfig_Step();
    // The step configuration is set as one record, so the copy carries its other fields over
    // unchanged.
    SCaliConfig_Step copy = step.CaliConfig();
    copy.UsedNozzleCount = fraction;
    return step.CaliConfig_Set(copy, save);
}

bool CSerialize_CaliConfig_Pattern::Root_Write(pt::ptree& root) const
{
    pt::ptree node;
    node.put("CurValue", static_cast<int32_t>(m_dotSize.CurValue));
    wendlecot_text::Numbers_Write(node, "List", m_dotSize.List);
    // add_child stores a copy of node, so node must be complete by now.
    root.add_child("DotSizeMode", node);
    return true;
}

bool CSerialize_CaliConfig_Pattern::Root_Read(const pt::ptree& root)
{
    const auto node = root.get_child_optional("DotSizeMode");
    if (!node)
        return true;
    int32_t current = static_cast<int32_t>(m_dotSize.CurValue);
    if (BoostXmlValue::Get_Optional(*node, "CurValue", current))
        m_dotSize.CurValue = static_cast<EDotSizeMode>(current);
    wendlecot_text::Numbers_Read(*node, "List", m_dotSize.List);
    return true;
}
