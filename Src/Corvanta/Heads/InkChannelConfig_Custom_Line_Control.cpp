#include "InkChannelConfig_Custom_Line_Control.h"

#include <string>

#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "InkChannelConfig_Line_Control.h"
#include "Serialize_InkChannel.h"

InkChannelConfig_Custom_Line_Control::InkChannelConfig_Custom_Line_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

bool InkChannelConfig_Custom_Line_Control::Initialize(int customLine)
{
    KLOG_SCOPE();
    m_customLine = customLine;
    if (!headParam_init())
    {
        KLOG(Error) << "failure: custom line " << customLine;
        return false;
    }
    std::vector<SInkChannelLineRow> rows;
    for (const Info_InkChannelConfig_Custom_Line::SHeadItem& head : m_param.heads)
    {
        SRow row{head.headIndex, DUI_Helper::label_create(m_pm, head.unitNames, false),
                 ComboUI_Custom::create_instance_int(m_pm, head.keyTexts)};
        DUI_Helper::int32_2_comboBox(head.srcHeadIndex, row.combo);
        row.combo->SetEnabled(head.flag);
        m_rows.push_back(row);
        rows.push_back({row.label, row.combo});
    }
    return InkChannelLine_Layout(this, m_pm, m_param.lineName, rows);
}

bool InkChannelConfig_Custom_Line_Control::headParam_init()
{
    KLOG_SCOPE();
    if (!Info_InkChannelConfig_Custom_Line::DisplayData_get(m_customLine, m_param))
    {
        KLOG(Error) << "failure: the custom line's heads";
        return false;
    }
    return true;
}

bool InkChannelConfig_Custom_Line_Control::Src_Index_get(int customLine, int head, int& line, int& srcHead)
{
    return Info_InkChannelConfig_Custom_Line::Src_Index_get(customLine, head, line, srcHead);
}

bool InkChannelConfig_Custom_Line_Control::Src_HeadIndex_get(int customLine, int head, int& srcHead)
{
    return Info_InkChannelConfig_Custom_Line::Src_HeadIndex_get(customLine, head, srcHead);
}

bool InkChannelConfig_Custom_Line_Control::InkChannelKey_list_get(int customLine, int head, std::vector<SCartUnit>& keys)
{
    return Info_InkChannelConfig_Custom_Line::InkChannelKey_list_get(customLine, head, keys);
}

bool InkChannelConfig_Custom_Line_Control::LineInkMapInfo_Generate(InkChannelMap& map)
{
    KLOG_SCOPE();
    map.clear();
    if (m_rows.size() != m_param.heads.size())
    {
        KLOG(Error) << "failure: rows and heads differ";
        return false;
    }
    const Serialize_InkChannel& channels = GC_Helper::InkChannel();
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        const std::vector<SCartUnit>& keys = m_param.heads[i].keys;
        const int k = DUI_Helper::comboBox_2_int32(m_rows[i].combo, 0);
        // The choosers offer only the head's keys; a value outside them writes nothing.
        if (k < 0 || static_cast<size_t>(k) >= keys.size())
        {
            KLOG(Error) << "failure: no key " << k << " for custom head " << m_rows[i].headIndex;
            return false;
        }
        for (int unit = 0; unit < channels.Custom_UnitCount_Get(m_customLine, m_rows[i].headIndex); ++unit)
        {
            SInkChannelInfo info;
            if (!channels.Custom_InkChannelInfo_Get(m_customLine, m_rows[i].headIndex, unit, info))
            {
                KLOG(Error) << "failure: no unit " << unit << " of custom head " << m_rows[i].headIndex;
                return false;
            }
            map.emplace_back(info.unitId, keys[static_cast<size_t>(k)]);
        }
    }
    return true;
}
