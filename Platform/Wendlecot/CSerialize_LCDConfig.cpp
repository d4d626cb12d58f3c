/*
 * Stores the operator panel's mode, the list of offered modes and the panel language. Reading
 * starts from the current values, lets the file override them and checks the modes. The members
 * are assigned together at the end, so a refused mode leaves all three as they were.
 */
#include "CSerialize_LCDConfig.h"

#include <cstdint>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "ELanguageType.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_LCDConfig& GC_Helper::LCDConfig()
{
    return GC_Settings_Instance<CSerialize_LCDConfig>();
}

bool CSerialize_LCDConfig::Root_Write(pt::ptree& root) const
{
    root.add("LCDConfig.current_lcd_mode", static_cast<int32_t>(m_mode));
    boost::property_tree::ptree list;
    for (const SLcdParam& entry : m_list)
        list.add("Item", "").add("mode", static_cast<int32_t>(entry.mode));
    root.add_child("LCDConfig.LcdParam_List", list);
    root.add("LCDConfig.lcd_Languge", static_cast<int32_t>(m_language));
    return true;
}

bool CSerialize_LCDConfig::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    const auto valid = [](int32_t mode) {
        if (mode >= static_cast<int32_t>(ELcdMode::None) && mode <= static_cast<int32_t>(ELcdMode::Panel_Extended))
            return true;
        KLOG(Error) << "failure: panel mode " << mode;
        return false;
    };
    // Starts from the current mode, so an absent element keeps it; the range check then applies to
    // either value.
    int32_t mode = static_cast<int32_t>(m_mode);
    BoostXmlValue::Get_Optional(root, "LCDConfig.current_lcd_mode", mode);
    if (!valid(mode))
        return false;
    std::vector<SLcdParam> list = m_list;
    if (const auto node = root.get_child_optional("LCDConfig.LcdParam_List"))
    {
        // Cleared once the element exists: an empty list element means no offered modes, while an
        // absent one keeps the former list.
        list.clear();
        for (const auto& [name, child] : *node)
        {
            if (name != "Item")
                continue;
            // An entry without a mode names no panel: it is passed over, as the file's other values
            // may be absent too.
            int32_t listed = 0;
            if (!BoostXmlValue::Get_Optional(child, "mode", listed))
                continue;
            if (!valid(listed))
                return false;
            list.push_back({static_cast<ELcdMode>(listed)});
        }
    }
    // The language number is taken over without a range check.
    auto language = static_cast<int32_t>(m_language);
    BoostXmlValue::Get_Optional(root, "LCDConfig.lcd_Languge", language);
    m_mode = static_cast<ELcdMode>(mode);
    m_list = std::move(list);
    m_language = static_cast<ELanguageType>(language);
    return true;
}
