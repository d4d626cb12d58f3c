#include "Info_PrintWayConfig.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"

bool Info_PrintWayConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.printWayLabel = texts.StringConnect({339, 274});
        data.secondLabel = texts.StringResource(234);
        data.xMirrorLabel = texts.StringConnect({std::wstring(L"X"), texts.StringResource(272)});
        data.yMirrorLabel = texts.StringConnect({std::wstring(L"Y"), texts.StringResource(272)});
        data.fifthLabel = texts.StringConnect({texts.StringResource(415), texts.StringResource(274)});
        return true;
    });
}
