#include "ReadyParam_Control.h"

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"
#include "ReadyParam_SpitClose_Control.h"
#include "ReadyParam_SpitOpen_Control.h"
#include "ReadyParam_SpitOpen_Pos_Control.h"

ReadyParam_Control::ReadyParam_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

ReadyParam_Control::~ReadyParam_Control()
{
    Notifier_Remove();
}

bool ReadyParam_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the ready parameters page";
        return false;
    }
    Notifier_Add();
    return true;
}

bool ReadyParam_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_ReadyParam::DisplayData_get(m_displayData))
        KLOG(Error) << "failure: the ready parameters texts";
    m_title = DUI_Helper::configTitle_create(m_pm, m_displayData.title);
    if (!m_title)
    {
        KLOG(Error) << "failure: the title";
        return false;
    }
    const auto changed = [this](ISignal_RunAction::EActionType action) { return SubControl_RunAction(action); };
    m_spitOpen = new ReadyParam_SpitOpen_Control(m_pm);
    m_spitOpen->connect_RunAction(changed);
    m_spitClose = new ReadyParam_SpitClose_Control(m_pm);
    m_spitClose->connect_RunAction(changed);
    m_spitOpenPos = new ReadyParam_SpitOpen_Pos_Control(m_pm);
    m_spitOpenPos->connect_RunAction(changed);
    Update_ConfigFile_2_UI();
    return true;
}

bool ReadyParam_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    m_grid = new GridLayoutUI(2);
    m_grid->SetChildPadding(8);
    m_grid->SetInset({8, 8, 8, 8});
    DUI_Helper::SetBkImage_Common_Setting_Control(m_grid);
    m_grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false, 2, 1);
    // The idle spitting switch is not offered here (the toolbar and the panel key set it): its cell,
    // right after the title, has no control and so takes none.
    m_grid->AddData(m_spitClose, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Top, true, false);
    m_grid->AddData(m_spitOpen, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 1, 2);
    m_grid->AddData(m_spitOpenPos, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Top, true, false);
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    return true;
}

void ReadyParam_Control::Notify(DuiLib::TNotifyUI&)
{
}

bool ReadyParam_Control::Notifier_Control_list(std::vector<ICustomNotifier*>& list)
{
    list.clear();
    if (m_spitOpen)
        list.push_back(m_spitOpen);
    if (m_spitClose)
        list.push_back(m_spitClose);
    return true;
}

bool ReadyParam_Control::SubControl_RunAction(ISignal_RunAction::EActionType action)
{
    if (action == ISignal_RunAction::EActionType_DataChanged)
        On_UIData_Changed();
    return true;
}

bool ReadyParam_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure: the ready parameters were not stored";
        return false;
    }
    // What the reads adjusted (an interval raised to 1) is shown at once.
    Update_ConfigFile_2_UI();
    return true;
}

bool ReadyParam_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_ReadyParam::SCommonData data;
    if (!CommonData_get(data) || !Info_ReadyParam::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool ReadyParam_Control::CommonData_get(Info_ReadyParam::SCommonData& data)
{
    KLOG_SCOPE();
    if (!DataParam_Get(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool ReadyParam_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_ReadyParam::SCommonData data;
    if (!Info_ReadyParam::CommonData_get(data) || !m_spitOpen)
    {
        KLOG(Error) << "failure: the stored ready parameters";
        return false;
    }
    m_spitClose->DataParam_Set(data.pwcParam_Ready_SpitClose());
    m_spitOpen->DataParam_Set(data.pwcParam_Ready_SpitOpen(), data.pwcParam_Ready_AbsorbInk());
    m_spitOpenPos->PWCParam_Ready_Tray_set(data.pwcParam_Ready_SpitOpen().pwcParam_Tray_Pos());
    m_spitOpenPos->PWCParam_Ready_Z_set(data.pwcParam_Ready_SpitOpen().pwcParam_Z_Pos());
    return true;
}

bool ReadyParam_Control::DataParam_Get(CPWCParam_Ready& record)
{
    KLOG_SCOPE();
    if (!m_spitOpen)
    {
        KLOG(Error) << "failure: the page has no sub-pages";
        return false;
    }
    // The idle spitting switch (not offered here) passes through as stored.
    record = GC_Helper::BasicConfig().pwcParam_Ready();
    PWCParam_Ready_SpitClose spitClose;
    if (!m_spitClose->DataParam_Get(spitClose))
    {
        KLOG(Error) << "failure: the spit-off positions";
        return false;
    }
    record.m_spitClose = spitClose;
    PWCParam_Ready_SpitOpen spitOpen;
    PWCParam_Ready_AbsorbInk absorbInk;
    if (!m_spitOpen->DataParam_Get(spitOpen, absorbInk))
    {
        KLOG(Error) << "failure: the spit-on record";
        return false;
    }
    const ReadyParamPos_Common::SWidgets& positions = m_spitOpenPos->Widgets_Get();
    PWCParam_Tray_Pos tray;
    if (positions.trayPos)
        positions.trayPos->TrayPos_get(tray);
    spitOpen.m_tray = tray;
    PWCParam_Z_Pos z;
    if (positions.zPos)
        positions.zPos->ZPos_get(z);
    spitOpen.m_z = z;
    record.m_spitOpen = spitOpen;
    record.m_absorbInk = absorbInk;
    return true;
}
