#include "Info_Cali_NozzleAbandon_Print.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"

bool Info_Cali_NozzleAbandon_Print::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({texts.StringResource(293), texts.StringResource(0)});
        data.buttonText = texts.StringResource(339);
        return true;
    });
}
