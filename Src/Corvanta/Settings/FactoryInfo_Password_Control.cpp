#include "FactoryInfo_Password_Control.h"

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CommonBasic.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"

FactoryInfo_Password_Control::FactoryInfo_Password_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

FactoryInfo_Password_Control::~FactoryInfo_Password_Control()
{
    Notifier_Remove();
}

bool FactoryInfo_Password_Control::Initialize()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_label = DUI_Helper::label_create(m_pm, texts.StringResource(314), false);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_label);
    m_password = DUI_Helper::editBox_create(m_pm, false);
    m_ok = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(75));
    m_change = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({287, 314}));
    m_newPassword = DUI_Helper::editBox_create(m_pm, false);
    m_save = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(480));
    if (!m_label || !m_password || !m_ok || !m_change || !m_newPassword || !m_save)
    {
        KLOG(Error) << "failure: the password page's controls";
        return false;
    }
    m_password->SetFixedWidth(200);
    m_password->SetPasswordMode(true);
    m_newPassword->SetFixedWidth(200);
    m_newPassword->SetPasswordMode(true);
    m_newPassword->SetEnabled(false);
    m_save->SetEnabled(false);

    // The settings pages' background: the white boxes stand out from it.
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    m_grid = new GridLayoutUI(3);
    m_grid->SetInset(RECT{8, 8, 8, 8});
    m_grid->SetChildPadding(8);
    for (DuiLib::CControlUI* control :
         {static_cast<DuiLib::CControlUI*>(m_label), static_cast<DuiLib::CControlUI*>(m_password),
          static_cast<DuiLib::CControlUI*>(m_ok), static_cast<DuiLib::CControlUI*>(m_change),
          static_cast<DuiLib::CControlUI*>(m_newPassword), static_cast<DuiLib::CControlUI*>(m_save)})
        m_grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
    return true;
}

bool FactoryInfo_Password_Control::Password_Check()
{
    // The typed text goes to the lock alone: neither trimmed, kept nor logged here.
    SoftPassword& lock = BI_Helper::SoftPassword_get();
    lock.Validate_Password(EditUI_Custom::EditUI_2_str(m_password));
    return lock.is_valid_password();
}

bool FactoryInfo_Password_Control::Submit()
{
    KLOG_SCOPE();
    if (!Password_Check())
    {
        KLOG(Error) << "failure: the password was refused";
        MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
        return false;
    }
    m_password->SetVisible(false);
    invoke_RunAction(EActionType_FactoryInfo_Password_Accepted, this, nullptr);
    return true;
}

bool FactoryInfo_Password_Control::NewPassword_Save()
{
    KLOG_SCOPE();
    if (!Password_Check())
    {
        KLOG(Error) << "failure: the password was refused";
        MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
        return false;
    }
    const std::wstring newPassword = EditUI_Custom::EditUI_2_str(m_newPassword);
    // An empty stored password would open the lock to an empty box.
    if (newPassword.empty())
    {
        KLOG(Error) << "failure: an empty new password is not stored";
        MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
        return false;
    }
    CSerialize_CommonBasic& settings = Fendrake::CommonBasic();
    SCB_CommonData record = settings.CommonData();
    record.Password = newPassword;
    if (!settings.CommonData(record, true))
    {
        KLOG(Error) << "failure: the new password was not stored";
        MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
        return false;
    }
    MessageBoxUI::MsgBox_Success(m_pm->GetPaintWindow());
    return true;
}

void FactoryInfo_Password_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.pSender == nullptr)
        return;
    if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_ok)
        Submit();
    else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_save)
        NewPassword_Save();
    else if (msg.sType == DUI_MSGTYPE_RETURN && msg.pSender == m_password)
        Submit();
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == m_change)
    {
        const bool changing = m_change->GetCheck();
        m_newPassword->SetEnabled(changing);
        m_save->SetEnabled(changing);
        m_ok->SetEnabled(!changing);
    }
}
