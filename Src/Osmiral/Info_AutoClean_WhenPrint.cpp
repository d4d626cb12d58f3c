#include "Info_AutoClean_WhenPrint.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "GC_Helper.h"

bool Info_AutoClean_WhenPrint::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const PWCParam_Clean_WhenPrint& stored = GC_Helper::PWCAutoClean().pwcParam_Clean_WhenPrint();
        data.enable = stored.enable();
        data.passInterval = stored.passInterval();
        data.autoCleanType = stored.autoCleanType();
        data.spit = stored.pwcParam_Spit();
        data.clean_SubItemIndex = stored.clean_SubItemIndex();
        return true;
    });
}

bool Info_AutoClean_WhenPrint::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_PWCAutoClean& autoClean = GC_Helper::PWCAutoClean();
        PWCParam_Clean_WhenPrint record = autoClean.pwcParam_Clean_WhenPrint();
        record.m_enable = data.enable;
        record.m_passInterval = data.passInterval;
        record.m_autoCleanType = data.autoCleanType;
        record.m_spit = data.spit;
        record.m_clean_SubItemIndex = data.clean_SubItemIndex;
        if (!autoClean.pwcParam_Clean_WhenPrint_Set(record, true))
            return Failure("while-printing cleaning record");
        return true;
    });
}

bool Info_AutoClean_WhenPrint::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringResource(64);
        data.enable = texts.StringConnect({27, 60});
        data.passInterval = texts.StringResource(313);
        data.spitText = texts.StringResource(413);
        data.cleanText = texts.StringResource(60);
        return true;
    });
}
