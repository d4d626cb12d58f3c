#include "Info_AutoClean_Clean.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_PWCConfigTool.h"
#include "GC_Helper.h"
#include "PWCParam_Base.h"

bool Info_AutoClean_Clean::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.cleanListText = CC_LocalString().StringResource(274);
        data.cleanLists.clear();
        const CSerialize_PWCConfigTool& programmes = GC_Helper::PWCConfigTool();
        const int count = programmes.CleanParam_Count(EPwcCleanType::Auto);
        for (int i = 0; i < count; ++i)
        {
            std::wstring name;
            programmes.NameKey_Get(EPwcCleanType::Auto, i, name);
            data.cleanLists.emplace_back(i, name);
        }
        return true;
    });
}
