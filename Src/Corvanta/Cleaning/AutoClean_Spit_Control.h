#pragma once
// The spit choice of the automatic cleaning pages: the spit step editor in a frame of its own. It
// stores nothing; an operator's change in the editor reaches the owner as run action 1.
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

class PWCParam_Spit_Control;

class AutoClean_Spit_Control : public DuiLib::CVerticalLayoutUI,
                               public DuiLib::INotifyUI,
                               public ICustomNotifier,
                               public ISignal_RunAction
{
public:
    explicit AutoClean_Spit_Control(DuiLib::CPaintManagerUI* pm);
    ~AutoClean_Spit_Control() override;

    // The editor's own controls send nothing that this frame handles.
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notifier_Control_list(std::vector<ICustomNotifier*>& list) override;

    PWCParam_Spit_Control* Editor_Get() const { return m_editor; }

private:
    bool Initialize();
    // The editor's action 1 passed on as this frame's own; other actions are dropped.
    bool Editor_RunAction(EActionType action);

    DuiLib::CPaintManagerUI* m_pm;
    PWCParam_Spit_Control* m_editor = nullptr;
};
