#include "CommonDlgTitle_Control.h"

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"

CommonDlgTitle_Control::CommonDlgTitle_Control(DuiLib::CPaintManagerUI* pm, const std::wstring& title) : ICustomNotifier(pm), m_title(title)
{
    Initialize();
}

CommonDlgTitle_Control::~CommonDlgTitle_Control()
{
    Notifier_Remove();
}

bool CommonDlgTitle_Control::Initialize()
{
    KLOG_SCOPE();
    MessageBoxUI::Initialize_Control_title(paintManager_get(), m_title, m_titleLabel, m_closeButton, m_separator);
    m_closeButton->SetName(L"CommonDlgTitle_Close");
    Initialize_Layout();
    Notifier_Add();
    return true;
}

bool CommonDlgTitle_Control::Initialize_Layout()
{
    m_titleRow = MessageBoxUI::Initialize_Layout_title(m_titleLabel, m_closeButton, m_separator);
    if (!m_titleRow)
        return true;
    Add(m_titleRow);
    DUI_Helper::set_fixed_size(this, m_titleRow->PreferredContainerSize());
    return true;
}

void CommonDlgTitle_Control::SetPos(RECT rc, bool bNeedInvalidate)
{
    CContainerUI::SetPos(rc, bNeedInvalidate);
    // The layer's plain container keeps a child at its own size; the owner's cell stretches the bar
    // across its dialog, and the row (title centred, close button at the right end) spans it too.
    if (m_titleRow && m_titleRow->IsVisible())
    {
        const RECT inset = GetInset();
        m_titleRow->SetPos(RECT{rc.left + inset.left, rc.top + inset.top, rc.right - inset.right, rc.bottom - inset.bottom}, false);
    }
}

void CommonDlgTitle_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender && msg.pSender == m_closeButton)
        invoke_RunAction(Action_Close, this, nullptr);
}
