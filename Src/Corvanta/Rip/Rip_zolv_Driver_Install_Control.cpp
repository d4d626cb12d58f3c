#include "Rip_zolv_Driver_Install_Control.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GroupBoxUI_Custom.h"
#include "PageOutcome.h"
#include "Stelvar_zolv.h"
#include "UIControls.h"

Rip_zolv_Driver_Install_Control::Rip_zolv_Driver_Install_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    Initialize();
}

Rip_zolv_Driver_Install_Control::~Rip_zolv_Driver_Install_Control()
{
    Notifier_Remove();
}

bool Rip_zolv_Driver_Install_Control::Initialize()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_title = nullptr;
    m_driverPath_label = RipPage_Kit::label_create(pm, texts.StringConnect({122, 315}));
    m_driverPath = EditUI_Custom::create_instance(pm);
    m_driverPath_Select = ButtonUI_Custom::create_instance(pm, L"...");
    m_driverPath_Install = ButtonUI_Custom::create_instance(pm, texts.StringResource(223));
    m_group = GroupBoxUI_Custom::create_instance(pm, texts.StringConnect({223, 122}));
    if (!Initialize_Layout())
    {
        RipPage_Kit::unplaced_discard({m_driverPath_label, m_driverPath, m_driverPath_Select, m_driverPath_Install, m_group});
        KLOG(Error) << "failure: the install page's layout";
        return false;
    }
    Notifier_Add();
    return true;
}

bool Rip_zolv_Driver_Install_Control::Initialize_Layout()
{
    const RipPage_Kit::SGroupRow row{.title = m_title,
                                     .label = m_driverPath_label,
                                     .value = m_driverPath,
                                     .small = m_driverPath_Select,
                                     .action = m_driverPath_Install,
                                     .group = m_group};
    return RipPage_Kit::groupRow_layout(this, row, m_grid_group, m_grid);
}

void Rip_zolv_Driver_Install_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender)
        return;
    if (msg.pSender == m_driverPath_Select)
        m_driverPath_Select_clicked();
    else if (msg.pSender == m_driverPath_Install)
        m_driverPath_Install_clicked();
}

bool Rip_zolv_Driver_Install_Control::m_driverPath_Select_clicked()
{
    KLOG_SCOPE();
    RipPage_Kit::SPickParam param;
    param.filterName = CC_LocalString().StringConnect({122, 160});
    param.patterns = {L"stv_driver"};
    std::wstring path;
    switch (RipPage_Kit::file_pick(paintManager_get()->GetPaintWindow(), param, path))
    {
    case RipPage_Kit::EPick::Cancelled:
        return true;
    case RipPage_Kit::EPick::Failed:
        return false;
    case RipPage_Kit::EPick::Chosen:
        break;
    }
    return EditUI_Custom::str_2_EditUI(path, m_driverPath);
}

bool Rip_zolv_Driver_Install_Control::m_driverPath_Install_clicked()
{
    KLOG_SCOPE();
    const std::wstring path = EditUI_Custom::EditUI_2_str(m_driverPath);
    // The client refuses an empty path without telling anyone: the operator hears it here.
    if (path.empty())
    {
        KLOG(Error) << "failure: no driver package path";
        PageOutcome_Post(false);
        return false;
    }
    Serialize_cmd_result result;
    if (!Stelvar_zolv::cmd_driver_install(path, result))
    {
        KLOG(Error) << "failure: the driver was not installed";
        return false;
    }
    PageOutcome_Post(true);
    return true;
}
