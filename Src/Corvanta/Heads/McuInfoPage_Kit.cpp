/*
 * Builds the controls that the head information pages share and carries their temperature edits
 * into the head settings. TempItems_create makes the fields of the heads, TempTable_rows turns
 * them into rows, Table_create lays those out by blocks, and Group_create and Page_Layout frame
 * the result. Sizes are fixed from the inside out: a grid is measured once its controls are in it,
 * then its parent is sized from it. Later, TemperatureField_find maps a message's sender to its
 * field, and TemperatureField_store writes the edit to the waveform settings and saves them.
 */
#include "McuInfoPage_Kit.h"

#include <algorithm>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_HeadSetting.h"
#include "DLM_Helper.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "Info_HeadSetting_Waveform.h"
#include "UIControls.h"

namespace McuInfoPage_Kit
{
DuiLib::CLabelUI* HeadLabel_create(DuiLib::CPaintManagerUI* pm, const std::wstring& prefix, int number)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, prefix + std::to_wstring(number) + L"   ", false);
    if (label)
        label->SetAttribute(L"align", L"center");
    return label;
}

EditUI_Custom* Field_create(DuiLib::CPaintManagerUI* pm, bool editable, bool centred)
{
    EditUI_Custom* field = DUI_Helper::editBox_create(pm, true);
    if (!field)
        return nullptr;
    if (centred)
        field->SetAttribute(L"align", L"center");
    if (!editable)
        field->SetEnabled(false);
    return field;
}

GroupBoxUI_Custom* McuGroup_create(DuiLib::CPaintManagerUI* pm, DuiLib::CLabelUI*& caption, EditUI_Custom*& version)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    caption = DUI_Helper::label_create(pm, texts.StringResource(487), false);
    version = DUI_Helper::editBox_create(pm, true);
    if (!caption || !version)
    {
        KLOG(Error) << "failure";
        return nullptr;
    }
    DUI_Helper::Update_FixedSize_by_Text(pm, caption);
    version->SetReadOnly(true);
    auto* grid = new GridLayoutUI(2);
    grid->Spacing(8, 8);
    grid->Margins(8, 8, 8, 8);
    grid->AddData(caption, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false);
    grid->AddData(version, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    // Group_create takes the grid over, also when it fails, so nothing is released here.
    return Group_create(pm, L"MCU-" + texts.StringResource(487), grid);
}

GridLayoutUI* Table_create(DuiLib::CPaintManagerUI* pm, const std::vector<STableRow>& rows,
                           const std::vector<std::pair<int, int>>& blocks, int margin, int minColumns)
{
    int width = 0;
    for (const auto& [first, end] : blocks)
        width = std::max(width, end - first);
    // One column for the captions plus one per head of the widest block: blocks [0, 6) and [6, 11)
    // give 7 columns, and a minColumns of 9 would raise that to 9.
    const int columns = std::max(width + 1, minColumns);
    auto* grid = new GridLayoutUI(columns);
    grid->Spacing(1, 2);
    grid->Margins(margin, margin, margin, margin);
    for (const auto& [first, end] : blocks)
    {
        // A row's cells are spread over the blocks by head number, while its caption label is made
        // anew for each block. The blocks must not overlap, or one cell control would be added to
        // the grid twice.
        for (const STableRow& row : rows)
        {
            DuiLib::CLabelUI* caption = DUI_Helper::label_create(pm, row.caption, false);
            if (!row.caption.empty())
                DUI_Helper::Update_FixedSize_by_Text(pm, caption);
            // Filled: the empty caption of the label row takes the caption column's width.
            grid->AddData(caption, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
            int used = 1;
            for (int head = first; head < end; ++head)
            {
                // Rows may carry fewer cells than there are heads. A missing or null cell takes no
                // column, so the cells after it move left and the filler widens by one.
                DuiLib::CControlUI* cell = static_cast<size_t>(head) < row.cells.size() ? row.cells[static_cast<size_t>(head)] : nullptr;
                if (!cell)
                    continue;
                grid->AddData(cell, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
                ++used;
            }
            // With 7 columns, a block of 5 heads uses 6 and gets a filler one column wide; a full
            // row gets none.
            if (used < columns)
                grid->AddData(new DuiLib::CControlUI(), GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false,
                              columns - used);
        }
    }
    return grid;
}

GroupBoxUI_Custom* Group_create(DuiLib::CPaintManagerUI* pm, const std::wstring& title, GridLayoutUI* grid)
{
    GroupBoxUI_Custom* group = GroupBoxUI_Custom::create_instance(pm, title);
    if (!group)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        // No group has taken the grid, so it is deleted here; after a null result the caller must
        // not touch it.
        delete grid;
        return nullptr;
    }
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    DUI_Helper::adjust_fixed_size(group, grid->PreferredContainerSize());
    group->Add(grid);
    return group;
}

GridLayoutUI* ButtonBar_create(int columns, const std::vector<DuiLib::CControlUI*>& controls)
{
    auto* bar = new GridLayoutUI(columns);
    bar->Spacing(8, 8);
    bar->SetInset(RECT{5, 5, 5, 5});
    for (DuiLib::CControlUI* control : controls)
        bar->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    DUI_Helper::set_fixed_size(bar, bar->PreferredContainerSize());
    return bar;
}

bool Page_Layout(DuiLib::CVerticalLayoutUI* page, const std::vector<DuiLib::CControlUI*>& parts, int padding, int inset)
{
    KLOG_SCOPE();
    DUI_Helper::SetBkImage_Common_Setting_Control(page);
    auto* grid = new GridLayoutUI(1);
    grid->SetChildPadding(padding);
    grid->SetInset(RECT{inset, inset, inset, inset});
    for (DuiLib::CControlUI* part : parts)
    {
        if (!part)
        {
            KLOG(Error) << "failure: a part of the page is missing";
            delete grid;
            return false;
        }
        grid->AddData(part, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    }
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    DUI_Helper::set_fixed_size(page, grid->PreferredContainerSize());
    page->Add(grid);
    return true;
}

bool Text_Post(const std::wstring& text)
{
    if (!CM_Helper::post_message_Text(text))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the text was not posted";
        return false;
    }
    return true;
}

bool Write_Run(const std::vector<int>& caption, const std::function<bool()>& write)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    if (DLM_Helper::MachReadyStatus_get() == 0)
    {
        // The callback is not called at all in this state, so a false result can mean refused as
        // well as failed.
        Text_Post(texts.StringResource(349));
        return false;
    }
    const bool written = write();
    if (!written)
        KLOG(Error) << "failure";
    // The outcome is appended to the caption: {88, 440} becomes {88, 440, 432} after a successful
    // write and {88, 440, 155} after a failed one. Whether the text could be posted does not
    // change the result.
    std::vector<int> ids = caption;
    ids.push_back(written ? 432 : 155);
    Text_Post(texts.StringConnect(ids));
    return written;
}

bool TemperatureField_show(STemperatureField& field)
{
    const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
    return field.value.show_float(field.target ? waveform.Temperature_target_Get(field.head) : waveform.Temperature_offset_Get(field.head));
}

bool TemperatureField_store(STemperatureField& field, float& stored)
{
    KLOG_SCOPE();
    // An unchanged text leaves stored, the settings and their saved copy alone, so merely leaving
    // a field costs no save.
    if (!field.value.changed())
        return false;
    const std::optional<float> typed = field.value.float_read(0.0f);
    if (!typed)
        return false;
    // Assigned before the setting is tried: when the setter refuses the number, stored has already
    // changed though the result is false. Callers have to go by the result.
    stored = *typed;
    HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
    const bool set = field.target ? waveform.Temperature_target_Set(field.head, stored) : waveform.Temperature_offset_Set(field.head, stored);
    if (!set)
    {
        KLOG(Error) << "failure: head " << field.head;
        return false;
    }
    field.value.accept_float(stored);
    std::wstring error;
    // Its result is not the edit's: the value stands in memory either way.
    if (!Info_HeadSetting_Waveform::USerialize(error))
        KLOG(Error) << "failure: the head settings were not saved";
    return true;
}
std::vector<SMcuInfoTempItem> TempItems_create(DuiLib::CPaintManagerUI* pm, int heads, bool offsets, bool centredTemperature,
                                               std::vector<STemperatureField>& fields)
{
    std::vector<SMcuInfoTempItem> items;
    // Labels count from 1 and settings from 0: k = 1 gives the label H1 and head 0. fields is
    // appended to, not cleared, and with offsets it receives the target and the offset of a head
    // in turn.
    for (int k = 1; k <= heads; ++k)
    {
        SMcuInfoTempItem item;
        item.name = HeadLabel_create(pm, L"H", k);
        item.temperature = Field_create(pm, false, centredTemperature);
        EditUI_Custom* target = Field_create(pm, true, false);
        item.target = target;
        fields.push_back({EditShownValue(target, EditShownValue::Form_Plain(3)), true, k - 1});
        if (offsets)
        {
            EditUI_Custom* offset = Field_create(pm, true, false);
            item.offset = offset;
            fields.push_back({EditShownValue(offset, EditShownValue::Form_Plain(3)), false, k - 1});
        }
        items.push_back(item);
    }
    return items;
}

std::vector<STableRow> TempTable_rows(const std::vector<SMcuInfoTempItem>& items, bool offsetRow)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    // The cells below are added by row index, so this order is fixed: labels, readings, targets
    // and, last, offsets. Cell i belongs to items[i], which lets Table_create look cells up by
    // head.
    std::vector<STableRow> rows{{L"", {}}, {texts.StringConnect({88, 440}), {}}, {texts.StringConnect({439, 440}), {}}};
    if (offsetRow)
        rows.push_back({texts.StringConnect({296, 440}), {}});
    for (const SMcuInfoTempItem& item : items)
    {
        rows[0].cells.push_back(item.name);
        rows[1].cells.push_back(item.temperature);
        rows[2].cells.push_back(item.target);
        if (offsetRow)
            rows[3].cells.push_back(item.offset);
    }
    return rows;
}

// The result points into the vector, so it holds only until fields grows or is rebuilt. A null
// sender matches nothing, not even a field without an edit.
STemperatureField* TemperatureField_find(std::vector<STemperatureField>& fields, const DuiLib::CControlUI* sender)
{
    for (STemperatureField& field : fields)
        if (sender && field.value.edit() == sender)
            return &field;
    return nullptr;
}
} // namespace McuInfoPage_Kit
