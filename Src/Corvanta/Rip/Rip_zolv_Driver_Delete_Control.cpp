#include "Rip_zolv_Driver_Delete_Control.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GroupBoxUI_Custom.h"
#include "PageOutcome.h"
#include "Stelvar_zolv.h"
#include "UIControls.h"

Rip_zolv_Driver_Delete_Control::Rip_zolv_Driver_Delete_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    Initialize();
}

Rip_zolv_Driver_Delete_Control::~Rip_zolv_Driver_Delete_Control()
{
    Notifier_Remove();
}

bool Rip_zolv_Driver_Delete_Control::Initialize()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_title = nullptr;
    m_driverId_label = RipPage_Kit::label_create(pm, texts.StringConnect({122, 199}));
    m_driverId = ComboUI_Custom::create_instance(pm);
    m_driverId_Refresh = ButtonUI_Custom::create_instance(pm, texts.StringResource(365));
    m_driver_Delete = ButtonUI_Custom::create_instance(pm, texts.StringResource(104));
    m_group = GroupBoxUI_Custom::create_instance(pm, texts.StringConnect({104, 122}));
    if (!Initialize_Layout())
    {
        RipPage_Kit::unplaced_discard({m_driverId_label, m_driverId, m_driverId_Refresh, m_driver_Delete, m_group});
        KLOG(Error) << "failure: the delete page's layout";
        return false;
    }
    Notifier_Add();
    return true;
}

bool Rip_zolv_Driver_Delete_Control::Initialize_Layout()
{
    const RipPage_Kit::SGroupRow row{.title = m_title,
                                     .label = m_driverId_label,
                                     .value = m_driverId,
                                     .small = m_driverId_Refresh,
                                     .action = m_driver_Delete,
                                     .group = m_group};
    return RipPage_Kit::groupRow_layout(this, row, m_grid_group, m_grid);
}

void Rip_zolv_Driver_Delete_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender)
        return;
    if (msg.pSender == m_driverId_Refresh)
        m_driverId_Refresh_clicked();
    else if (msg.pSender == m_driver_Delete)
        m_driver_Delete_clicked();
}

bool Rip_zolv_Driver_Delete_Control::m_driverId_Refresh_clicked()
{
    KLOG_SCOPE();
    m_driverId->RemoveAll();
    Serialize_cmd_result result;
    if (!Stelvar_zolv::cmd_query_driverList(result, 1))
    {
        KLOG(Error) << "failure: the driver list";
        return false;
    }
    PageOutcome_Post(true);
    std::vector<std::pair<std::wstring, std::wstring>> items;
    for (const SDriverInfo& driver : result.driverInfoList())
        items.emplace_back(driver.driverId(), driver.driverName());
    ComboUI_Custom::comboBox_reload(m_driverId, items);
    // The reload fits the combo to its items; the row keeps its width.
    m_driverId->SetFixedWidth(RipPage_Kit::GroupRow_ValueWidth);
    DUI_Helper::str_2_comboBox_userData(result.selectedDriverId(), m_driverId);
    return true;
}

bool Rip_zolv_Driver_Delete_Control::m_driver_Delete_clicked()
{
    KLOG_SCOPE();
    const std::wstring driverId = DUI_Helper::comboBox_2_str_userData(m_driverId);
    // Nothing listed yet (or a failed refresh emptied the list): the client would refuse the empty
    // id without telling anyone, so the operator hears it here.
    if (driverId.empty())
    {
        KLOG(Error) << "failure: no driver selected";
        PageOutcome_Post(false);
        return false;
    }
    Serialize_cmd_result result;
    if (!Stelvar_zolv::cmd_driver_delete(driverId, result))
    {
        KLOG(Error) << "failure: the driver was not deleted";
        return false;
    }
    PageOutcome_Post(true);
    return true;
}
