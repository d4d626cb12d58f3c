#include "Info_ReadyParam.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CHeadProtect_Ve1.h"
#include "GC_Helper.h"
#include "PWC_Helper.h"

bool Info_ReadyParam::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        static_cast<CPWCParam_Ready&>(data) = GC_Helper::BasicConfig().pwcParam_Ready();
        return true;
    });
}

bool Info_ReadyParam::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!GC_Helper::BasicConfig().pwcParam_Ready_Set(data, true))
            return Failure("ready-state record");
        // The thread logs a full queue itself; the record is stored either way.
        (void)PWC_Helper::HeadProtect_Get().ReadyParam_Update();
        return true;
    });
}

bool Info_ReadyParam::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({413, 399});
        data.spitText = texts.StringResource(413);
        return true;
    });
}
