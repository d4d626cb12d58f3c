/*
 * Lets the operator tick ink units and run the load-ink procedure for them. Initialize makes one
 * check box for each usable unit and the three buttons, then registers for clicks. Start gathers
 * the ticked names and creates the procedure through PWC_Helper, and Stop releases it. The Start
 * and Stop buttons swap their enabled state only after the call succeeded, so they follow the
 * procedure and not the click.
 */
#include "ManualPurgeInk_Control.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_PurgeInk.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_ManualPurgeInk.h"
#include "PWC_Helper.h"
#include "StringUtils.h"

ManualPurgeInk_Control::ManualPurgeInk_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

ManualPurgeInk_Control::~ManualPurgeInk_Control()
{
    // Messages are cut off first, so no click can start the procedure again while the page goes
    // down. The release is then asked for whether or not Start was pressed, and a failure is only
    // logged.
    Notifier_Remove();
    AbsorbInk_Stop();
}

bool ManualPurgeInk_Control::Initialize()
{
    KLOG_SCOPE();
    Info_ManualPurgeInk::SDisplayData texts;
    // Missing texts do not stop the page: it is built with whatever title texts holds by default.
    if (!Info_ManualPurgeInk::DisplayData_get(texts))
        KLOG(Error) << "failure: the manual purge texts";
    m_title = DUI_Helper::configTitle_create(m_pm, texts.title);
    // Only a unit with a drive output can purge.
    for (const SPurgeInfo& info : GC_Helper::PurgeInk().PurgeInfo_list())
    {
        if (info.name.empty() || info.driveOutputName.empty())
            continue;
        SUnitItem unit;
        // Only the caption is converted from GBK. The name keeps its stored bytes, because
        // AbsorbInk_Start hands it on as the unit's key.
        unit.box = CheckBoxUI_Custom::create_instance(m_pm, StringUtils::string_2_wstring(info.name, CCharSetName::GBK));
        unit.name = info.name;
        unit.driveName = info.driveOutputName;
        m_units.push_back(unit);
    }
    const CSerialize_LocalString& local = CC_LocalString();
    m_selectAll = ButtonUI_Custom::create_instance(m_pm, local.StringConnect({391, 16}));
    m_start = ButtonUI_Custom::create_instance(m_pm, local.StringResource(422));
    m_stop = ButtonUI_Custom::create_instance(m_pm, local.StringResource(431));
    m_stop->SetEnabled(false);

    // Four columns, with the title and the button row spanning all of them. Six units take a row
    // of four and a row of two, and the buttons go below.
    auto* grid = new GridLayoutUI(4);
    grid->Spacing(8, 8);
    grid->Margins(0, 0, 0, 0);
    grid->SetInset({8, 8, 8, 8});
    DUI_Helper::SetBkImage_Common_Setting_Control(grid);
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false, 4, 1);
    for (const SUnitItem& unit : m_units)
        grid->AddData(unit.box, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false);
    auto* buttons = new GridLayoutUI(3);
    buttons->Spacing(4, 4);
    buttons->Margins(0, 0, 0, 0);
    buttons->AddData(m_selectAll);
    buttons->AddData(m_start);
    buttons->AddData(m_stop);
    // The button grid gets its size before it becomes a cell, and the outer grid is measured only
    // after its last cell is in.
    DUI_Helper::set_fixed_size(buttons, buttons->PreferredContainerSize());
    grid->AddData(buttons, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false, 4, 1);
    const SIZE size = grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(grid, size);
    DUI_Helper::set_fixed_size(this, size);
    Add(grid);
    Notifier_Add();
    return true;
}

void ManualPurgeInk_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender)
        return;
    if (msg.pSender == m_selectAll)
    {
        // The flag alone decides: the first press ticks all, the next clears all.
        m_selectAllFlag = !m_selectAllFlag;
        // Boxes ticked by hand do not count: if all are ticked before the first press, that press
        // changes nothing visible and the second clears them.
        for (const SUnitItem& unit : m_units)
            unit.box->SetCheck(m_selectAllFlag, false);
    }
    else if (msg.pSender == m_start)
    {
        // A refused start leaves Start enabled, so the operator can try again.
        if (AbsorbInk_Start())
        {
            m_start->SetEnabled(false);
            m_stop->SetEnabled(true);
        }
    }
    else if (msg.pSender == m_stop)
    {
        // After a failed release Stop stays enabled and Start disabled, since the procedure may
        // still be running.
        if (AbsorbInk_Stop())
        {
            m_start->SetEnabled(true);
            m_stop->SetEnabled(false);
        }
    }
}

bool ManualPurgeInk_Control::AbsorbInk_Start()
{
    KLOG_SCOPE();
    LoadInk::SInParam param;
    param.switchStatus = true;
    for (const SUnitItem& unit : m_units)
    {
        // With no box ticked the list stays empty and is still passed on; accepting or refusing it
        // is up to loadInk_create.
        if (unit.box->GetCheck())
            param.purgeInk.m_purgeUnitNames.push_back(unit.name);
    }
    if (!PWC_Helper::loadInk_create(param))
    {
        KLOG(Error) << "failure: the load-ink procedure was not started";
        return false;
    }
    return true;
}

bool ManualPurgeInk_Control::AbsorbInk_Stop()
{
    KLOG_SCOPE();
    if (!PWC_Helper::loadInk_release())
    {
        KLOG(Error) << "failure: the load-ink procedure did not end";
        return false;
    }
    return true;
}
