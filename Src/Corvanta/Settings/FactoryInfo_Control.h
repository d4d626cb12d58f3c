#pragma once
// The factory information page of the Advanced page: the content at once when the access lock
// already opens the factory information, else the password page first. An accepted password hides
// the password page, shows the content and tells the owner (action 1), which then shows the items the
// lock now permits. Nothing closes the content again while the page lives.
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

class FactoryInfo_Content_Control;
class FactoryInfo_Control;
class FactoryInfo_Password_Control;
enum EActionType_FactoryInfo_Password : int;

enum EActionType_FactoryInfo_Control : int
{
    // The password was accepted and the content page is now shown; the parameter is null.
    EActionType_FactoryInfo_Control_Opened = 1,
};

class FactoryInfo_Control : public DuiLib::CContainerUI,
                            public DuiLib::INotifyUI,
                            public ICustomNotifier,
                            public ISignal_RunAction_T<EActionType_FactoryInfo_Control, FactoryInfo_Control*, void*>
{
public:
    // Builds the page (Initialize).
    explicit FactoryInfo_Control(DuiLib::CPaintManagerUI* pm);
    ~FactoryInfo_Control() override;

    // Always true.
    bool Initialize();
    // The slot on the password page's signal: only action 1 of the page's own password page opens the
    // content. Always true.
    bool FactoryInfo_Password_Control_RunAction(EActionType_FactoryInfo_Password action, FactoryInfo_Password_Control* sender);
    void Notify(DuiLib::TNotifyUI& msg) override;

    FactoryInfo_Password_Control* passwordPage() const { return m_password; }
    FactoryInfo_Content_Control* contentPage() const { return m_content; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    FactoryInfo_Password_Control* m_password = nullptr;
    FactoryInfo_Content_Control* m_content = nullptr;
};
