/*
 * Shows a labelled choice of cleaning lists and tells its owner when the user picks one. The
 * constructor builds the controls; the owner then sets the choice with Index_Show and reads it
 * back with Index_Get, and nothing is stored here.
 */
#include "AutoClean_Clean_Control.h"

#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"

AutoClean_Clean_Control::AutoClean_Clean_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

AutoClean_Clean_Control::~AutoClean_Clean_Control()
{
    Notifier_Remove();
}

bool AutoClean_Clean_Control::Initialize()
{
    KLOG_SCOPE();
    // A failed read is only logged: the controls are still built, with what m_displayData holds.
    if (!Info_AutoClean_Clean::DisplayData_get(m_displayData))
        KLOG(Error) << "failure: the cleaning lists";
    m_label = DUI_Helper::label_create(m_pm, m_displayData.cleanListText, true);
    m_combo = ComboUI_Custom::create_instance_int(m_pm, m_displayData.cleanLists);
    if (!m_label || !m_combo)
    {
        KLOG(Error) << "failure: the list choice's controls";
        return false;
    }
    // The label needs its size before the grid is measured below.
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_label);
    auto* grid = new GridLayoutUI(2);
    grid->SetChildPadding(8);
    grid->AddData(m_label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    grid->AddData(m_combo, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: the list choice's registration";
        return false;
    }
    return true;
}

void AutoClean_Clean_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // Without the null test, a message with no sender would match while m_combo is null.
    if (msg.pSender && msg.pSender == m_combo && msg.sType == DUI_MSGTYPE_ITEMSELECT)
        invoke_RunAction(EActionType_DataChanged);
}

bool AutoClean_Clean_Control::Index_Show(int index)
{
    if (!m_combo)
        return false;
    if (DUI_Helper::int32_2_comboBox(index, m_combo))
        return true;
    // No item carries it (none chosen, or a list since removed): nothing is shown as chosen. The
    // layer has no empty selection of its own; the same items again select none, without an event.
    if (m_combo->GetCurSel() >= 0)
        ComboUI_Custom::reload_int(m_combo, m_displayData.cleanLists);
    return false;
}

int AutoClean_Clean_Control::Index_Get(int fallback) const
{
    // The fallback lets a caller keep an index that has no item: after Index_Show(7) found none,
    // Index_Get(7) still gives 7.
    if (!m_combo || m_combo->GetCurSel() < 0)
        return fallback;
    return DUI_Helper::comboBox_2_int32(m_combo, fallback);
}
