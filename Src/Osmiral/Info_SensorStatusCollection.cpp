#include "Info_SensorStatusCollection.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"

bool Info_SensorStatusCollection::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({392, 424});
        return true;
    });
}
