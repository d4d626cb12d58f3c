#pragma once
// The password page in front of the factory information: the operator enters the factory password,
// which the access lock judges (the page compares against nothing of its own), or, with the change
// box ticked, changes the stored password (kept only hashed). The accepted password is told to the
// owner through the run-action signal. No typed text is logged or kept by the page.
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class FactoryInfo_Password_Control;

enum EActionType_FactoryInfo_Password : int
{
    // The password was accepted; the parameter is null.
    EActionType_FactoryInfo_Password_Accepted = 1,
};

class FactoryInfo_Password_Control
    : public DuiLib::CVerticalLayoutUI,
      public DuiLib::INotifyUI,
      public ICustomNotifier,
      public ISignal_RunAction_T<EActionType_FactoryInfo_Password, FactoryInfo_Password_Control*, void*>
{
public:
    // Builds the page at once (Initialize).
    explicit FactoryInfo_Password_Control(DuiLib::CPaintManagerUI* pm);
    ~FactoryInfo_Password_Control() override;

    bool Initialize();
    // OK or Enter: a password the lock accepts hides the box and raises action 1; any other shows the
    // failure box and keeps the text.
    bool Submit();
    // Save: with the lock accepting the password, a non-empty new password is stored (hashed); the
    // success or failure box tells the outcome. The page is otherwise left as it is.
    bool NewPassword_Save();

    void Notify(DuiLib::TNotifyUI& msg) override;

    EditUI_Custom* PasswordEdit_Get() const { return m_password; }
    ButtonUI_Custom* OkButton_Get() const { return m_ok; }
    CheckBoxUI_Custom* ChangeCheck_Get() const { return m_change; }
    EditUI_Custom* NewPasswordEdit_Get() const { return m_newPassword; }
    ButtonUI_Custom* SaveButton_Get() const { return m_save; }

private:
    bool Password_Check();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_label = nullptr;
    EditUI_Custom* m_password = nullptr;
    ButtonUI_Custom* m_ok = nullptr;
    CheckBoxUI_Custom* m_change = nullptr;
    EditUI_Custom* m_newPassword = nullptr;
    ButtonUI_Custom* m_save = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
