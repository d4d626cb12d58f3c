#include "Info_Cali_Setting_GroupSpace.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ActualHeadLayout.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

bool Info_Cali_Setting_GroupSpace::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({186, 196, 183, 410});
        data.groupSpaceList.clear();
        const std::wstring group = texts.StringResource(183);
        const int groups = GC_Helper::ActualHeadLayout().GroupCount();
        for (int g = 1; g < groups; ++g)
            data.groupSpaceList.emplace_back(g, GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
                                                    group + L"_1 - " + group + L"_" + Number_2_WString(g + 1, 0)));
        return true;
    });
}
