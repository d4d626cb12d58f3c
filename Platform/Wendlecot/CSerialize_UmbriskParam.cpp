/*
 * Reads and writes the head-protection values under "HeadProtectParam" and gives access to the
 * shared settings object. Reading works on a copy that is checked before it replaces the current
 * values.
 */
#include "CSerialize_UmbriskParam.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_UmbriskParam& GC_Helper::UmbriskParam()
{
    return GC_Settings_Instance<CSerialize_UmbriskParam>();
}

bool CSerialize_UmbriskParam::Root_Write(pt::ptree& root) const
{
    root.add("HeadProtectParam.PosTolerance_XY_mm", m_headProtect.posTolerance_XY_mm);
    root.add("HeadProtectParam.PosTolerance_Z_mm", m_headProtect.posTolerance_Z_mm);
    root.add("HeadProtectParam.InkTrayType", static_cast<int32_t>(m_headProtect.inkTrayType));
    return true;
}

bool CSerialize_UmbriskParam::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    // Starts from the current values, so an absent element keeps its value and a refused file
    // changes nothing.
    SHeadProtectParam param = m_headProtect;
    BoostXmlValue::Get_Optional(root, "HeadProtectParam.PosTolerance_XY_mm", param.posTolerance_XY_mm);
    BoostXmlValue::Get_Optional(root, "HeadProtectParam.PosTolerance_Z_mm", param.posTolerance_Z_mm);
    auto inkTrayType = static_cast<int32_t>(param.inkTrayType);
    if (BoostXmlValue::Get_Optional(root, "HeadProtectParam.InkTrayType", inkTrayType))
        param.inkTrayType = static_cast<EInkTrayType>(inkTrayType);
    // The negated comparison also refuses NaN: NaN >= 0 is false, whereas a plain "< 0" test would
    // let it pass. 0 is accepted.
    if (!(param.posTolerance_XY_mm >= 0.0f) || !(param.posTolerance_Z_mm >= 0.0f))
    {
        KLOG(Error) << "failure: negative position tolerance";
        return false;
    }
    m_headProtect = param;
    return true;
}
