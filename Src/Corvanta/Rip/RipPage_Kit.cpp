#include "RipPage_Kit.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CSerialize_GeneralConfig.h"
#include "DUI_Helper.h"
#include "FileDialog.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "UIControls.h"

DuiLib::CLabelUI* RipPage_Kit::label_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, int minWidth)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, text.empty() ? std::wstring(L"Ag") : text, false);
    DUI_Helper::Update_FixedSize_by_Text(pm, label);
    if (text.empty())
    {
        label->SetText(L"");
        label->SetFixedWidth(0);
    }
    label->SetFixedWidth(std::max(label->GetFixedWidth(), minWidth));
    return label;
}

RipPage_Kit::EPick RipPage_Kit::file_pick(HWND__* owner, const SPickParam& param, std::wstring& path)
{
    KLOG_SCOPE();
    FileDialog dialog;
    dialog.hwndOwner(owner);
    dialog.file_filter().filter_add(param.filterName, param.patterns);
    dialog.file_filter().filter_add_all_type();
    dialog.init_full_dir(GC_Helper::GeneralConfig().UIRestoreData().previousFilePath);
    if (!param.proposedName.empty())
        dialog.init_file_name(param.proposedName);
    if (param.save)
        dialog.mode(FileDialog::EDialogMode::Save);
    std::wstring chosen;
    if (!dialog.Show(chosen))
        return EPick::Cancelled;
    if (chosen.empty())
    {
        KLOG(Error) << "failure: the dialog gave an empty path";
        return EPick::Failed;
    }
    if (!GC_Helper::GeneralConfig().PreviousFilePath(chosen, true))
    {
        KLOG(Error) << "failure: the previous file path was not stored";
        return EPick::Failed;
    }
    path = chosen;
    return EPick::Chosen;
}

void RipPage_Kit::unplaced_discard(const std::vector<DuiLib::CControlUI*>& controls)
{
    for (DuiLib::CControlUI* control : controls)
    {
        if (control && !control->GetParent())
            delete control;
    }
}

bool RipPage_Kit::groupRow_layout(DuiLib::CContainerUI* page, const SGroupRow& row, GridLayoutUI*& inner, GridLayoutUI*& outer)
{
    KLOG_SCOPE();
    if (!page || !row.group || !row.value)
    {
        KLOG(Error) << "failure: the group row has no page, group box or value";
        return false;
    }
    row.value->SetFixedWidth(GroupRow_ValueWidth);
    inner = new GridLayoutUI(3);
    inner->Spacing(4, 4);
    inner->Margins(0, 0, 0, 0);
    inner->AddData(row.label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    inner->AddData(row.value, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center);
    inner->AddData(row.small, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    inner->AddData(GridData(row.action, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false, 3, 1));
    DUI_Helper::set_fixed_size(inner, inner->PreferredContainerSize());
    row.group->Add(inner);
    DUI_Helper::adjust_fixed_size(row.group, inner->PreferredContainerSize());
    outer = new GridLayoutUI(1);
    outer->Spacing(4, 4);
    outer->Margins(8, 8, 8, 8);
    outer->AddData(row.title, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    outer->AddData(row.group, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top);
    DUI_Helper::set_fixed_size(page, outer->PreferredContainerSize());
    page->Add(outer);
    return true;
}
