/*
 * Puts the before-job settings onto the shared page: the base class owns the widgets and the save
 * path, while this class supplies the texts and the load and store of its own record. The base
 * calls Values_Load and Values_Store; CommonData_get gives a caller what the widgets hold at that
 * moment.
 */
#include "AutoClean_BeforePrint_Control.h"

#include "CCustomBoostLog.h"

AutoClean_BeforePrint_Control::AutoClean_BeforePrint_Control(QWidget* parent, Qt::WindowFlags flags)
    : AutoClean_Page_Base(parent, flags, false)
{
    KLOG_SCOPE();
    if (!Info_AutoClean_BeforePrint::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: Info_AutoClean_BeforePrint::DisplayData_get";
        return;
    }
    // Must run in this body, not in the base constructor: Build loads through the virtual
    // Values_Load, which reaches this class only once the base part is finished.
    Build({m_displayData.enable, m_displayData.jobInterval, m_displayData.spitText, m_displayData.cleanText});
}

bool AutoClean_BeforePrint_Control::CommonData_get(Info_AutoClean_BeforePrint::SCommonData& data)
{
    AutoClean_PageValues values;
    if (!Values_Get(values))
        return false;
    data = {values.enable, values.interval, values.autoCleanType, values.spit, values.clean_SubItemIndex};
    return true;
}

bool AutoClean_BeforePrint_Control::Values_Load(AutoClean_PageValues& values)
{
    Info_AutoClean_BeforePrint::SCommonData data;
    if (!Info_AutoClean_BeforePrint::CommonData_get(data))
        return false;
    values = {data.enable, data.jobInterval, data.autoCleanType, data.spit, data.clean_SubItemIndex};
    return true;
}

bool AutoClean_BeforePrint_Control::Values_Store(const AutoClean_PageValues& values)
{
    return Info_AutoClean_BeforePrint::CommonData_set(
        {values.enable, values.interval, values.autoCleanType, values.spit, values.clean_SubItemIndex});
}
