#include "Info_PrintColorGroup.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"

bool Info_PrintColorGroup::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({339, 67, 183});
        data.colorGroupLabel = texts.StringConnect({67, 183});
        data.colorGroupList.clear();
        for (const CColorGroupInfo& group : GC_Helper::ColorGroup().ItemInfo_list())
        {
            if (group.Key == CColorGroupInfo::Key_Pattern_Layout() || group.Key == CColorGroupInfo::Key_InkStripe_Layout())
                continue;
            data.colorGroupList.push_back(group.Key);
        }
        data.usedNozzleLabel = texts.StringConnect({482, 293, 86});
        data.usedNozzleFractions = GC_Helper::DPOption().Fraction_UsedNozzle_list();
        data.usedNozzleList.clear();
        for (size_t i = 0; i < data.usedNozzleFractions.size(); ++i)
            data.usedNozzleList.emplace_back(static_cast<int32_t>(i), data.usedNozzleFractions[i].name());
        data.xMirrorLabel = texts.StringConnect({std::wstring(L"X"), texts.StringResource(272)});
        data.yMirrorLabel = texts.StringConnect({std::wstring(L"Y"), texts.StringResource(272)});
        data.lastText = texts.StringResource(20);
        return true;
    });
}
