#include "Info_Cali_Setting_HeadSpace.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ActualHeadLayout.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

bool Info_Cali_Setting_HeadSpace::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({195, 186, 410});
        data.headSpaceList.clear();
        const std::wstring group = texts.StringResource(183);
        const CSerialize_ActualHeadLayout& layout = GC_Helper::ActualHeadLayout();
        const int groups = layout.GroupCount();
        for (int g = 0; g < groups; ++g)
            if (layout.HeadCount(g) > 1)
                data.headSpaceList.emplace_back(
                    g, GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(group + L"_" + Number_2_WString(g + 1, 0)));
        return true;
    });
}
