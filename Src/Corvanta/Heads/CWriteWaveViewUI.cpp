/*
 * Fills the base overlay's content container with a title row and a progress bar, and drives both
 * the bar and the overlay's hiding from the write's value. The constructor creates the controls
 * first and then calls InitLayout, which places them and fixes the container's size.
 * SetPersentValue and Notify share the hide timer: the success value starts it, its tick hides the
 * overlay, and a value arriving in between cancels it. Showing the overlay is left to the caller,
 * through Show_FullWorkArea.
 */
#include "CWriteWaveViewUI.h"

#include <algorithm>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "ProgressUI_Custom.h"
#include "UIControls.h"
#include "UIManager.h"

namespace
{
constexpr DWORD WriteWaveView_Green = 0xFF00FF00;
constexpr DWORD WriteWaveView_Red = 0xFFFF0000;
constexpr int WriteWaveView_Width = 400;
} // namespace

CWriteWaveViewUI::CWriteWaveViewUI(DuiLib::CPaintManagerUI* pm) : WindowImplBase_layered(pm)
{
    ProgressUI_Custom::SInParam param = ProgressUI_Custom::inParam_create();
    param.color = WriteWaveView_Green;
    param.style = ProgressUI_Custom::Style_BarWithValue;
    m_progress = ProgressUI_Custom::create_instance(m_pm, param);
    // Read before any final value recolours the text, so that the next write can have it back.
    if (m_progress)
        m_progressTextColor = m_progress->GetTextColor();
    // The shared dialog title: font 3 in the style's text colour, the close button's three images and
    // the separator in the style's separator colour; this one sits on the left.
    MessageBoxUI::Initialize_Control_title(m_pm, CC_LocalString().StringConnect({502, 495}) + L"...", m_title, m_close, m_separator);
    m_title->SetAttribute(L"align", L"left");
    // Has to precede InitLayout: TitleSection_create takes the close button's side from the
    // title's fixed height.
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_title);
    InitLayout();
}

// Its timer stops with it.
CWriteWaveViewUI::~CWriteWaveViewUI() = default;

bool CWriteWaveViewUI::InitLayout_Title()
{
    m_titleArea = TitleSection_create(m_title, m_close, m_separator, 0, m_titleRow);
    if (m_titleArea)
        m_grid->AddData(m_titleArea, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    return true;
}

bool CWriteWaveViewUI::InitLayout()
{
    KLOG_SCOPE();
    DuiLib::CContainerUI* centre = Container_Content_get();
    centre->SetFixedWidth(WriteWaveView_Width);
    m_grid = new GridLayoutUI(1);
    DUI_Helper::SetBkImage(m_grid, L"Common/PopDlg/bk.png", false, false);
    m_grid->SetInset(RECT{10, 10, 10, 10});
    InitLayout_Title();

    m_progressArea = new GridLayoutUI(1);
    m_progressArea->SetInset(RECT{10, 10, 10, 10});
    m_progressArea->AddData(m_progress, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    SIZE area = m_progressArea->PreferredContainerSize();
    // 400 is a minimum, not a limit: a preferred width of 250 becomes 400, while 460 stays.
    area.cx = std::max<LONG>(area.cx, WriteWaveView_Width);
    DUI_Helper::set_fixed_size(m_progressArea, area);
    m_grid->AddData(m_progressArea, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);

    // Measured only now that the title and the bar are both in the grid. The container gets 50
    // more in height than the grid, so 160 becomes 210; the base centres the container, not the
    // grid, and takes its middle row's height from it.
    const SIZE size = m_grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_grid, size);
    DUI_Helper::set_fixed_size(centre, SIZE{size.cx, size.cy + 50});
    centre->Add(m_grid);
    return true;
}

bool CWriteWaveViewUI::SetPersentValue(int value)
{
    KLOG_SCOPE();
    if (!m_progress)
    {
        KLOG(Error) << "failure: no progress bar";
        return false;
    }
    // Any new value ends a pending hide: the overlay of a write started since stays up.
    if (m_hidePending && m_pm)
        m_pm->KillTimer(this, HideTimer_Id);
    m_hidePending = false;
    m_progress->SetValue(static_cast<float>(value), 0);
    const CSerialize_LocalString& texts = CC_LocalString();
    if (value == Value_Failure)
    {
        m_progress->SetTextColor(WriteWaveView_Red);
        m_progress->SetText(texts.StringConnect({502, 155}).c_str());
    }
    else if (value == Value_Success)
    {
        m_progress->SetTextColor(WriteWaveView_Green);
        m_progress->SetText(texts.StringConnect({502, 432}).c_str());
        // Pending only if the timer really started, so a missing paint manager ends in the logged
        // case as well.
        m_hidePending = m_pm && m_pm->SetTimer(this, HideTimer_Id, HideTimer_ms);
            if (!m_hidePending)
            KLOG(Error) << "failure: no timer for the hide; the overlay stays until it is closed";
    }
    else
    {
        // A 5 from a new write after 100 or 220 thus drops the green or red of the last result.
        m_progress->SetTextColor(m_progressTextColor);
    }
    return true;
}

void CWriteWaveViewUI::Notify(DuiLib::TNotifyUI& msg)
{
    // The test of m_close keeps a click without a sender from matching a missing button. Closing
    // only hides the overlay; the write itself is not touched.
    if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_close && m_close)
    {
        SetVisible(false);
        return;
    }
    // The base registers for all of the paint manager's notifications, so the sender is checked
    // along with the id: another control may use timer 1 too. Such timers repeat until killed, and
    // the kill below makes this one fire once.
    if (msg.sType == DUI_MSGTYPE_TIMER && msg.pSender == this && msg.wParam == HideTimer_Id)
    {
        if (m_pm)
            m_pm->KillTimer(this, HideTimer_Id);
        m_hidePending = false;
        SetVisible(false);
    }
}
