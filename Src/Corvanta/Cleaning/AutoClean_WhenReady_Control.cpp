#include "AutoClean_WhenReady_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CHeadProtect_Ve1.h"
#include "EGeneralUnit.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "PWC_Helper.h"

AutoClean_WhenReady_Control::AutoClean_WhenReady_Control(DuiLib::CPaintManagerUI* pm)
    : AutoClean_SubPage_Common(pm, EIntervalForm::Hours, true)
{
}

bool AutoClean_WhenReady_Control::Texts_get(STexts& texts)
{
    const CSerialize_LocalString& strings = CC_LocalString();
    texts.title = strings.StringResource(65);
    texts.enable = strings.StringConnect({27, 60});
    texts.interval = strings.StringResource(226);
    GeneralUnitHelper::AddCertainUnitAbbreviation(EGeneralUnit::Hour, texts.interval);
    texts.spit = strings.StringResource(413);
    texts.clean = strings.StringResource(60);
    return true;
}

bool AutoClean_WhenReady_Control::Record_get(SRecord& record)
{
    const PWCParam_Clean_WhenReady& stored = GC_Helper::PWCAutoClean().pwcParam_Clean_WhenReady();
    record = {stored.enable(), stored.interval_s(), stored.autoCleanType(), stored.pwcParam_Spit(),
              stored.clean_SubItemIndex()};
    return true;
}

bool AutoClean_WhenReady_Control::Record_set(const SRecord& record)
{
    KLOG_SCOPE();
    CSerialize_PWCAutoClean& autoClean = GC_Helper::PWCAutoClean();
    PWCParam_Clean_WhenReady stored = autoClean.pwcParam_Clean_WhenReady();
    stored.m_enable = record.enable;
    stored.m_interval_s = record.interval;
    stored.m_autoCleanType = record.autoCleanType;
    stored.m_spit = record.spit;
    stored.m_clean_SubItemIndex = record.clean_SubItemIndex;
    if (!autoClean.pwcParam_Clean_WhenReady_Set(stored, true))
    {
        KLOG(Error) << "failure: the when-ready cleaning record";
        return false;
    }
    return true;
}

bool AutoClean_WhenReady_Control::Record_stored()
{
    KLOG_SCOPE();
    if (!PWC_Helper::HeadProtect_Get().ReadyParam_Update())
    {
        KLOG(Error) << "failure: the head protection was not told";
        return false;
    }
    return true;
}
