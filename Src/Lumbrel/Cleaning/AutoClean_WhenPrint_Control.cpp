/*
 * Puts the while-printing settings onto the shared page, counting the interval in passes. It
 * differs from a page without read-back in that a successful save is followed by a fresh load, so
 * the widgets show what the settings hold. Values_Load and Values_Store translate between the
 * shared values and this page's record.
 */
#include "AutoClean_WhenPrint_Control.h"

#include "CCustomBoostLog.h"

AutoClean_WhenPrint_Control::AutoClean_WhenPrint_Control(QWidget* parent, Qt::WindowFlags flags)
    : AutoClean_Page_Base(parent, flags, true)
{
    KLOG_SCOPE();
    if (!Info_AutoClean_WhenPrint::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: Info_AutoClean_WhenPrint::DisplayData_get";
        return;
    }
    Build({m_displayData.enable, m_displayData.passInterval, m_displayData.spitText, m_displayData.cleanText});
}

bool AutoClean_WhenPrint_Control::CommonData_get(Info_AutoClean_WhenPrint::SCommonData& data)
{
    AutoClean_PageValues values;
    // On failure data stays as the caller passed it, because it is filled only after the widgets
    // were read in full.
    if (!Values_Get(values))
        return false;
    data = {values.enable, values.interval, values.autoCleanType, values.spit, values.clean_SubItemIndex};
    return true;
}

bool AutoClean_WhenPrint_Control::Values_Load(AutoClean_PageValues& values)
{
    Info_AutoClean_WhenPrint::SCommonData data;
    if (!Info_AutoClean_WhenPrint::CommonData_get(data))
        return false;
    // Filled by position, so the order must match the fields of AutoClean_PageValues; passInterval
    // lands in interval.
    values = {data.enable, data.passInterval, data.autoCleanType, data.spit, data.clean_SubItemIndex};
    return true;
}

bool AutoClean_WhenPrint_Control::Values_Store(const AutoClean_PageValues& values)
{
    return Info_AutoClean_WhenPrint::CommonData_set(
        {values.enable, values.interval, values.autoCleanType, values.spit, values.clean_SubItemIndex});
}
