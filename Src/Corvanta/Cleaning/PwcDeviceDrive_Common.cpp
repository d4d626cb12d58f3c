#include "PwcDeviceDrive_Common.h"

#include <algorithm>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "Serialize_DeviceDrive.h"
#include "StringUtils.h"

bool PwcDeviceDrive_Common::Outputs_Create(DuiLib::CContainerUI* page, DuiLib::CPaintManagerUI* pm, GroupBoxUI_Custom*& groupBox,
                                           Outputs& outputs)
{
    KLOG_SCOPE();
    outputs.clear();
    groupBox = GroupBoxUI_Custom::create_instance(pm, CC_LocalString().StringConnect({290, 111, 121}));
    if (!groupBox)
    {
        KLOG(Error) << "failure: the device-drive group box";
        return false;
    }
    for (const SDeviceDrive_Output& output : GC_Helper::DeviceDrive().Output_list())
    {
        CheckBoxUI_Custom* box = CheckBoxUI_Custom::create_instance(pm, StringUtils::string_2_wstring(output.Name, CCharSetName::GBK));
        if (!box)
        {
            KLOG(Error) << "failure: the check box of a drive output";
            return false;
        }
        outputs.emplace_back(output.Name, box);
    }
    // The framing space moves from the box to the grid inside it.
    auto* grid = new GridLayoutUI(4);
    grid->SetChildPadding(8);
    grid->SetInset(groupBox->GetInset());
    groupBox->SetInset(RECT{0, 0, 0, 0});
    for (const auto& [name, box] : outputs)
        grid->AddData(box);
    DUI_Helper::set_fixed_size(groupBox, grid->PreferredContainerSize());
    groupBox->Add(grid);
    DUI_Helper::set_fixed_size(page, grid->PreferredContainerSize());
    page->Add(groupBox);
    return true;
}

std::vector<std::string> PwcDeviceDrive_Common::Checked_Get(const Outputs& outputs)
{
    std::vector<std::string> names;
    for (const auto& [name, box] : outputs)
    {
        if (box->GetCheck())
            names.push_back(name);
    }
    return names;
}

void PwcDeviceDrive_Common::Checked_Set(const Outputs& outputs, const std::vector<std::string>& names)
{
    for (const auto& [name, box] : outputs)
        box->SetCheck(std::find(names.begin(), names.end(), name) != names.end(), true);
}
