/*
 * Fills the dialog's title by joining two text resources; no values are loaded.
 */
#include "Info_JobProperty.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"

bool Info_JobProperty::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.title = CC_LocalString().StringConnect({229, 354});
        return true;
    });
}
