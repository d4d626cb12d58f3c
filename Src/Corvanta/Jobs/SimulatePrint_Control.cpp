/*
 * Builds a small settings page with one step edit and two buttons, and ties them to the stored
 * step and to a simulated print. Initialize creates the controls, fills the edit from the stored
 * data and registers for messages last; Notify then routes a lost focus to storing and clicks to
 * start or stop. The run lives in m_simulatePrint, which start fills and which stop and the
 * destructor release.
 */
#include "SimulatePrint_Control.h"

#include "ButtonUI_Custom.h"
#include "CCustomBoostLog.h"
#include "CSimulatePrint.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "InitMotorPage_Kit.h"
#include "Info_SimulatePrint.h"
#include "MotionPage_Kit.h"

// Defined here so that the header can hold it by pointer with a forward declaration. The
// destructor has to stay in this file too, since unique_ptr needs the complete type to delete it.
struct SimulatePrint_Control::SDisplay : Info_SimulatePrint::SDisplayData
{
};

SimulatePrint_Control::SimulatePrint_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_display(std::make_unique<SDisplay>())
{
}

SimulatePrint_Control::~SimulatePrint_Control()
{
    m_button_Stop_clicked();
    Notifier_Remove();
    // m_grid is set once the controls have been handed to the grid. Without it they have no parent
    // to delete them, so they are discarded here.
    if (!m_grid)
        MotionPage_Kit::discard_unparented(m_title, m_step_Label, m_step, m_button_Start, m_button_Stop);
}

bool SimulatePrint_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Info_SimulatePrint::DisplayData_get(*m_display))
    {
        KLOG(Error) << "failure: the page's texts";
        return false;
    }
    m_title = DUI_Helper::configTitle_create(m_pm, m_display->title);
    m_step_Label = InitMotorPage_Kit::label_create(m_pm, m_display->step);
    m_step = EditUI_Custom::create_instance(m_pm);
    m_step_Value = EditShownValue(m_step, EditShownValue::Form_Plain(0));
    m_button_Start = ButtonUI_Custom::create_instance(m_pm, m_display->start);
    m_button_Stop = ButtonUI_Custom::create_instance(m_pm, m_display->stop);
    // Tested together after all were requested; whichever do exist are left to the destructor, as
    // m_grid is still null.
    if (!m_title || !m_step_Label || !m_step || !m_button_Start || !m_button_Stop)
    {
        KLOG(Error) << "failure: the page's controls";
        return false;
    }
    Update_ConfigFile_2_UI();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    auto* grid = new GridLayoutUI(2);
    grid->Spacing(4, 4);
    grid->Margins(8, 8, 8, 8);
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    grid->AddData(m_step_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, true);
    grid->AddData(m_step, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, true);
    grid->AddData(m_button_Start);
    grid->AddData(m_button_Stop);
    m_grid = grid;
    Add(grid);
    // Measured after the last cell is added, because the page takes its fixed size from the grid's
    // content.
    const SIZE size = grid->PreferredContainerSize();
    SetFixedWidth(size.cx);
    SetFixedHeight(size.cy);
    Notifier_Add();
    return true;
}

bool SimulatePrint_Control::Update_ConfigFile_2_UI()
{
    Info_SimulatePrint::SCommonData data;
    Info_SimulatePrint::CommonData_get(data);
    return m_step_Value.show_int32(data.step);
}

void SimulatePrint_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    // An edit still showing the stored step stands for it: nothing to store.
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS && msg.pSender == m_step && m_step_Value.changed())
        On_UIData_Changed();
    else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_button_Start)
        m_button_Start_clicked();
    else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_button_Stop)
        m_button_Stop_clicked();
}

// The run is passed by reference and may be held even after a refused start, so a failure here
// does not mean there is nothing to stop.
bool SimulatePrint_Control::m_button_Start_clicked()
{
    KLOG_SCOPE();
    if (!Info_SimulatePrint::SimulatePrint_Start(m_simulatePrint))
    {
        KLOG(Error) << "failure: the simulated print did not start";
        return false;
    }
    return true;
}

// Also called by the destructor, so it has to work when no start ever happened.
bool SimulatePrint_Control::m_button_Stop_clicked()
{
    KLOG_SCOPE();
    if (!m_simulatePrint)
        return true;
    if (!Info_SimulatePrint::SimulatePrint_Release(m_simulatePrint))
    {
        KLOG(Error) << "failure: the simulated print was not released";
        return false;
    }
    return true;
}

bool SimulatePrint_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // From the stored values: the X limit, not shown here, keeps its value.
    Info_SimulatePrint::SCommonData data;
    Info_SimulatePrint::CommonData_get(data);
    data.step = m_step_Value.int32_get(0);
    if (!Info_SimulatePrint::CommonData_set(data))
    {
        KLOG(Error) << "failure: the step was not stored";
        return false;
    }
    return true;
}

// After a successful store the step is read back, so the edit shows what was stored, not what was
// typed. If storing fails, the typed text stays.
bool SimulatePrint_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return Update_ConfigFile_2_UI();
}
