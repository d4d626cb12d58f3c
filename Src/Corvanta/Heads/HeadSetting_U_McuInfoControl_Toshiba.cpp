#include "HeadSetting_U_McuInfoControl_Toshiba.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "DLM_Helper.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "McuInfoPage_Kit.h"
#include "McuInfo_Decode.h"
#include "PS_Helper.h"
#include "PageWorkers.h"
#include "TempVoltageUpdate_Toshiba.h"
#include "UIControls.h"
#include "UiThread.h"

namespace
{
// Values of a channel record.
constexpr int McuToshiba_Voltage = 2;
constexpr int McuToshiba_Temperature = 3;
constexpr int McuToshiba_Target = 4;
constexpr int McuToshiba_Offset = 5;
} // namespace

HeadSetting_U_McuInfoControl_Toshiba::HeadSetting_U_McuInfoControl_Toshiba(DuiLib::CPaintManagerUI* pm, int channels)
    : ICustomNotifier(pm), m_channels(channels < 0 ? 0 : channels), m_pm(pm)
{
    KLOG_SCOPE();
    if (!Initialize())
    {
        KLOG(Error) << "failure: the page was not built";
        return;
    }
    Notifier_Add();
    if (!CM_Helper::Callback_Add(this, &HeadSetting_U_McuInfoControl_Toshiba::CommonMsg_Callback))
        KLOG(Error) << "failure: bus callback";
}

HeadSetting_U_McuInfoControl_Toshiba::~HeadSetting_U_McuInfoControl_Toshiba()
{
    KLOG_SCOPE();
    Worker_End();
    Notifier_Remove();
    // Waits for a callback running on another thread; a post it made finds the page gone.
    CM_Helper::Callback_Remove(this, &HeadSetting_U_McuInfoControl_Toshiba::CommonMsg_Callback);
}

bool HeadSetting_U_McuInfoControl_Toshiba::Initialize()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    for (int k = 1; k <= m_channels; ++k)
    {
        SMcuInfoToshibaItem item;
        item.name = McuInfoPage_Kit::HeadLabel_create(m_pm, L"CH", k);
        item.temperature = McuInfoPage_Kit::Field_create(m_pm, false, false);
        item.voltage = McuInfoPage_Kit::Field_create(m_pm, false, false);
        item.target = EditShownValue(McuInfoPage_Kit::Field_create(m_pm, true, false), EditShownValue::Form_Plain(2));
        item.offset = EditShownValue(McuInfoPage_Kit::Field_create(m_pm, true, false), EditShownValue::Form_Plain(2));
        m_items.push_back(item);
    }
    if (!Initialize_Control_groupBox_TempAndVolt())
        return false;
    m_read = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(365));
    m_write = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(395));
    if (!m_read || !m_write)
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_buttonBar = McuInfoPage_Kit::ButtonBar_create(4, {m_read, m_write});
    if (!McuInfoPage_Kit::Page_Layout(this, {m_tempAndVoltGroup, m_buttonBar}, 1, 2))
        return false;
    return TempAndVolt_Refresh();
}

bool HeadSetting_U_McuInfoControl_Toshiba::Initialize_Control_groupBox_TempAndVolt()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    std::vector<McuInfoPage_Kit::STableRow> rows{{L"", {}},
                                                 {texts.StringConnect({88, 440}), {}},
                                                 {texts.StringConnect({88, 490}), {}},
                                                 {texts.StringConnect({439, 490}), {}},
                                                 {texts.StringConnect({296, 490}), {}}};
    for (const SMcuInfoToshibaItem& item : m_items)
    {
        rows[0].cells.push_back(item.name);
        rows[1].cells.push_back(item.temperature);
        rows[2].cells.push_back(item.voltage);
        rows[3].cells.push_back(item.target.edit());
        rows[4].cells.push_back(item.offset.edit());
    }
    // Blocks of eight channels, the last holding the rest.
    GridLayoutUI* table = McuInfoPage_Kit::Table_create(m_pm, rows, McuInfo_Decode::Blocks_Get(m_channels, 8), 1, 9);
    m_tempAndVoltGroup = McuInfoPage_Kit::Group_create(m_pm, texts.StringConnect({440, 490, 206}), table);
    if (!m_tempAndVoltGroup)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool HeadSetting_U_McuInfoControl_Toshiba::TempAndVolt_Refresh()
{
    KLOG_SCOPE();
    const CSerialize_HeadSetting_Toshiba& settings = GC_Helper::HeadSetting_Toshiba();
    for (int j = 0; j < m_channels; ++j)
    {
        SMcuInfoToshibaItem& item = m_items[static_cast<size_t>(j)];
        const SWaveVolTemp_Single record = settings.WaveVolTemp_Single_value(j);
        EditUI_Custom::float_2_EditUI(record.Values[McuToshiba_Voltage], item.voltage, 2);
        EditUI_Custom::float_2_EditUI(record.Values[McuToshiba_Temperature], item.temperature, 2);
        item.target.show_float(record.Values[McuToshiba_Target]);
        item.offset.show_float(record.Values[McuToshiba_Offset]);
        item.target.edit()->SetTextColor(McuInfo_Decode::Temperature_Colour(record.Values[McuToshiba_Target]));
    }
    return true;
}

void HeadSetting_U_McuInfoControl_Toshiba::Field_Store(int channel, bool target)
{
    KLOG_SCOPE();
    SMcuInfoToshibaItem& item = m_items[static_cast<size_t>(channel)];
    EditShownValue& field = target ? item.target : item.offset;
    // An edit left as the page showed it stands for the stored value: nothing to store.
    if (!field.changed())
        return;
    const float value = field.float_get(0.0f);
    if (target)
        field.edit()->SetTextColor(McuInfo_Decode::Temperature_Colour(value));
    CSerialize_HeadSetting_Toshiba& settings = GC_Helper::HeadSetting_Toshiba();
    // Only this value: the worker's readings of the same record stay as it stored them.
    if (!settings.WaveVolTemp_Single_Field_Set(channel, target ? McuToshiba_Target : McuToshiba_Offset, value))
    {
        KLOG(Error) << "failure: channel " << channel;
        return;
    }
    field.accept_float(value);
    if (!settings.Serialize())
        KLOG(Error) << "failure: the Toshiba head settings were not saved";
}

void HeadSetting_U_McuInfoControl_Toshiba::Buttons_Enable(bool enabled)
{
    m_read->SetEnabled(enabled);
    m_write->SetEnabled(enabled);
}

bool HeadSetting_U_McuInfoControl_Toshiba::Worker_End()
{
    KLOG_SCOPE();
    if (!m_worker)
        return true;
    if (m_worker->StopAndWaitExit(WorkerWait_ms))
    {
        m_worker.reset();
        return true;
    }
    KLOG(Error) << "failure: the worker did not end within " << WorkerWait_ms << " ms; the process keeps it";
    PageWorkers::Keep(std::unique_ptr<CustomThreadBase>(m_worker.release()));
    return false;
}

void HeadSetting_U_McuInfoControl_Toshiba::Worker_Start(bool read)
{
    KLOG_SCOPE();
    if (!read && DLM_Helper::MachReadyStatus_get() == 0)
    {
        McuInfoPage_Kit::Text_Post(CC_LocalString().StringResource(349));
        return;
    }
    Buttons_Enable(false);
    if (!Worker_End())
    {
        // A worker that hangs is not joined by another one.
        Buttons_Enable(true);
        return;
    }
    m_worker = std::make_unique<TempVoltageUpdate_Toshiba>();
    // Refused while the printer is offline or initialising: the next status change enables the buttons.
    m_worker->Create(read, false);
}

bool HeadSetting_U_McuInfoControl_Toshiba::CommonMsg_Callback(void* context, EBrannochId id, const unsigned char*, unsigned int)
{
    if (!context)
        return true;
    auto* page = static_cast<HeadSetting_U_McuInfoControl_Toshiba*>(context);
    if (id == EBrannochId::Fallowmere_Changed)
    {
        const EFallowmere status = PS_Helper::Fallowmere_Get();
        const bool enabled = status != EFallowmere::Offline && status != EFallowmere::Initializing;
        // The page removes this callback in its destructor, which waits for a running one; the
        // post is dropped once the page is gone.
        UiThread::post(page, [page, enabled] { page->Buttons_Enable(enabled); });
    }
    else if (id == EBrannochId::HeadTempVoltage_Update_End)
    {
        UiThread::post(page, [page] {
            page->TempAndVolt_Refresh();
            page->Buttons_Enable(true);
        });
    }
    return true;
}

void HeadSetting_U_McuInfoControl_Toshiba::Notify(DuiLib::TNotifyUI& msg)
{
    KLOG_SCOPE();
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        for (int j = 0; j < m_channels; ++j)
        {
            const SMcuInfoToshibaItem& item = m_items[static_cast<size_t>(j)];
            if (msg.pSender == item.target.edit())
                Field_Store(j, true);
            else if (msg.pSender == item.offset.edit())
                Field_Store(j, false);
        }
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_read)
            Worker_Start(true);
        else if (msg.pSender == m_write)
            Worker_Start(false);
    }
}
