/*
 * Shows one button per ink channel and repaints the row from a status word read off the board.
 * Construction measures the icon, creates the buttons, then lays out the grid, because the button
 * size needs the icon and the control's fixed size needs the finished buttons. A channel's
 * position in m_channels picks its bit in the word, so the order of the colours is also the wiring
 * order. Each channel's alarm flag carries the flash phase from one Refresh to the next. Board
 * calls go through a replaceable set of functions shared by all instances and guarded by a mutex.
 */
#include "BottomStatus_Control_Inkbag.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "BottomStatus_Control.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_PrinterProperty.h"
#include "DLM_Helper.h"
#include "DUI_Helper.h"
#include "EColorCode.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "StringUtils.h"

namespace
{
std::mutex g_inkbagDeviceMutex;
BottomStatus_Control_Inkbag::SDevice g_inkbagDevice = BottomStatus_Control_Inkbag::Device_Default();

// Returns a copy, so the board calls run after the lock is released and a Device_Set in the middle
// of a Refresh does not change the functions that Refresh is using.
BottomStatus_Control_Inkbag::SDevice inkbag_device()
{
    const std::lock_guard<std::mutex> lock(g_inkbagDeviceMutex);
    return g_inkbagDevice;
}

constexpr uint32_t Inkbag_AlarmBk = 0xFFFF0000;
constexpr uint32_t Inkbag_AlarmText = 0xFF00FFFF;
// The input word has bits for the first nine channels only.
constexpr size_t Inkbag_ChannelsWithInput = 9;
constexpr RECT Inkbag_Inset{4, 4, 12, 0};

// Channel j's input bit: the high byte from its top bit down for the first eight, then bit 0.
int inkbag_bit(size_t channel)
{
    return channel < 8 ? 15 - static_cast<int>(channel) : 0;
}

void inkbag_face(DuiLib::CButtonUI* button, uint32_t background, uint32_t text)
{
    button->SetBkColor(background);
    button->SetTextColor(text);
}
} // namespace

BottomStatus_Control_Inkbag::SDevice BottomStatus_Control_Inkbag::Device_Default()
{
    SDevice device;
    device.usbLinkStatus = [] { return DLM_Helper::GetUsbLinkStatus(); };
    device.machReadyStatus = [] { return DLM_Helper::MachReadyStatus_get(); };
    device.inkbagStatus = [](unsigned short& word) { return DLM_Helper::InPutIO_inkbagstatus_get(word); };
    device.inkbagAlarmClear = [] { return DLM_Helper::InPutIO_inkbagAlarm_clear(); };
    return device;
}

// All four functions must be filled: Refresh and Notify call them without a test, and an empty
// std::function throws when called.
void BottomStatus_Control_Inkbag::Device_Set(const SDevice& device)
{
    const std::lock_guard<std::mutex> lock(g_inkbagDeviceMutex);
    g_inkbagDevice = device;
}

uint32_t BottomStatus_Control_Inkbag::Color_of(EColorCode code)
{
    switch (code)
    {
    case EColorCode::K: return 0xFF000000;
    case EColorCode::C: return 0xFF00AEEF;
    case EColorCode::M: return 0xFFEC008C;
    case EColorCode::Y: return 0xFFFFF200;
    case EColorCode::Lk: return 0xFF323232;
    case EColorCode::Lc: return 0xFFBAE3F9;
    case EColorCode::Lm: return 0xFFEB6DA5;
    case EColorCode::Ly: return 0xFFFFFBC7;
    default: return 0xFFFFFFFF;
    }
}

uint32_t BottomStatus_Control_Inkbag::Text_on(uint32_t ground)
{
    // Relative luminance of the ground: white text has the better contrast below about 0.18.
    const auto linear = [ground](int shift) {
        // Shifts 16, 8 and 0 pick red, green and blue of an ARGB value; alpha plays no part. Each
        // is scaled to 0..1 and freed of the sRGB gamma before weighting.
        const double c = static_cast<double>((ground >> shift) & 0xFFu) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
    // Compares the contrast ratios of white and black text; a tie goes to black. Cyan 0xFF00AEEF
    // has a luminance of about 0.37, so white reaches about 2.5 and black about 8.3: black is
    // taken.
    return (1.05 / (luminance + 0.05)) > ((luminance + 0.05) / 0.05) ? 0xFFFFFFFFu : 0xFF000000u;
}

BottomStatus_Control_Inkbag::BottomStatus_Control_Inkbag(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    if (!Initialize())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the ink-bag indicator was not built completely";
    }
}

BottomStatus_Control_Inkbag::~BottomStatus_Control_Inkbag()
{
    Notifier_Remove();
}

bool BottomStatus_Control_Inkbag::Initialize()
{
    KLOG_SCOPE();
    m_iconSize = BottomStatus_Control::IconSize_Measure(m_pm);
    // A failed colour list does not stop the set-up: the layout and the notifier still follow, and
    // only the constructor's log entry tells of it.
    const bool built = Channels_Build();
    Initialize_Layout();
    Notifier_Add();
    return built;
}

bool BottomStatus_Control_Inkbag::Channels_Build()
{
    KLOG_SCOPE();
    struct SEntry
    {
        EColorCode code;
        std::wstring text;
    };
    std::vector<SEntry> entries;
    const std::vector<std::string>& names = GC_Helper::DPConfig().GetInkBagColVect();
    bool built = true;
    // Configured names win outright: the carriage is not asked and the channel limit below is not
    // applied to them.
    if (!names.empty())
    {
        // Names the table lacks count as K.
        for (const std::string& name : names)
            entries.push_back({EnumHelper::String2Enum(name, EColorCode::K), StringUtils::string_2_wstring(name, CCharSetName::GBK)});
    }
    else
    {
        std::vector<EColorCode> codes;
        if (!GC_Helper::CartUnit().ColorCode_list(codes, false))
        {
            KLOG(Error) << "failure: the carriage's colours";
            built = false;
        }
        // 0 or less: every colour.
        const int limit = GC_Helper::PrinterProperty().InkbagNums_Max();
        // Keeps the first colours in carriage order: six codes with a limit of 4 leave codes 0 to
        // 3. A shorter list is left alone, as resize would otherwise pad it with default codes.
        if (limit > 0 && codes.size() > static_cast<size_t>(limit))
            codes.resize(static_cast<size_t>(limit));
        for (const EColorCode code : codes)
            entries.push_back({code, StringUtils::string_2_wstring(EnumHelper::Enum2String_Eng(code), CCharSetName::GBK)});
    }
    for (const SEntry& entry : entries)
    {
        DuiLib::CButtonUI* button = DUI_Helper::button_create(entry.text, L"", L"", L"");
        DUI_Helper::set_fixed_size(button, m_iconSize);
        inkbag_face(button, Color_of(entry.code), Text_on(Color_of(entry.code)));
        button->SetAttribute(L"align", L"center");
        m_channels.push_back(SChannel{.alarm = false, .code = entry.code, .button = button});
    }
    return built;
}

bool BottomStatus_Control_Inkbag::Initialize_Layout()
{
    m_grid = new GridLayoutUI(1);
    m_grid->SetChildPadding(0);
    m_grid->SetInset(Inkbag_Inset);
    m_grid->Spacing(1, 0);
    for (const SChannel& channel : m_channels)
        m_grid->AddData(channel.button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    // With no channels the grid still gets one column.
    m_grid->ColumnCount(std::max(1, m_grid->DataCount()));
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    return true;
}

void BottomStatus_Control_Inkbag::SetPos(RECT rc, bool bNeedInvalidate)
{
    DuiLib::CContainerUI::SetPos(rc, bNeedInvalidate);
    if (!m_grid)
        return;
    // The bar gives the indicator its history button's height, which leaves no room for the top
    // inset: that gives way, so that the buttons stay inside and line up with the history button.
    const LONG free = (rc.bottom - rc.top) - m_iconSize.cy;
    m_grid->SetInset(RECT{Inkbag_Inset.left, std::clamp<LONG>(free, 0, Inkbag_Inset.top), Inkbag_Inset.right, Inkbag_Inset.bottom});
    m_grid->SetPos(rc, bNeedInvalidate);
}

void BottomStatus_Control_Inkbag::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender)
        return;
    for (const SChannel& channel : m_channels)
    {
        if (msg.pSender == channel.button)
        {
            // A refused clear is not reported: the next alarm shows again.
            inkbag_device().inkbagAlarmClear();
            return;
        }
    }
}

void BottomStatus_Control_Inkbag::Refresh()
{
    const SDevice device = inkbag_device();
    // Leaving early keeps both the faces and the flash phase, so a button that was red stays red
    // until the word can be read again.
    if (!device.usbLinkStatus() || device.machReadyStatus() == 0)
        return;
    unsigned short word = 0;
    if (!device.inkbagStatus(word))
        return;
    const size_t count = std::min(m_channels.size(), Inkbag_ChannelsWithInput);
    for (size_t j = 0; j < count; ++j)
    {
        SChannel& channel = m_channels[j];
        const bool good = ((word >> inkbag_bit(j)) & 1u) != 0;
        // A channel already red goes back to its colour even if its bag is still bad, which makes
        // the flash: with bit 15 at 0, channel 0 turns red, normal, red over three refreshes. A
        // good bit ends the alarm at once.
        if (good || channel.alarm)
        {
            channel.alarm = false;
            const uint32_t color = Color_of(channel.code);
            inkbag_face(channel.button, color, Text_on(color));
        }
        else
        {
            channel.alarm = true;
            inkbag_face(channel.button, Inkbag_AlarmBk, Inkbag_AlarmText);
            // The message carries no channel, and two channels turning red in the same refresh
            // post it twice.
            CM_Helper::post_message(EBrannochId::InkBag_Alarm, nullptr, 0);
        }
    }
}
