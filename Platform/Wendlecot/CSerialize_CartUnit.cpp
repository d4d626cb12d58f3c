#include "CSerialize_CartUnit.h"

#include <algorithm>
#include <cmath>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "EColorCode.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;

CSerialize_CartUnit& GC_Helper::CartUnit()
{
    return GC_Settings_Instance<CSerialize_CartUnit>();
}

CSerialize_CartUnit::CSerialize_CartUnit()
{
    // Four units side by side: K, C, M and Y (colour codes 1, 4, 7, 10), 10 mm apart.
    const int32_t colours[] = {1, 4, 7, 10};
    for (int32_t i = 0; i < 4; ++i)
    {
        SCartUnit unit;
        unit.unitId = i;
        unit.colorCode = static_cast<EColorCode>(colours[i]);
        unit.xPos_mm = 10.0 * i;
        m_units.push_back(unit);
    }
}

bool CSerialize_CartUnit::UnitId_2_ColorName(int unitId, std::string& name) const
{
    KLOG_SCOPE();
    SCartUnit unit;
    if (!ItemInfo_by_UnitId(unitId, unit))
    {
        KLOG(Error) << "failure: no unit " << unitId << " on the cart";
        return false;
    }
    const std::string text = EnumHelper::Enum2String_Eng(unit.colorCode);
    if (text.empty())
    {
        KLOG(Error) << "failure: colour " << static_cast<int32_t>(unit.colorCode) << " of unit " << unitId << " has no name";
        return false;
    }
    name = text;
    return true;
}

bool CSerialize_CartUnit::ItemInfo_by_UnitId(int unitId, SCartUnit& out) const
{
    for (const auto& unit : m_units)
    {
        if (unit.unitId == unitId)
        {
            out = unit;
            return true;
        }
    }
    return false;
}

bool CSerialize_CartUnit::ItemInfo_Update(int unitId, const SCartUnit& record, bool save)
{
    KLOG_SCOPE();
    if (!std::isfinite(record.xPos_mm) || !std::isfinite(record.yPos_mm))
    {
        KLOG(Error) << "failure: position " << record.xPos_mm << ", " << record.yPos_mm << " of unit " << unitId;
        return false;
    }
    std::vector<SCartUnit> units = m_units;
    auto found = std::find_if(units.begin(), units.end(), [unitId](const SCartUnit& unit) { return unit.unitId == unitId; });
    if (found == units.end())
    {
        KLOG(Error) << "failure: no unit " << unitId << " on the cart";
        return false;
    }
    *found = record;
    found->unitId = unitId;
    const std::vector<SCartUnit> old = m_units;
    if (!Record_Set(m_units, units, save))
    {
        m_units = old;
        KLOG(Error) << "failure: store unit " << unitId;
        return false;
    }
    return true;
}

double CSerialize_CartUnit::UnitLength_mm() const
{
    if (m_headBase.yResolution <= 0)
        return 0.0;
    return static_cast<double>(m_headBase.nozzleCount) / m_headBase.yResolution * 25.4;
}

bool CSerialize_CartUnit::ColorCode_list(std::vector<EColorCode>& list, bool everyUnit) const
{
    list.clear();
    for (const auto& unit : m_units)
    {
        if (everyUnit || std::find(list.begin(), list.end(), unit.colorCode) == list.end())
            list.push_back(unit.colorCode);
    }
    return true;
}

bool CSerialize_CartUnit::is_discarded_color_by_unitId(int unitId) const
{
    SCartUnit unit;
    if (!ItemInfo_by_UnitId(unitId, unit))
        return false;
    return std::find(m_discarded.begin(), m_discarded.end(), unit.colorCode) != m_discarded.end();
}

bool CSerialize_CartUnit::is_discarded_color(EColorCode colour) const
{
    return std::find(m_discarded.begin(), m_discarded.end(), colour) != m_discarded.end();
}

bool CSerialize_CartUnit::Root_Write(pt::ptree& root) const
{
    root.add("SCartCommon.HeadResolution_Y", m_common.HeadResolution_Y);
    root.add("SCartCommon.cart_width_mm", m_common.cart_width_mm);
    root.add("SCartHeadBaseInfo.yResolution", m_headBase.yResolution);
    root.add("SCartHeadBaseInfo.nozzleCount", m_headBase.nozzleCount);
    pt::ptree& list = root.add("CartUnit_list", "");
    for (const auto& unit : m_units)
    {
        pt::ptree& item = list.add("SCartUnit", "");
        item.put("unitId", unit.unitId);
        item.put("colorCode", static_cast<int32_t>(unit.colorCode));
        item.put("colorNumber", unit.colorNumber);
        item.put("xPos_mm", unit.xPos_mm);
        item.put("unitDir", static_cast<int32_t>(unit.unitDir));
        item.put("yPos_mm", unit.yPos_mm);
    }
    wendlecot_text::Numbers_Write(root, "DiscardedColor_list", m_discarded);
    root.add("SDrawCartUnitParam.width", m_draw.width);
    root.add("SDrawCartUnitParam.height", m_draw.height);
    root.add("SDrawCartUnitParam.font_size", m_draw.font_size);
    root.add("SDrawCartUnitParam.text_color", m_draw.text_color);
    return true;
}

bool CSerialize_CartUnit::Root_Read(const pt::ptree& root)
{
    // Files of the earlier layout hold the common record under "SCartUnit".
    BoostXmlValue::Get_Optional(root, "SCartCommon.cart_width_mm", m_common.cart_width_mm);
    if (!BoostXmlValue::Get_Optional(root, "SCartCommon.HeadResolution_Y", m_common.HeadResolution_Y))
        BoostXmlValue::Get_Optional(root, "SCartUnit.HeadResolution_Y", m_common.HeadResolution_Y);
    BoostXmlValue::Get_Optional(root, "SCartHeadBaseInfo.yResolution", m_headBase.yResolution);
    BoostXmlValue::Get_Optional(root, "SCartHeadBaseInfo.nozzleCount", m_headBase.nozzleCount);
    wendlecot_text::Numbers_Read(root, "DiscardedColor_list", m_discarded);
    BoostXmlValue::Get_Optional(root, "SDrawCartUnitParam.width", m_draw.width);
    BoostXmlValue::Get_Optional(root, "SDrawCartUnitParam.height", m_draw.height);
    BoostXmlValue::Get_Optional(root, "SDrawCartUnitParam.font_size", m_draw.font_size);
    BoostXmlValue::Get_Optional(root, "SDrawCartUnitParam.text_color", m_draw.text_color);
    const auto list = root.get_child_optional("CartUnit_list");
    if (!list)
        return true;
    m_units.clear();
    for (const auto& [name, item] : *list)
    {
        if (name != "SCartUnit")
            continue;
        SCartUnit unit;
        unit.unitId = BoostXmlValue::Get<int32_t>(item, "unitId");
        int32_t value = 0;
        if (BoostXmlValue::Get_Optional(item, "colorCode", value))
            unit.colorCode = static_cast<EColorCode>(value);
        BoostXmlValue::Get_Optional(item, "colorNumber", unit.colorNumber);
        BoostXmlValue::Get_Optional(item, "xPos_mm", unit.xPos_mm);
        value = static_cast<int32_t>(unit.unitDir);
        if (BoostXmlValue::Get_Optional(item, "unitDir", value))
            unit.unitDir = static_cast<EUnitDirection>(value);
        BoostXmlValue::Get_Optional(item, "yPos_mm", unit.yPos_mm);
        m_units.push_back(unit);
    }
    return true;
}

double CSerialize_CartUnit::cart_height_mm() const
{
    return GC_Helper::CartHeight_mm_Get();
}
