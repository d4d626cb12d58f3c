#include "HeadSetting_U_McuInfoControl.h"

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_HeadSetting.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "McuInfoPage_Kit.h"
#include "McuInfo_Decode.h"
#include "SoftPassword.h"
#include "UIControls.h"

HeadSetting_U_McuInfoControl::HeadSetting_U_McuInfoControl(DuiLib::CPaintManagerUI* pm, int heads)
    : ICustomNotifier(pm), m_heads(heads < 0 ? 0 : heads), m_pm(pm)
{
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the page was not built";
        return;
    }
    McuInfo_Refresh();
    Notifier_Add();
}

HeadSetting_U_McuInfoControl::~HeadSetting_U_McuInfoControl()
{
    Notifier_Remove();
}

DuiLib::CEditUI* HeadSetting_U_McuInfoControl::Version_Get() const
{
    return m_mcuVersion;
}

bool HeadSetting_U_McuInfoControl::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_mcuGroup = McuInfoPage_Kit::McuGroup_create(m_pm, m_mcuCaption, m_mcuVersion);
    const bool voltages = BI_Helper::SoftPassword_get().permit_function(EFunctionId(Function_Voltage));
    for (int k = 1; k <= m_heads; ++k)
    {
        SMcuInfoItem item;
        item.name = McuInfoPage_Kit::HeadLabel_create(m_pm, L"H", k);
        item.temperature = McuInfoPage_Kit::Field_create(m_pm, false);
        if (voltages)
            item.voltage = McuInfoPage_Kit::Field_create(m_pm, false);
        m_items.push_back(item);
    }
    if (!Initialize_Control_groupBox_TempAndVolt())
        return false;
    m_refresh = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(362));
    m_protocol = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({287, 274}));
    if (!m_mcuGroup || !m_refresh || !m_protocol)
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_protocol->SetCheck(GC_Helper::HeadSetting().Waveform().IsMcuNewCommProtocol());
    return true;
}

bool HeadSetting_U_McuInfoControl::Initialize_Control_groupBox_TempAndVolt()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    std::vector<McuInfoPage_Kit::STableRow> rows(2);
    rows[1].caption = texts.StringConnect({88, 440});
    const bool voltages = BI_Helper::SoftPassword_get().permit_function(EFunctionId(Function_Voltage));
    if (voltages)
        rows.push_back({texts.StringConnect({88, 490}), {}});
    for (const SMcuInfoItem& item : m_items)
    {
        rows[0].cells.push_back(item.name);
        rows[1].cells.push_back(item.temperature);
        if (voltages)
            rows[2].cells.push_back(item.voltage);
    }
    GridLayoutUI* table = McuInfoPage_Kit::Table_create(m_pm, rows, McuInfo_Decode::Blocks_Get(m_heads), 8);
    m_tempAndVoltGroup = McuInfoPage_Kit::Group_create(m_pm, texts.StringConnect({33, 485}), table);
    if (!m_tempAndVoltGroup)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool HeadSetting_U_McuInfoControl::Initialize_Layout()
{
    m_buttonBar = McuInfoPage_Kit::ButtonBar_create(1, {m_protocol, m_refresh});
    return McuInfoPage_Kit::Page_Layout(this, {m_mcuGroup, m_tempAndVoltGroup, m_buttonBar}, 8, 8);
}

McuInfo_Reads HeadSetting_U_McuInfoControl::Reads_Get() const
{
    McuInfo_Reads::SFields fields;
    fields.version = m_mcuVersion;
    for (const SMcuInfoItem& item : m_items)
    {
        fields.temperature.push_back(item.temperature);
        fields.voltage.push_back(item.voltage);
    }
    return McuInfo_Reads(fields);
}

bool HeadSetting_U_McuInfoControl::McuInfo_Refresh()
{
    return Reads_Get().Refresh();
}

bool HeadSetting_U_McuInfoControl::McuInfo_OldMode_2H_mcuVersion_get()
{
    return Reads_Get().OldMode_2H_mcuVersion_get();
}

bool HeadSetting_U_McuInfoControl::McuInfo_NewMode_2H_mcuVersion_get()
{
    return Reads_Get().NewMode_2H_mcuVersion_get();
}

bool HeadSetting_U_McuInfoControl::McuInfo_OldMode_2H_TempAndVolt_get()
{
    return Reads_Get().OldMode_2H_TempAndVolt_get();
}

bool HeadSetting_U_McuInfoControl::McuInfo_OldMode_TemperatureAndVoltage_get()
{
    return Reads_Get().OldMode_TemperatureAndVoltage_get();
}

bool HeadSetting_U_McuInfoControl::McuInfo_NewMode_2H_TempAndVolt_get()
{
    return Reads_Get().NewMode_2H_TempAndVolt_get();
}

bool HeadSetting_U_McuInfoControl::McuInfo_NewMode_TemperatureAndVoltage_get()
{
    return Reads_Get().NewMode_TemperatureAndVoltage_get();
}

void HeadSetting_U_McuInfoControl::Notify(DuiLib::TNotifyUI& msg)
{
    KLOG_SCOPE();
    if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_refresh)
        McuInfo_Refresh();
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == m_protocol)
        GC_Helper::HeadSetting().Waveform().IsMcuNewCommProtocol(m_protocol->GetCheck());
}
