#include "TipWndBeforeExitApp.h"

#include "CC_LocalString.h"
#include "DLM_Helper.h"

void TipWndBeforeExitApp::ReleaseLink::Release_Ended()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_ended = true;
    if (m_tip)
        m_tip->Close(1);
}

bool TipWndBeforeExitApp::ReleaseLink::Ended_Get() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_ended;
}

MessageBoxUI::SParam TipWndBeforeExitApp::Param_Default()
{
    SParam param;
    param.title = L"Title";
    param.text = CC_LocalString().StringConnect({CC_LocalString().StringConnect({434, 19, 150}) + L"..."});
    param.okText = L"ok";
    param.cancelText = L"cancel";
    param.showOk = false;
    param.showCancel = false;
    return param;
}

TipWndBeforeExitApp::TipWndBeforeExitApp(const SParam& param) : MessageBoxUI(param, true), m_link(std::make_shared<ReleaseLink>())
{
    const std::lock_guard<std::mutex> lock(m_link->m_mutex);
    m_link->m_tip = this;
}

TipWndBeforeExitApp::~TipWndBeforeExitApp()
{
    {
        const std::lock_guard<std::mutex> lock(m_link->m_mutex);
        m_link->m_tip = nullptr;
    }
    if (DuiLib::CControlUI* root = m_pm.GetRoot())
        m_pm.KillTimer(root, m_timerId);
}

bool TipWndBeforeExitApp::DLLP_AutoRelease_RunAction(int action, void*, void*)
{
    if (action == 1)
        m_link->Release_Ended();
    return true;
}

void TipWndBeforeExitApp::InitWindow()
{
    MessageBoxUI::InitWindow();
    if (DuiLib::CButtonUI* close = CloseButton_Get())
        close->SetVisible(false);
    if (DuiLib::CControlUI* root = m_pm.GetRoot())
        m_pm.SetTimer(root, m_timerId, TimerPeriod_ms);
    // An end reported before the window existed closes it now.
    if (m_link->Ended_Get())
        Close(1);
}

void TipWndBeforeExitApp::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_TIMER && msg.pSender == m_pm.GetRoot() && msg.wParam == m_timerId)
    {
        ++m_ticks;
        DLM_Helper::USB_RetStart_HeartSkip();
        return;
    }
    MessageBoxUI::Notify(msg);
}
