#include "Info_AutoClean.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"

bool Info_AutoClean::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.title = CC_LocalString().StringConnect({28, 60});
        return true;
    });
}
