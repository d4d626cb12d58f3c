/*
 * Fills the page's title by joining two text resources; no values are loaded.
 */
#include "Info_ManualPurgeInk.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"

bool Info_ManualPurgeInk::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.title = CC_LocalString().StringConnect({358, 208});
        return true;
    });
}
