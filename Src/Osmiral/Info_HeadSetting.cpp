#include "Info_HeadSetting.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"

bool Info_HeadSetting::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.title = CC_LocalString().StringConnect({186, 399});
        return true;
    });
}
