#include "InkChannelConfig_Line_Control.h"

#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GroupBoxUI_Custom.h"
#include "RowLayoutUI.h"

bool InkChannelLine_Layout(DuiLib::CVerticalLayoutUI* line, DuiLib::CPaintManagerUI* pm, const std::wstring& name,
                           const std::vector<SInkChannelLineRow>& rows)
{
    KLOG_SCOPE();
    GroupBoxUI_Custom* group = GroupBoxUI_Custom::create_instance(pm, name);
    auto* layout = new RowLayoutUI(RowLayoutUI::Orientation_Horizontal);
    layout->SetChildPadding(8);
    // The row layout takes over the box's inset, so the box itself keeps none.
    layout->SetInset(group->GetInset());
    group->SetInset(RECT{0, 0, 0, 0});
    for (const SInkChannelLineRow& row : rows)
    {
        DUI_Helper::Update_FixedSize_by_Text(pm, row.label);
        layout->AddData(row.label);
        layout->AddData(row.combo);
    }
    group->Add(layout);
    line->Add(group);
    const SIZE size = layout->PreferredContainerSize();
    DUI_Helper::set_fixed_size(layout, size);
    DUI_Helper::set_fixed_size(group, size);
    DUI_Helper::set_fixed_size(line, size);
    return true;
}

InkChannelConfig_Line_Control::InkChannelConfig_Line_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

bool InkChannelConfig_Line_Control::Initialize(int line)
{
    KLOG_SCOPE();
    m_line = line;
    if (!localParam_init())
    {
        KLOG(Error) << "failure: line " << line;
        return false;
    }
    std::vector<SInkChannelLineRow> rows;
    for (const Info_InkChannelConfig_Line::SHeadItem& head : m_param.heads)
    {
        SRow row{head.headIndex, DUI_Helper::label_create(m_pm, head.unitNames, true),
                 ComboUI_Custom::create_instance_int(m_pm, m_param.keyTexts)};
        // A head prints its own key until the operator picks another.
        DUI_Helper::int32_2_comboBox(head.headIndex, row.combo);
        row.combo->SetEnabled(head.flag);
        m_rows.push_back(row);
        rows.push_back({row.label, row.combo});
    }
    return InkChannelLine_Layout(this, m_pm, m_param.lineName, rows);
}

bool InkChannelConfig_Line_Control::localParam_init()
{
    KLOG_SCOPE();
    if (!Info_InkChannelConfig_Line::DisplayData_get(m_line, m_param))
    {
        KLOG(Error) << "failure: the line's keys and heads";
        return false;
    }
    return true;
}

bool InkChannelConfig_Line_Control::InkChannelKey_list_init(int line, std::vector<SCartUnit>& keys)
{
    return Info_InkChannelConfig_Line::InkChannelKey_list_get(line, keys);
}

bool InkChannelConfig_Line_Control::LineInkMapInfo_Generate(InkChannelMap& map)
{
    KLOG_SCOPE();
    std::vector<std::pair<int, int>> choice;
    for (const SRow& row : m_rows)
        choice.emplace_back(row.headIndex, DUI_Helper::comboBox_2_int32(row.combo, 0));
    return LineInkMapInfo_Generate(m_line, choice, m_param.keys, map);
}

bool InkChannelConfig_Line_Control::LineInkMapInfo_Generate(int line, const std::vector<std::pair<int, int>>& choice,
                                                            const std::vector<SCartUnit>& keys, InkChannelMap& map)
{
    return Info_InkChannelConfig_Line::LineInkMapInfo_Generate(line, choice, keys, map);
}
