#include "HeadSetting_U_McuInfoControl_Richo.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrinterProperty.h"
#include "CheckBoxUI_Custom.h"
#include "DLM_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "McuInfo_Decode.h"
#include "UIControls.h"

namespace
{
bool McuRicoh_NewProtocol()
{
    return GC_Helper::HeadSetting().Waveform().IsMcuNewCommProtocol();
}

// A request of the protocol in use: the new protocol's code, or the old protocol's first byte.
bool McuRicoh_Request(McuInfo_Decode::Frame& reply, unsigned char newCode, unsigned char oldFirst)
{
    McuInfo_Decode::Frame request{};
    if (McuRicoh_NewProtocol())
        return DLM_Helper::PrintHeadMcuInfo_Mode1_Get(reply.data(), request.data(), newCode);
    return DLM_Helper::PrintHeadMcuInfo_OldMode_Get(oldFirst, 71, reply.data(), request.data(), 119);
}

// The temperatures of heads first.. from the thermistor readings at reply bytes 6, 8, ...
void McuRicoh_Show(const std::vector<SMcuInfoTempItem>& items, const McuInfo_Decode::Frame& reply, int first, int count)
{
    for (int k = 0; k < count; ++k)
    {
        const int head = first + k;
        if (head >= static_cast<int>(items.size()))
            return;
        const uint32_t reading = reply[static_cast<size_t>(6 + 2 * k)] | (reply[static_cast<size_t>(7 + 2 * k)] << 8);
        const float value = static_cast<float>(DLM_Helper::THM_JET_ResToTmp(reading) / 10.0);
        DuiLib::CEditUI* field = items[static_cast<size_t>(head)].temperature;
        EditUI_Custom::str_2_EditUI(McuInfo_Decode::Number_Text(value, 3), field);
        field->SetTextColor(McuInfo_Decode::Temperature_Colour(value));
    }
}
} // namespace

HeadSetting_U_McuInfoControl_Richo::HeadSetting_U_McuInfoControl_Richo(DuiLib::CPaintManagerUI* pm, int heads)
    : ICustomNotifier(pm), m_heads(heads < 0 ? 0 : heads), m_pm(pm)
{
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the page was not built";
        return;
    }
    const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
    for (McuInfoPage_Kit::STemperatureField& field : m_fields)
    {
        McuInfoPage_Kit::TemperatureField_show(field);
        if (field.target)
            field.value.edit()->SetTextColor(McuInfo_Decode::Temperature_Colour(waveform.Temperature_target_Get(field.head)));
    }
    // The construction's reads only log.
    McuInfo_mcuVersion_get();
    McuInfo_Temperature_get();
    Notifier_Add();
}

HeadSetting_U_McuInfoControl_Richo::~HeadSetting_U_McuInfoControl_Richo()
{
    Notifier_Remove();
}

DuiLib::CEditUI* HeadSetting_U_McuInfoControl_Richo::Version_Get() const
{
    return m_mcuVersion;
}

bool HeadSetting_U_McuInfoControl_Richo::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_mcuGroup = McuInfoPage_Kit::McuGroup_create(m_pm, m_mcuCaption, m_mcuVersion);
    m_items = McuInfoPage_Kit::TempItems_create(m_pm, m_heads, true, false, m_fields);
    m_refresh = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(362));
    m_writeTarget = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({502, 439, 440}));
    m_writeOffset = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({502, 296, 440}));
    m_protocol = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({287, 274}));
    if (!m_mcuGroup || !Initialize_Control_groupBox_TempAndVolt() || !m_refresh || !m_writeTarget || !m_writeOffset || !m_protocol)
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_protocol->SetCheck(McuRicoh_NewProtocol());
    return true;
}

bool HeadSetting_U_McuInfoControl_Richo::Initialize_Control_groupBox_TempAndVolt()
{
    // One block whatever the head count.
    const std::vector<std::pair<int, int>> block{{0, m_heads}};
    GridLayoutUI* table = McuInfoPage_Kit::Table_create(m_pm, McuInfoPage_Kit::TempTable_rows(m_items, true), block, 1);
    m_tempGroup = McuInfoPage_Kit::Group_create(m_pm, CC_LocalString().StringConnect({440, 206}), table);
    return m_tempGroup != nullptr;
}

bool HeadSetting_U_McuInfoControl_Richo::Initialize_Layout()
{
    m_buttonBar = McuInfoPage_Kit::ButtonBar_create(4, {m_protocol, m_refresh, m_writeTarget, m_writeOffset});
    return McuInfoPage_Kit::Page_Layout(this, {m_mcuGroup, m_tempGroup, m_buttonBar}, 8, 8);
}

bool HeadSetting_U_McuInfoControl_Richo::McuInfo_mcuVersion_get()
{
    KLOG_SCOPE();
    McuInfo_Decode::Frame reply{};
    if (!McuRicoh_Request(reply, 16, 0))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const bool newProtocol = McuRicoh_NewProtocol();
    return EditUI_Custom::str_2_EditUI(McuInfo_Decode::Version_Text(reply, newProtocol ? 6 : 0, newProtocol ? 8 : 16, false), m_mcuVersion);
}

bool HeadSetting_U_McuInfoControl_Richo::McuInfo_Temperature_get()
{
    KLOG_SCOPE();
    McuInfo_Decode::Frame reply{};
    if (!McuRicoh_Request(reply, 179, 163))
    {
        KLOG(Error) << "failure: heads 1-4";
        return false;
    }
    McuRicoh_Show(m_items, reply, 0, 4);
    if (m_heads < 5)
        return true;
    reply.fill(0);
    if (!McuRicoh_Request(reply, 187, 169))
    {
        KLOG(Error) << "failure: heads 5-6";
        return false;
    }
    McuRicoh_Show(m_items, reply, 4, 2);
    return true;
}

bool HeadSetting_U_McuInfoControl_Richo::Write(bool target)
{
    KLOG_SCOPE();
    DLM_Helper::SerSequence sequence;
    const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
    std::vector<int> readings;
    for (int h = 0; h < m_heads; ++h)
        readings.push_back(McuInfo_Decode::ThermistorReading_Get(target ? waveform.Temperature_target_Get(h) : waveform.Temperature_offset_Get(h)));
    McuInfo_Decode::WriteBuffer buffer = McuInfo_Decode::Buffer_Make(readings);
    const int headBoard = static_cast<int>(GC_Helper::PrinterProperty().EHeadBoardType_Get());
    const bool g5i = headBoard == 193 || headBoard == 194 || headBoard == 198;
    const bool two = m_heads >= 5;
    bool written = false;
    if (McuRicoh_NewProtocol())
    {
        written = DLM_Helper::PrintHeadTemperature_Richo_Mode1_Set(buffer.data(), target ? 20 : 19);
        if (written && two)
            written = DLM_Helper::PrintHeadTemperature_Richo_Mode1_Set(buffer.data() + 8, target ? (g5i ? 24 : 22) : (g5i ? 23 : 21));
    }
    else
    {
        written = DLM_Helper::PrintHeadTemperature_Richo_Mode0_Set(4, buffer.data(), target ? 4 : 3);
        if (written && two)
            written = DLM_Helper::PrintHeadTemperature_Richo_Mode0_Set(8, buffer.data() + 8, target ? 8 : 7);
    }
    if (!written)
        KLOG(Error) << "failure";
    return written;
}

bool HeadSetting_U_McuInfoControl_Richo::Temperature_Target_Write2Dev()
{
    return Write(true);
}

bool HeadSetting_U_McuInfoControl_Richo::Temperature_Offset_Write2Dev()
{
    return Write(false);
}

void HeadSetting_U_McuInfoControl_Richo::Refresh_clicked()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    if (DLM_Helper::MachReadyStatus_get() == 0)
    {
        McuInfoPage_Kit::Text_Post(texts.StringResource(349));
        return;
    }
    if (!McuInfo_mcuVersion_get())
    {
        McuInfoPage_Kit::Text_Post(texts.StringConnect({362, 487, 155}));
        return;
    }
    if (!McuInfo_Temperature_get())
        McuInfoPage_Kit::Text_Post(texts.StringConnect({362, 88, 440, 155}));
}

void HeadSetting_U_McuInfoControl_Richo::Notify(DuiLib::TNotifyUI& msg)
{
    KLOG_SCOPE();
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        McuInfoPage_Kit::STemperatureField* field = McuInfoPage_Kit::TemperatureField_find(m_fields, msg.pSender);
        if (!field)
            return;
        if (field->target)
            field->value.edit()->SetTextColor(McuInfo_Decode::Temperature_Colour(field->value.float_get(0.0f)));
        float stored = 0.0f;
        McuInfoPage_Kit::TemperatureField_store(*field, stored);
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_refresh)
            Refresh_clicked();
        else if (msg.pSender == m_writeTarget)
            McuInfoPage_Kit::Write_Run({502, 439, 440}, [this] { return Temperature_Target_Write2Dev(); });
        else if (msg.pSender == m_writeOffset)
            McuInfoPage_Kit::Write_Run({502, 296, 440}, [this] { return Temperature_Offset_Write2Dev(); });
    }
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == m_protocol)
        GC_Helper::HeadSetting().Waveform().IsMcuNewCommProtocol(m_protocol->GetCheck());
}
