#include "Info_DriveCollection.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"

bool Info_DriveCollection::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({111, 121});
        return true;
    });
}
