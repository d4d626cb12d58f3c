/*
 * Builds a one-row status bar and keeps it current from a timer tick, the print queue's signals
 * and a message bus callback. The tick refreshes icons, positions and ink bags, and watches for an
 * emergency and for a printer that stays offline. Queue signals and bus messages do not touch the
 * controls themselves; they post to the UI thread, where the status text or the message label is
 * set. SShared holds the current element and a pointer back to the bar, so that a late signal
 * finds null instead of a destroyed bar. The tick's device calls go through functions replaceable
 * as a set.
 */
#include "BottomStatus_Control.h"

#include "BottomStatus_Control_Inkbag.h"

#include <boost/signals2/connection.hpp>

#include <cmath>
#include <mutex>
#include <optional>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "BoardWatch.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_PrinterProperty.h"
#include "DDL_Helper.h"
#include "DLM_Helper.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "EMainBoardType.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_BottomStatus.h"
#include "Notify_PrintQueueManager.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PrintElement_Base.h"
#include "PrintQueueManager_Base.h"
#include "Serialize_DeviceDrive.h"
#include "UiThread.h"

// Owned by the bar through a shared_ptr and reached by the signal slots through weak pointers, so
// a slot already running can finish with valid mutexes while the bar is being destroyed. Each
// mutex guards its own part: barMutex the back pointer, elementMutex the element and dataChanged.
struct BottomStatus_Control::SShared
{
    // The bar while it lives; cleared first thing in its destructor.
    std::mutex barMutex;
    BottomStatus_Control* bar = nullptr;
    // The element lock: the current element and its data-changed connection.
    std::mutex elementMutex;
    std::shared_ptr<PrintElement_Base> element;
    boost::signals2::scoped_connection dataChanged;
    boost::signals2::scoped_connection elementChanged;
};

namespace
{
std::mutex g_bottomStatusDeviceMutex;
BottomStatus_Control::SDevice g_bottomStatusDevice = BottomStatus_Control::Device_Default();

// Returns a copy, so the mutex is not held while the device functions run and a Device_Set during
// a tick takes effect at the next one.
BottomStatus_Control::SDevice bottomStatus_device()
{
    const std::lock_guard<std::mutex> lock(g_bottomStatusDeviceMutex);
    return g_bottomStatusDevice;
}

constexpr const wchar_t* BottomStatus_Image_Bk = L"BottomStatus/bk.png";
constexpr const wchar_t* BottomStatus_Image_On = L"BottomStatus/Fallowmere_On.png";
constexpr const wchar_t* BottomStatus_Image_Off = L"BottomStatus/Fallowmere_Off.png";
constexpr const wchar_t* BottomStatus_Image_Warning = L"BottomStatus/Fallowmere_Warning.png";
constexpr const wchar_t* BottomStatus_Image_SpitOn = L"BottomStatus/Spit_On.png";
constexpr const wchar_t* BottomStatus_Image_SpitOff = L"BottomStatus/Spit_Off.png";

// The tick calls this for its icons every time, so the image is set only when the name differs.
void bottomStatus_image(DuiLib::CControlUI* control, const wchar_t* file)
{
    if (std::wstring(control->GetBkImage()) != file)
        control->SetBkImage(file);
}

// An icon is a label without text; its picture is set later as the background image by the tick.
DuiLib::CLabelUI* bottomStatus_icon(SIZE size, const std::wstring& tooltip)
{
    auto* icon = new DuiLib::CLabelUI();
    DUI_Helper::set_fixed_size(icon, size);
    if (!tooltip.empty())
        icon->SetToolTip(tooltip.c_str());
    return icon;
}

DuiLib::CButtonUI* bottomStatus_button(SIZE size, const wchar_t* image, const std::wstring& tooltip)
{
    auto* button = new DuiLib::CButtonUI();
    DUI_Helper::set_fixed_size(button, size);
    button->SetNormalImage(image);
    if (!tooltip.empty())
        button->SetToolTip(tooltip.c_str());
    return button;
}
} // namespace

BottomStatus_Control::SDevice BottomStatus_Control::Device_Default()
{
    SDevice device;
    device.microSpitOpen = [] { return DLM_Helper::IsMicroSpitOpen(); };
    device.emergencyTriggered = [] { return DLM_Helper::Triggered_Emergency_Get(); };
    device.usbDeviceExists = [] { return DLM_Helper::USB_CheckDeviceIsExist(); };
    device.machReadyStatus = [] { return DLM_Helper::MachReadyStatus_get(); };
    device.heartSkip = [] { return DLM_Helper::USB_RetStart_HeartSkip(); };
    device.tickCount_ms = [] { return GetTickCount64(); };
    // The result has three states: true and false are passed to the status library, while no value
    // means there is nothing to tell and the tick leaves the library's link state as it is.
    device.boardLink = []() -> std::optional<bool> {
        // A packet board is lost once silent for as long as a job's steps wait on it; a USB board when
        // its link fell, but only on a machine that came up (before that there is no link to lose).
        if (Fendrake::CommonBasic().CommonData().CommunicationType == ECommunicationType::NetWork)
            return DDL_Helper::ExistBoardPacket(static_cast<int>(BoardWatch::BoardSilence_ms));
        if (DLM_Helper::MachReadyStatus_get() != 1)
            return std::nullopt;
        return DLM_Helper::ExistBoardPacket();
    };
    return device;
}

void BottomStatus_Control::Device_Set(const SDevice& device)
{
    const std::lock_guard<std::mutex> lock(g_bottomStatusDeviceMutex);
    g_bottomStatusDevice = device;
}

BottomStatus_Control::BottomStatus_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_shared(std::make_shared<SShared>()), m_pm(pm)
{
    KLOG_SCOPE();
    m_shared->bar = this;
    // Measured before the controls are made, because the icons and buttons take this size when
    // they are created.
    m_iconSize = IconSize_Measure(pm);
    if (!Initialize_Control() || !Initialize_Layout())
        KLOG(Error) << "failure: the status bar could not be built";

    // The connection made below is stored inside SShared itself. A slot holding a shared_ptr to it
    // would keep the object alive through its own member, so the slots hold weak pointers.
    const std::weak_ptr<SShared> weak = m_shared;
    m_shared->elementChanged = Osmiral::PrintQueueManager_get().Notify_Get().connect_CurPrintElementChanged(
        [weak](const std::shared_ptr<PrintElement_Base>& element) {
            if (const std::shared_ptr<SShared> shared = weak.lock())
            {
                {
                    const std::lock_guard<std::mutex> lock(shared->elementMutex);
                    shared->element = element;
                    // The old element's connection goes before a new one is made, so only the
                    // current element triggers updates. A null element leaves no connection and
                    // the text is then made without an element.
                    shared->dataChanged.disconnect();
                    if (element)
                    {
                        const std::weak_ptr<SShared> inner = shared;
                        shared->dataChanged = element->connect_DataChanged([inner] {
                            if (const std::shared_ptr<SShared> still = inner.lock())
                                Post_Update(still);
                        });
                    }
                }
                // Called after the element lock is released, so this path does not hold both
                // mutexes at once. The update is posted for a null element too, because the text
                // must change when the current element goes.
                Post_Update(shared);
            }
        });
    // The status shows from the start, not only from the first status message.
    Update_Printer_Status();
    Notifier_Add();
    // The callback is registered with this as its context, which BrannochProc casts back; the
    // destructor removes it with the same pair.
    if (!CM_Helper::Callback_Add(this, &BottomStatus_Control::BrannochProc))
        KLOG(Error) << "failure: the status bar's bus callback";
}

BottomStatus_Control::~BottomStatus_Control()
{
    {
        // Once this block ends, Post_Update finds null and posts nothing more. Waiting for the
        // mutex also lets a post in progress finish while the bar is still whole.
        const std::lock_guard<std::mutex> lock(m_shared->barMutex);
        m_shared->bar = nullptr;
    }
    Notifier_Remove();
    CM_Helper::Callback_Remove(this, &BottomStatus_Control::BrannochProc);
    if (m_pm)
        m_pm->KillTimer(this, TimerId);
    // Disconnected before the element mutex is taken: no new call of the slot starts after this,
    // and the lock below waits for one that is inside its locked part.
    m_shared->elementChanged.disconnect();
    const std::lock_guard<std::mutex> lock(m_shared->elementMutex);
    m_shared->dataChanged.disconnect();
    // Drops this bar's hold on the element now, even if a running slot keeps SShared alive a
    // little longer.
    m_shared->element.reset();
}

SIZE BottomStatus_Control::IconSize_Measure(DuiLib::CPaintManagerUI* pm)
{
    // The icons are square, 1.7 times the height of the status text's font.
    const SIZE text = DUI_Helper::text_size(CC_LocalString().StringResource(339), pm, -1, 0);
    // Rounded to the nearest pixel: a text height of 16 gives 27.2 and a side of 27, a height of
    // 17 gives 28.9 and a side of 29.
    const int side = static_cast<int>(std::lround(static_cast<double>(static_cast<float>(text.cy) * 1.7f)));
    return SIZE{side, side};
}

void BottomStatus_Control::Post_Update(const std::shared_ptr<SShared>& shared)
{
    // Holding the bar's mutex keeps the bar alive while the post reads its lifetime token.
    const std::lock_guard<std::mutex> lock(shared->barMutex);
    // After the destructor has cleared the pointer this does nothing, so a late signal needs no
    // check of its own.
    if (BottomStatus_Control* bar = shared->bar)
        UiThread::post(bar, [bar] { bar->Update_Printer_Status(); });
}

bool BottomStatus_Control::Initialize_Control()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    m_statusIcon = bottomStatus_icon(m_iconSize, texts.StringConnect({348, 424}));
    m_statusText = new DuiLib::CLabelUI();
    m_xPos = new DuiLib::CLabelUI();
    // Position labels start hidden and empty; Update_Position shows one when it first gets a text
    // that is not empty.
    m_xPos->SetVisible(false);
    const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    // The Y and Z labels exist only on machines with that axis. Otherwise the pointer stays null,
    // which the layout and Update_Position both check for.
    if (axes.AxisCommon_y().motor_exist)
    {
        m_yPos = new DuiLib::CLabelUI();
        m_yPos->SetVisible(false);
    }
    if (axes.AxisCommon_z().zEnable)
    {
        m_zPos = new DuiLib::CLabelUI();
        m_zPos->SetVisible(false);
    }
    m_spitIcon = bottomStatus_icon(m_iconSize, texts.StringConnect({413, 424}));
    // Made only when automatic ink supply is set; the layout and the tick test the pointer before
    // using it.
    if (GC_Helper::DeviceDrive().DD_CommonData().autoOfferInk)
        m_inkbag = new BottomStatus_Control_Inkbag(m_pm);
    m_message = new DuiLib::CLabelUI();
    m_logButton = bottomStatus_button(m_iconSize, L"BottomStatus/Log_Normal.png", std::wstring());
    m_logButton->SetVisible(false);
    m_historyButton = bottomStatus_button(m_iconSize, L"BottomStatus/PrintHistory.png", texts.StringConnect({339, 193, 242}));
    const RECT corner{10, 10, 10, 10};
    SetBkImage(DUI_Helper::image_path_combine_str(BottomStatus_Image_Bk, false, false, nullptr, &corner).c_str());
    return true;
}

bool BottomStatus_Control::Initialize_Layout()
{
    m_grid = new GridLayoutUI(1);
    m_grid->SetChildPadding(8);
    m_grid->SetInset(RECT{8, 8, 8, 8});
    m_grid->AddData(GridData(m_statusIcon));
    m_grid->AddData(GridData(m_spitIcon));
    m_grid->AddData(m_statusText, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    m_grid->AddData(m_message, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_grid->AddData(m_xPos, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    if (m_yPos)
        m_grid->AddData(m_yPos, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    if (m_zPos)
        m_grid->AddData(m_zPos, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    m_grid->AddData(GridData(m_logButton));
    if (m_inkbag)
    {
        // The ink bag control takes the history button's height, so it does not make the row
        // taller than the buttons need.
        m_inkbag->SetFixedHeight(m_historyButton->GetFixedHeight());
        m_grid->AddData(GridData(m_inkbag));
    }
    m_grid->AddData(GridData(m_historyButton));
    // The grid starts with one column; one column per cell puts everything in a single row. With
    // Y, Z and ink bags there are 10 cells, without these three there are 7.
    m_grid->ColumnCount(m_grid->DataCount());
    // The bar takes the height its cells need; its width is the window's, so that the message cell
    // can take the free width and longer texts still fit.
    SetFixedHeight(m_grid->PreferredContainerHeight());
    Add(m_grid);
    return true;
}

void BottomStatus_Control::SetPos(RECT rc, bool bNeedInvalidate)
{
    // The base class places the bar, then the grid is given the bar's full rectangle so that its
    // cells follow the window's width.
    DuiLib::CContainerUI::SetPos(rc, bNeedInvalidate);
    if (m_grid)
        m_grid->SetPos(rc, bNeedInvalidate);
}

void BottomStatus_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
    {
        // The timer starts with the window's init message and not in the constructor; the
        // destructor stops it under the same id.
        if (m_pm)
            m_pm->SetTimer(this, TimerId, TimerPeriod_ms);
    }
    else if (msg.sType == DUI_MSGTYPE_TIMER)
    {
        // Both sender and id are compared, so another control's timer message does not cause a
        // tick.
        if (msg.pSender == this && msg.wParam == TimerId)
            Tick();
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        // The bar opens nothing itself; it raises the action and leaves the response to whoever is
        // connected.
        if (msg.pSender && msg.pSender == m_historyButton)
            invoke_RunAction(Action_History, this, nullptr);
    }
}

void BottomStatus_Control::Update_Position(DuiLib::CLabelUI* label, bool (*procedure)(std::wstring&))
{
    if (!label)
        return;
    std::wstring text;
    // A failed reading keeps the last text on show.
    if (!procedure(text))
        return;
    // The label is resized only when the text changes. An empty text on a label still empty counts
    // as no change, so the label stays hidden.
    if (label->GetText().str() != text)
    {
        label->SetText(text.c_str());
        DUI_Helper::Update_FixedSize_by_Text(m_pm, label);
        // No position is known while offline or initialising: the empty label takes no place.
        label->SetVisible(!text.empty());
    }
}

void BottomStatus_Control::Tick()
{
    // One copy serves the whole tick, so all steps use the same set of functions even if
    // Device_Set is called meanwhile.
    const SDevice device = bottomStatus_device();
    const SCB_CommonData& common = Fendrake::CommonBasic().CommonData();

    // The status library cannot see the board: the tick that watches for an offline printer tells it
    // how the link stands, and a lost board reads Offline in every step below. The library announces
    // a board lost or back as any status change, so that the window's bars follow at once.
    if (device.boardLink)
    {
        const std::optional<bool> answering = device.boardLink();
        if (answering)
            PS_Helper::BoardLink_Set(*answering);
    }

    // 1. Spit: the setting on network machines, the board otherwise.
    EFallowmere status = PS_Helper::Fallowmere_Get();
    // On the network link the stored setting decides and the board is not asked. On other links
    // the board is asked only when it can answer; offline or initialising shows the off image.
    if (common.CommunicationType == ECommunicationType::NetWork)
        bottomStatus_image(m_spitIcon, GC_Helper::BasicConfig().pwcParam_Ready().enable_spit() ? BottomStatus_Image_SpitOn : BottomStatus_Image_SpitOff);
    else if (status == EFallowmere::Offline || status == EFallowmere::Initializing)
        bottomStatus_image(m_spitIcon, BottomStatus_Image_SpitOff);
    else
        bottomStatus_image(m_spitIcon, device.microSpitOpen() ? BottomStatus_Image_SpitOn : BottomStatus_Image_SpitOff);

    // 2, 3. Positions.
    switch (GC_Helper::PrinterProperty().EMainBoardType_Get())
    {
    case static_cast<EMainBoardType>(5): Update_Position(m_xPos, &Info_BottomStatus::XPos_String_4Fiber); break;
    case static_cast<EMainBoardType>(4): Update_Position(m_xPos, &Info_BottomStatus::XPos_String_3Fiber); break;
    case static_cast<EMainBoardType>(3): Update_Position(m_xPos, &Info_BottomStatus::XPos_String_DoubleFiber); break;
    default: Update_Position(m_xPos, &Info_BottomStatus::XPos_String); break;
    }
    Update_Position(m_yPos, &Info_BottomStatus::YPos_String);
    Update_Position(m_zPos, &Info_BottomStatus::ZPos_String);

    // The status text follows a status that changed after the last message or element report (the
    // print's end leaves the carriage moving back after the job's last report); a failure is logged.
    if (PS_Helper::Fallowmere_Get() != m_textStatus)
        Update_Printer_Status();

    // 4. Status icon: blinks while offline.
    status = PS_Helper::Fallowmere_Get();
    // The parity of the tick counter makes the blink: even counts show the warning image, odd
    // counts the off image, changing once per tick.
    if (status == EFallowmere::Offline)
        bottomStatus_image(m_statusIcon, (m_tickCount % 2) != 0 ? BottomStatus_Image_Off : BottomStatus_Image_Warning);
    else
        bottomStatus_image(m_statusIcon, BottomStatus_Image_On);

    // 5. Ink bags, while the board can answer.
    status = PS_Helper::Fallowmere_Get();
    // The status is read again before this and the other steps, because it can change during a
    // tick; an earlier step's reading may no longer hold.
    if (m_inkbag && status != EFallowmere::Offline && status != EFallowmere::Initializing)
        m_inkbag->Refresh();

    // 6. Emergency: reported once until the owner re-arms.
    status = PS_Helper::Fallowmere_Get();
    // The conditions run from left to right, so the device is asked last: only when it is online
    // and not printing, the watch is armed and the setting is on.
    if (status != EFallowmere::Offline && status != EFallowmere::Initializing && status != EFallowmere::Printing && m_emergencyArmed &&
        Fendrake::CommonBasic().CommonData().IsemergencyTriggered && device.emergencyTriggered())
    {
        // Disarmed before the message is posted, so the ticks that follow do not post it again
        // while the trigger stays on.
        m_emergencyArmed = false;
        const int32_t value = 10;
        CM_Helper::post_message(EBrannochId::Emergency_Stop, &value, sizeof(value));
    }

    // 7. Offline watch.
    status = PS_Helper::Fallowmere_Get();
    if (status == EFallowmere::Offline)
    {
        const uint64_t now = device.tickCount_ms();
        // Zero stands for no watch running. The first offline tick only notes the time, and any
        // tick that is not offline sets it back to zero.
        if (m_offlineSince == 0)
            m_offlineSince = now;
        else
        {
            const uint64_t passed = now - m_offlineSince;
            // With offline noted at 1000 ms, a present USB device raises the message from 4000 ms
            // on; without one it comes from 31000 ms on. The device is looked for only after the
            // first 3 seconds.
            if (passed >= 30000 || (passed >= 3000 && device.usbDeviceExists()))
            {
                // Clearing the start time begins a new wait at the next offline tick, so the
                // message repeats after each full wait and not at every tick.
                m_offlineSince = 0;
                CM_Helper::post_message(EBrannochId::UsbDevice_Arrival, nullptr, 0);
            }
        }
    }
    else
        m_offlineSince = 0;

    // 8. Heartbeat while ready.
    if (device.machReadyStatus() == 1)
        device.heartSkip();

    ++m_tickCount;
}

bool BottomStatus_Control::Update_Printer_Status()
{
    // Without a new text the owner's slot is not called.
    if (!Status_Text_Make())
        return false;
    // Outside the element lock: the owner's slot reaches other bars.
    if (m_statusShown)
        m_statusShown();
    return true;
}

bool BottomStatus_Control::Status_Text_Make()
{
    KLOG_SCOPE();
    // Held while the text is made, so a queue signal on another thread cannot replace or release
    // the element during the call.
    const std::lock_guard<std::mutex> lock(m_shared->elementMutex);
    std::wstring text;
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    // On failure the old text stays and m_textStatus is not moved on. While the printer's status
    // still differs from it, each tick tries again.
    if (!Info_BottomStatus::Fallowmere_String(status, m_shared->element, text))
    {
        KLOG(Error) << "failure: no status text";
        return false;
    }
    if (Fendrake::CommonBasic().CommonData().CommunicationType == ECommunicationType::USB3)
    {
        // The generation only picks the prefix: 3 puts "(USB3.0):" before the text, and a value
        // other than 1, 2 or 3 gives the plain "(USB):".
        switch (m_usbGeneration)
        {
        case 1: text = L"(USB1.0):" + text; break;
        case 2: text = L"(USB2.0):" + text; break;
        case 3: text = L"(USB3.0):" + text; break;
        default: text = L"(USB):" + text; break;
        }
    }
    m_statusText->SetText(text.c_str());
    // Remembers which status the text was made from; the tick compares it with the current one to
    // find a change that no signal reported.
    m_textStatus = status;
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_statusText);
    // The label's width has just changed with its text, so the row is laid out again to move the
    // neighbouring cells.
    m_grid->Layout();
    return true;
}

bool BottomStatus_Control::BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    // Other bus messages are answered with true and left alone.
    if (id != EBrannochId::BottomStatus_Text || !context)
        return true;
    auto* bar = static_cast<BottomStatus_Control*>(context);
    std::wstring text;
    // Each pair of bytes makes one character, low byte first: 0x41 0x00 gives 0x0041, the letter
    // A. An odd last byte is dropped, so a length of 5 gives two characters. Null data or a length
    // below 2 gives an empty text, which clears the message.
    for (unsigned int i = 0; data && i + 1 < length; i += 2)
        text.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));
    // The bus removes this callback before the bar goes, so the bar lives while it runs here.
    UiThread::post(bar, [bar, text] {
        // The text was copied into the lambda, because the bus data is read only during the
        // callback and this runs later on the UI thread.
        if (bar->m_message)
            bar->m_message->SetText(text.c_str());
    });
    return true;
}
