#include "Rip_zolv_Start_Control.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "Stelvar_zolv.h"
#include "UIControls.h"

Rip_zolv_Start_Control::Rip_zolv_Start_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    Initialize();
}

Rip_zolv_Start_Control::~Rip_zolv_Start_Control()
{
    Notifier_Remove();
}

bool Rip_zolv_Start_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = nullptr;
    m_button_serviceStart = m_button_serviceQuit = m_button_version = m_button_test = nullptr;
    m_grid_buttons = m_grid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the start page's controls";
        return false;
    }
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    Initialize_Layout();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
    return true;
}

bool Rip_zolv_Start_Control::Initialize_Control()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_button_serviceStart = ButtonUI_Custom::create_instance(pm, texts.StringConnect({394, 422}));
    m_button_serviceQuit = ButtonUI_Custom::create_instance(pm, texts.StringConnect({394, 149}));
    m_button_version = ButtonUI_Custom::create_instance(pm, texts.StringResource(487));
    if (GC_Helper::Is_Emulate_CertainPC())
        m_button_test = ButtonUI_Custom::create_instance(pm, L"Test");
    return true;
}

bool Rip_zolv_Start_Control::Initialize_Layout()
{
    m_grid_buttons = new GridLayoutUI(2);
    m_grid_buttons->Spacing(4, 4);
    m_grid_buttons->Margins(0, 0, 0, 0);
    for (DuiLib::CControlUI* button : {static_cast<DuiLib::CControlUI*>(m_button_serviceStart), static_cast<DuiLib::CControlUI*>(m_button_serviceQuit),
                                       static_cast<DuiLib::CControlUI*>(m_button_version), static_cast<DuiLib::CControlUI*>(m_button_test)})
        m_grid_buttons->AddData(button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center);
    DUI_Helper::set_fixed_size(m_grid_buttons, m_grid_buttons->PreferredContainerSize());
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    m_grid->AddData(GridData(m_title, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false, 1, 1));
    m_grid->AddData(m_grid_buttons, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top);
    return true;
}

void Rip_zolv_Start_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_CLICK)
        m_button_serviceStart_clicked(msg.pSender);
}

bool Rip_zolv_Start_Control::m_button_serviceStart_clicked(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender)
        return true;
    if (sender == m_button_serviceStart)
    {
        if (!Stelvar_zolv::cmd_service_start())
            KLOG(Error) << "failure: the RIP service was not started";
    }
    else if (sender == m_button_serviceQuit)
    {
        Serialize_cmd_result result;
        Stelvar_zolv::cmd_service_quit(result);
    }
    else if (sender == m_button_version)
    {
        std::wstring version;
        if (Stelvar_zolv::cmd_query_version(version) && !MessageBoxUI::MsgBox(paintManager_get()->GetPaintWindow(), version, L"Tips"))
            KLOG(Error) << "failure: the version box was not shown";
    }
    else if (sender == m_button_test && m_button_test)
    {
        SFileProperties properties;
        Stelvar_zolv::cmd_query_fileProperties(TestImage_Path, properties);
    }
    return true;
}
