/*
 * Supplies the building blocks from which the settings pages assemble their rows, and one way to
 * change the basic common record. A page makes its labels and combos first, then calls grid_create
 * with its title, then grid_row once per row from top to bottom. The functions keep no state; what
 * they create is handed to the caller.
 */
#include "CombineSetting_Common.h"

#include <utility>
#include <vector>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_PWCConfigTool.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"

namespace combineSetting
{
DuiLib::CLabelUI* label_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, text, true);
    label->SetTextStyle(DT_LEFT | DT_VCENTER | DT_WORDBREAK);
    // Sized last, once the text and its style are set.
    DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return label;
}

ComboUI_Custom* programmeCombo_create(DuiLib::CPaintManagerUI* pm, int storedIndex)
{
    KLOG_SCOPE();
    constexpr auto cutType = EPwcCleanType(3);
    const CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    // Programme indices start at 0, so -1 cannot clash with one. With two programmes the tags are
    // -1, 0 and 1.
    std::vector<std::pair<int, std::wstring>> items{{-1, CC_LocalString().StringResource(289)}};
    for (int index = 0; index < tool.CleanParam_Count(cutType); ++index)
    {
        std::wstring name;
        if (!tool.NameKey_Get(cutType, index, name))
        {
            KLOG(Error) << "failure: the name of programme " << index;
            // The combo is made only after every name was read, so nothing needs freeing here.
            return nullptr;
        }
        items.emplace_back(index, name);
    }
    ComboUI_Custom* combo = ComboUI_Custom::create_instance_int(pm, items);
    DUI_Helper::int32_2_comboBox(storedIndex, combo);
    return combo;
}

bool basicCommon_store(const char* row, const std::function<void(SBasicCommonParam&)>& edit)
{
    KLOG_SCOPE();
    // Edit works on a copy, so the members it does not touch are stored again as they were.
    SBasicCommonParam record = GC_Helper::BasicConfig().BasicCommonParam();
    edit(record);
    if (!GC_Helper::BasicConfig().BasicCommonParam_Set(record, true))
    {
        KLOG(Error) << "failure: the basic common settings were not stored (" << row << ")";
        return false;
    }
    return true;
}

GridLayoutUI* grid_create(DuiLib::CLabelUI* title)
{
    auto* grid = new GridLayoutUI(2);
    grid->Spacing(4, 4);
    grid->Margins(8, 8, 8, 8);
    // The last two arguments are the span: two columns, one row.
    grid->AddData(title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    return grid;
}

void grid_row(GridLayoutUI* grid, DuiLib::CControlUI* label, DuiLib::CControlUI* value)
{
    if (!label)
    {
        grid->AddData(value, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false, 2, 1);
        return;
    }
    grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(value, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
}
} // namespace combineSetting
