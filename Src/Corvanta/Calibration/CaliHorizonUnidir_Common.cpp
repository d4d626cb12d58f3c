#include "CaliHorizonUnidir_Common.h"

#include <algorithm>

#include "CC_LocalString.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CaliPageFrame.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "SCaliInfo_Horizon_Key.h"

namespace CaliHorizonUnidir_Common
{
GridLayoutUI* Group_create(std::initializer_list<DuiLib::CControlUI*> controls)
{
    auto* group = new GridLayoutUI(1);
    group->Spacing(4, 4);
    group->Margins(0, 0, 0, 0);
    for (DuiLib::CControlUI* control : controls)
        group->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    group->ColumnCount(std::max(1, group->DataCount()));
    DUI_Helper::set_fixed_size(group, group->PreferredContainerSize());
    return group;
}

std::wstring DirectionText(bool leftToRight)
{
    return CC_LocalString().StringResource(leftToRight ? 377 : 236);
}

bool CopyToOtherSpeeds(const SCaliInfo_Horizon_Key& key, int subType)
{
    KLOG_SCOPE();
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
} // namespace CaliHorizonUnidir_Common
