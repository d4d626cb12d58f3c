#include "Info_AutoClean_BeforePrint.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "GC_Helper.h"

bool Info_AutoClean_BeforePrint::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const PWCParam_Clean_BeforePrint& stored = GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint();
        data.enable = stored.enable();
        data.jobInterval = stored.jobInterval();
        data.autoCleanType = stored.autoCleanType();
        data.spit = stored.pwcParam_Spit();
        data.clean_SubItemIndex = stored.clean_SubItemIndex();
        return true;
    });
}

bool Info_AutoClean_BeforePrint::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_PWCAutoClean& autoClean = GC_Helper::PWCAutoClean();
        PWCParam_Clean_BeforePrint record = autoClean.pwcParam_Clean_BeforePrint();
        record.m_enable = data.enable;
        record.m_jobInterval = data.jobInterval;
        record.m_autoCleanType = data.autoCleanType;
        record.m_spit = data.spit;
        record.m_clean_SubItemIndex = data.clean_SubItemIndex;
        if (!autoClean.pwcParam_Clean_BeforePrint_Set(record, true))
            return Failure("before-print cleaning record");
        return true;
    });
}

bool Info_AutoClean_BeforePrint::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringResource(62);
        data.enable = texts.StringConnect({27, 60});
        data.jobInterval = texts.StringConnect({229, 226});
        data.spitText = texts.StringResource(413);
        data.cleanText = texts.StringResource(60);
        return true;
    });
}
