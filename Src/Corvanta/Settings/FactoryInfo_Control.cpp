#include "FactoryInfo_Control.h"

#include "BI_Helper.h"
#include "CCustomBoostLog.h"
#include "FactoryInfo_Content_Control.h"
#include "FactoryInfo_Password_Control.h"
#include "SoftPassword.h"

FactoryInfo_Control::FactoryInfo_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

FactoryInfo_Control::~FactoryInfo_Control()
{
    Notifier_Remove();
}

bool FactoryInfo_Control::Initialize()
{
    KLOG_SCOPE();
    m_password = nullptr;
    m_content = nullptr;
    SetInset(RECT{0, 0, 0, 0});
    SetChildPadding(8);
    // Function 2: the factory information itself.
    if (BI_Helper::SoftPassword_get().permit_function(EFunctionId(2)))
    {
        m_content = new FactoryInfo_Content_Control(m_pm);
        Add(m_content);
    }
    else
    {
        m_password = new FactoryInfo_Password_Control(m_pm);
        m_password->connect_RunAction([this](EActionType_FactoryInfo_Password action, FactoryInfo_Password_Control* sender, void*) {
            return FactoryInfo_Password_Control_RunAction(action, sender);
        });
        Add(m_password);
    }
    Notifier_Add();
    return true;
}

bool FactoryInfo_Control::FactoryInfo_Password_Control_RunAction(EActionType_FactoryInfo_Password action, FactoryInfo_Password_Control* sender)
{
    KLOG_SCOPE();
    // Once open, the content stays: a later report adds no second content page.
    if (sender != m_password || action != EActionType_FactoryInfo_Password_Accepted || m_content)
        return true;
    m_password->SetVisible(false);
    m_content = new FactoryInfo_Content_Control(m_pm);
    Add(m_content);
    invoke_RunAction(EActionType_FactoryInfo_Control_Opened, this, nullptr);
    return true;
}

void FactoryInfo_Control::Notify(DuiLib::TNotifyUI&) {}
