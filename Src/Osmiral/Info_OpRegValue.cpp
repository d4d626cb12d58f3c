#include "Info_OpRegValue.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"

bool Info_OpRegValue::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringResource(362) + L"/" + texts.StringResource(395) + L" " + texts.StringResource(367);
        data.labelText1 = texts.StringResource(11);
        data.labelText2 = texts.StringResource(485);
        data.buttonText1 = texts.StringResource(362);
        data.buttonText2 = texts.StringResource(395);
        return true;
    });
}
