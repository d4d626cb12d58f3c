/*
 * Lays out the bars and tab grids of the unidirectional pages and stores or copies their
 * calibration values. Both copy actions run in the same order: the operator confirms, key_get
 * supplies the key, and only then are values copied. Sub-type 1 stands for left to right and 2 for
 * right to left. A declined question returns false without a failure message, while the other
 * errors of these actions go through CaliPageFrame::Failure.
 */
#include "CaliHorizonUnidir_Common.h"
#include "Info_Cali_Horizon_Unidir.h"

#include <algorithm>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CaliPageFrame.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "SCaliInfo_Horizon_Key.h"

namespace CaliHorizonUnidir_Common
{
GridLayoutUI* Group_create(std::initializer_list<DuiLib::CControlUI*> controls)
{
    return Group_create(std::vector<DuiLib::CControlUI*>(controls));
}

GridLayoutUI* Group_create(const std::vector<DuiLib::CControlUI*>& controls)
{
    auto* group = new GridLayoutUI(1);
    group->Spacing(4, 4);
    group->Margins(0, 0, 0, 0);
    for (DuiLib::CControlUI* control : controls)
        group->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    // The column count is set once the controls are in, which puts them all in one row: three
    // controls give three columns. An empty list still gets one column. The size is measured after
    // this because it depends on the columns.
    group->ColumnCount(std::max(1, group->DataCount()));
    DUI_Helper::set_fixed_size(group, group->PreferredContainerSize());
    return group;
}

GridLayoutUI* ActionBar_create(const std::vector<DuiLib::CControlUI*>& left, const std::vector<DuiLib::CControlUI*>& right)
{
    auto* bar = new GridLayoutUI(2);
    bar->Spacing(4, 4);
    bar->AddData(Group_create(left), GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, true, false);
    bar->AddData(Group_create(right), GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false);
    DUI_Helper::set_fixed_size(bar, bar->PreferredContainerSize());
    return bar;
}

bool Values_Store(const SCaliInfo_Horizon_Key& key, const std::map<int, SUnidir_CaliInfo>& values)
{
    KLOG_SCOPE();
    return Info_Cali_Horizon_Unidir::Results_Store([&](CSerialize_CaliInfo_Horizon& results) {
        for (const auto& [unitId, value] : values)
        {
            // The first refused unit ends the loop, and the lambda's result is how Results_Store
            // learns of it.
            if (!results.Unidir_CaliInfo_Set(key, unitId, value, false))
                return CaliPageFrame::Failure("unit " + std::to_string(unitId));
        }
        return true;
    });
}

GridLayoutUI* TabPage_Grid_create(DuiLib::CControlUI* bar, DuiLib::CControlUI* separator, DuiLib::CControlUI* page)
{
    auto* grid = new GridLayoutUI(1);
    grid->Spacing(4, 4);
    grid->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(grid);
    grid->AddData(bar, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    grid->AddData(separator, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    grid->AddData(page, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    return grid;
}

void Orphans_Delete(std::initializer_list<DuiLib::CControlUI*> controls)
{
    // A control that has a parent is left alone because the parent destroys it, and deleting it
    // here would free it twice. Null entries are allowed, so a page can pass controls it had not
    // created yet. Pointers the caller still holds to deleted controls are dangling afterwards.
    for (DuiLib::CControlUI* control : controls)
        if (control && !control->GetParent())
            delete control;
}

std::wstring DirectionText(bool leftToRight)
{
    return CC_LocalString().StringResource(leftToRight ? 377 : 236);
}

bool CopyToOtherSpeeds(const SCaliInfo_Horizon_Key& key, int subType)
{
    KLOG_SCOPE();
    // A key with speed mode 2 is copied to 3 and then to 1. Its own speed is skipped, since source
    // and target would be the same entry.
    for (const int32_t speed : {3, 2, 1})
    {
        if (speed == key.speedMode)
            continue;
        // Fire resolution and frequency division do not depend on the speed.
        SCaliInfo_Horizon_Key copy = key;
        copy.speedMode = speed;
        if (!GC_Helper::CaliInfo_Horizon().Copy_CaliInfo(key, subType, copy, subType))
            return CaliPageFrame::Failure("copy to speed mode " + std::to_string(speed));
    }
    return true;
}
bool SelectedUnits_Store(const std::vector<int32_t>& unitIds, const std::wstring& noneText)
{
    KLOG_SCOPE();
    // An empty selection returns before the config is touched, so the units stored earlier stay in
    // place.
    if (unitIds.empty())
    {
        CaliPageFrame::OperatorText_Post(noneText);
        return false;
    }
    if (!GC_Helper::CaliConfig_Horizon().SelectedUnitIdList_Set(unitIds))
        return CaliPageFrame::Failure("store the selected units");
    return true;
}

bool Pattern_Queue()
{
    KLOG_SCOPE();
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_Horizontal))
        return CaliPageFrame::Failure("queue pattern 12");
    return true;
}

bool CopyToOtherDirection_Ask(DuiLib::CPaintManagerUI* pm, KeyGet key_get, int subType, bool leftToRight)
{
    KLOG_SCOPE();
    const std::wstring question = CC_LocalString().StringConnect({82, 448}) + L"(" + DirectionText(leftToRight) + L")?";
    if (!CaliPageFrame::Confirm(pm, question))
        return false;
    SCaliInfo_Horizon_Key key;
    // The key is read after the answer, so the copy uses the key that is current at that moment
    // and a declined question reads nothing.
    if (!key_get(key))
        return CaliPageFrame::Failure("calibration key");
    // The target depends on leftToRight alone and is not compared with subType, so the two
    // arguments must agree: left to right goes with sub-type 1 and copies to 2.
    const int other = leftToRight ? 2 : 1;
    if (!GC_Helper::CaliInfo_Horizon().Copy_CaliInfo(key, subType, other))
        return CaliPageFrame::Failure("copy sub-type " + std::to_string(subType) + " to " + std::to_string(other));
    return true;
}

bool CopyToOtherSpeeds_Ask(DuiLib::CPaintManagerUI* pm, KeyGet key_get, int subType)
{
    KLOG_SCOPE();
    // A declined question and a failed copy both return false; the caller cannot tell them apart
    // from the result.
    if (!CaliPageFrame::Confirm(pm, CC_LocalString().StringConnect({20, 448, 303, 411}) + L"?"))
        return false;
    SCaliInfo_Horizon_Key key;
    if (!key_get(key))
        return CaliPageFrame::Failure("calibration key");
    if (!CopyToOtherSpeeds(key, subType))
        return CaliPageFrame::Failure("copy to the other speeds");
    return true;
}
} // namespace CaliHorizonUnidir_Common
