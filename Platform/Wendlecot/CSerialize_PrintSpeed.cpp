#include "CSerialize_PrintSpeed.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_PrintSpeed& GC_Helper::PrintSpeed()
{
    return GC_Settings_Instance<CSerialize_PrintSpeed>();
}

int32_t CSerialize_PrintSpeed::speed_value_get(int32_t mode) const
{
    switch (mode)
    {
    case 1:
        return m_speed.SpeedValue_Low;
    case 3:
        return m_speed.SpeedValue_High;
    default:
        return m_speed.SpeedValue_Middle;
    }
}

bool CSerialize_PrintSpeed::speed_value_set(int32_t mode, int32_t value, bool save)
{
    KLOG_SCOPE();
    SPrintSpeed copy = m_speed;
    switch (mode)
    {
    case 1:
        copy.SpeedValue_Low = value;
        break;
    case 2:
        copy.SpeedValue_Middle = value;
        break;
    case 3:
        copy.SpeedValue_High = value;
        break;
    default:
        KLOG(Error) << "failure: no print-speed mode " << mode;
        return false;
    }
    if (!PrintSpeed_Set(copy, save))
    {
        KLOG(Error) << "failure: the print speed was not stored";
        return false;
    }
    return true;
}

bool CSerialize_PrintSpeed::Root_Write(pt::ptree& root) const
{
    root.add("SPrintSpeed.SpeedModeCur", m_speed.SpeedModeCur);
    root.add("SPrintSpeed.SpeedValue_Low", m_speed.SpeedValue_Low);
    root.add("SPrintSpeed.SpeedValue_Middle", m_speed.SpeedValue_Middle);
    root.add("SPrintSpeed.SpeedValue_High", m_speed.SpeedValue_High);
    return true;
}

bool CSerialize_PrintSpeed::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "SPrintSpeed.SpeedModeCur", m_speed.SpeedModeCur);
    BoostXmlValue::Get_Optional(root, "SPrintSpeed.SpeedValue_Low", m_speed.SpeedValue_Low);
    BoostXmlValue::Get_Optional(root, "SPrintSpeed.SpeedValue_Middle", m_speed.SpeedValue_Middle);
    BoostXmlValue::Get_Optional(root, "SPrintSpeed.SpeedValue_High", m_speed.SpeedValue_High);
    return true;
}
