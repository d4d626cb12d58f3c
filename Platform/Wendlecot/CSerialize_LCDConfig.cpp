#include "CSerialize_LCDConfig.h"

#include <cstdint>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_LCDConfig& GC_Helper::LCDConfig()
{
    return GC_Settings_Instance<CSerialize_LCDConfig>();
}

bool CSerialize_LCDConfig::Root_Write(pt::ptree& root) const
{
    root.add("LCDConfig.current_lcd_mode", static_cast<int32_t>(m_mode));
    return true;
}

bool CSerialize_LCDConfig::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    int32_t mode = static_cast<int32_t>(m_mode);
    BoostXmlValue::Get_Optional(root, "LCDConfig.current_lcd_mode", mode);
    if (mode < static_cast<int32_t>(ELcdMode::None) || mode > static_cast<int32_t>(ELcdMode::Panel_Extended))
    {
        KLOG(Error) << "failure: panel mode " << mode;
        return false;
    }
    m_mode = static_cast<ELcdMode>(mode);
    return true;
}
