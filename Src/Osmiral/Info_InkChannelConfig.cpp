#include "Info_InkChannelConfig.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"

bool Info_InkChannelConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringResource(209);
        data.buttonText = texts.StringResource(395);
        return true;
    });
}
