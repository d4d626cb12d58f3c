#include "HeadSetting_U_McuInfoControl_3200_2_4.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrinterProperty.h"
#include "CTiberonClock.h"
#include "CheckBoxUI_Custom.h"
#include "DLM_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "McuInfo_Decode.h"
#include "McuInfo_Reads.h"
#include "UIControls.h"

namespace
{
// The six-head temperatures of one reply: heads first.. from reply bytes 6, 8, ...
void Mcu3200_6H1600_Show(const std::vector<SMcuInfoTempItem>& items, const McuInfo_Decode::Frame& reply, int first, int count)
{
    for (int k = 0; k < count; ++k)
    {
        const int head = first + k;
        if (head >= static_cast<int>(items.size()))
            return;
        const float value = McuInfo_Decode::Temperature6H1600_Decode(reply[static_cast<size_t>(6 + 2 * k)], reply[static_cast<size_t>(7 + 2 * k)]);
        DuiLib::CEditUI* field = items[static_cast<size_t>(head)].temperature;
        EditUI_Custom::str_2_EditUI(McuInfo_Decode::Number_Text(value, 3), field);
        field->SetTextColor(McuInfo_Decode::Temperature_Colour(value));
    }
}

// The write buffer of the targets (or offsets) of the rows, in tenths.
McuInfo_Decode::WriteBuffer Mcu3200_Buffer(int heads, bool target)
{
    const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
    std::vector<int> values;
    for (int i = 0; i < heads; ++i)
        values.push_back(McuInfo_Decode::Tenths_Get(target ? waveform.Temperature_target_Get(i) : waveform.Temperature_offset_Get(i)));
    return McuInfo_Decode::Buffer_Make(values);
}
// One frame of the targets (or offsets) under the serial mutex.
bool Mcu3200_Write(int heads, bool target, unsigned char code)
{
    DLM_Helper::SerSequence sequence;
    McuInfo_Decode::WriteBuffer buffer = Mcu3200_Buffer(heads, target);
    if (!DLM_Helper::PrintHeadTemperature_Richo_Mode1_Set(buffer.data(), code))
    {
        KLOG(Error) << "failure: code " << static_cast<int>(code);
        return false;
    }
    return true;
}
} // namespace

HeadSetting_U_McuInfoControl_3200_2_4::HeadSetting_U_McuInfoControl_3200_2_4(DuiLib::CPaintManagerUI* pm, int heads)
    : ICustomNotifier(pm), m_heads(heads < 0 ? 0 : heads),
      m_6h1600(Is6H1600(static_cast<int>(GC_Helper::PrinterProperty().EHeadBoardType_Get()))), m_pm(pm)
{
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the page was not built";
        return;
    }
    for (McuInfoPage_Kit::STemperatureField& field : m_fields)
        McuInfoPage_Kit::TemperatureField_show(field);
    Notifier_Add();
}

HeadSetting_U_McuInfoControl_3200_2_4::~HeadSetting_U_McuInfoControl_3200_2_4()
{
    Notifier_Remove();
}

DuiLib::CEditUI* HeadSetting_U_McuInfoControl_3200_2_4::Version_Get() const
{
    return m_mcuVersion;
}

bool HeadSetting_U_McuInfoControl_3200_2_4::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_mcuGroup = McuInfoPage_Kit::McuGroup_create(m_pm, m_mcuCaption, m_mcuVersion);
    m_items = McuInfoPage_Kit::TempItems_create(m_pm, m_heads, !m_6h1600, true, m_fields);
    // The two-block table always has its offset row (cells only where offsets exist).
    const std::vector<std::pair<int, int>> blocks = McuInfo_Decode::Blocks_Get(m_heads);
    const bool offsetRow = !m_6h1600 || blocks.size() > 1;
    GridLayoutUI* table = McuInfoPage_Kit::Table_create(m_pm, McuInfoPage_Kit::TempTable_rows(m_items, offsetRow), blocks, 8);
    m_tempGroup = McuInfoPage_Kit::Group_create(m_pm, texts.StringConnect({33, 485}), table);
    m_refresh = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(362));
    m_writeTarget = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({502, 439, 440}));
    if (!m_6h1600)
        m_writeOffset = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({502, 296, 440}));
    m_protocol = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({287, 274}));
    if (!m_mcuGroup || !m_tempGroup || !m_refresh || !m_writeTarget || (!m_6h1600 && !m_writeOffset) || !m_protocol)
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_protocol->SetCheck(GC_Helper::HeadSetting().Waveform().IsMcuNewCommProtocol());
    return true;
}

bool HeadSetting_U_McuInfoControl_3200_2_4::Initialize_Layout()
{
    m_buttonBar = McuInfoPage_Kit::ButtonBar_create(4, {m_protocol, m_refresh, m_writeTarget, m_writeOffset});
    return McuInfoPage_Kit::Page_Layout(this, {m_mcuGroup, m_tempGroup, m_buttonBar}, 8, 8);
}

bool HeadSetting_U_McuInfoControl_3200_2_4::McuInfo_Refresh()
{
    KLOG_SCOPE();
    if (m_6h1600)
    {
        McuInfo_NewMode_6H1600_mcuVersion_get();
        McuInfo_NewMode_6H1600_TempAndVolt_get();
        return true;
    }
    // The reads of the common page, voltages read but not shown.
    McuInfo_Reads::SFields fields;
    fields.version = m_mcuVersion;
    for (const SMcuInfoTempItem& item : m_items)
        fields.temperature.push_back(item.temperature);
    return McuInfo_Reads(fields).Refresh();
}

bool HeadSetting_U_McuInfoControl_3200_2_4::McuInfo_NewMode_6H1600_mcuVersion_get()
{
    KLOG_SCOPE();
    McuInfo_Decode::Frame reply{};
    McuInfo_Decode::Frame request{};
    if (!DLM_Helper::PrintHeadMcuInfo_Mode1_Get(reply.data(), request.data(), 16) ||
        !DLM_Helper::PrintHeadMcuInfo_Mode1_Get(reply.data(), request.data(), 16))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return EditUI_Custom::str_2_EditUI(McuInfo_Decode::Version_Text(reply, 6, 8, false), m_mcuVersion);
}

bool HeadSetting_U_McuInfoControl_3200_2_4::McuInfo_NewMode_6H1600_TempAndVolt_get()
{
    KLOG_SCOPE();
    McuInfo_Decode::Frame reply{};
    McuInfo_Decode::Frame request{};
    if (!DLM_Helper::PrintHeadMcuInfo_Mode1_Get(reply.data(), request.data(), 179))
    {
        KLOG(Error) << "failure: heads 1-4";
        return false;
    }
    Mcu3200_6H1600_Show(m_items, reply, 0, 4);
    reply.fill(0);
    if (!DLM_Helper::PrintHeadMcuInfo_Mode1_Get(reply.data(), request.data(), 187))
    {
        KLOG(Error) << "failure: heads 5-6";
        return false;
    }
    Mcu3200_6H1600_Show(m_items, reply, 4, 2);
    return true;
}

bool HeadSetting_U_McuInfoControl_3200_2_4::Temperature_Target_Write2Dev()
{
    KLOG_SCOPE();
    return Mcu3200_Write(m_heads, true, 23);
}

bool HeadSetting_U_McuInfoControl_3200_2_4::Temperature_Offset_Write2Dev()
{
    KLOG_SCOPE();
    return Mcu3200_Write(m_heads, false, 24);
}

bool HeadSetting_U_McuInfoControl_3200_2_4::McuInfo_NewMode_6H1600_TempAndVolt_set()
{
    KLOG_SCOPE();
    DLM_Helper::SerSequence sequence;
    McuInfo_Decode::WriteBuffer buffer = Mcu3200_Buffer(m_heads, true);
    if (!DLM_Helper::PrintHeadTemperature_Richo_Mode1_Set(buffer.data(), 20))
    {
        KLOG(Error) << "failure: heads 1-4";
        return false;
    }
    CTiberonClock::Sleep_ms(30);
    if (!DLM_Helper::PrintHeadTemperature_Richo_Mode1_Set(buffer.data() + 8, 24))
    {
        KLOG(Error) << "failure: heads 5-8";
        return false;
    }
    return true;
}

bool HeadSetting_U_McuInfoControl_3200_2_4::Write(bool target)
{
    if (target)
        return McuInfoPage_Kit::Write_Run({502, 439, 440}, [this] {
            return m_6h1600 ? McuInfo_NewMode_6H1600_TempAndVolt_set() : Temperature_Target_Write2Dev();
        });
    return McuInfoPage_Kit::Write_Run({502, 296, 440}, [this] { return Temperature_Offset_Write2Dev(); });
}

void HeadSetting_U_McuInfoControl_3200_2_4::Notify(DuiLib::TNotifyUI& msg)
{
    KLOG_SCOPE();
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        float stored = 0.0f;
        if (McuInfoPage_Kit::STemperatureField* field = McuInfoPage_Kit::TemperatureField_find(m_fields, msg.pSender))
            McuInfoPage_Kit::TemperatureField_store(*field, stored);
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_refresh)
            McuInfo_Refresh();
        else if (msg.pSender == m_writeTarget)
            Write(true);
        else if (m_writeOffset && msg.pSender == m_writeOffset)
            Write(false);
    }
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == m_protocol)
        GC_Helper::HeadSetting().Waveform().IsMcuNewCommProtocol(m_protocol->GetCheck());
}
