#include "Info_Cali_NozzleAbandon.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"

bool Info_Cali_NozzleAbandon::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({texts.StringResource(293), texts.StringResource(0)});
        return true;
    });
}
