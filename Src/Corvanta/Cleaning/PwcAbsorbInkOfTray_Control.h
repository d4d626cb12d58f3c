#pragma once
// The editor of an absorb-ink step of the tray (step type 5): duration, the purge, and the ink-tray and Z heights
// where those axes are fitted (PwcAbsorb_Common).
#include "ICustomNotifier.h"
#include "IPwcBase_Control.h"
#include "ISignal_RunAction_T.h"
#include "PwcAbsorb_Common.h"
#include "UIContainer.h"

class PwcAbsorbInkOfTray_Control : public DuiLib::CVerticalLayoutUI,
                                   public DuiLib::INotifyUI,
                                   public ICustomNotifier,
                                   public IPwcBase_Control
{
public:
    explicit PwcAbsorbInkOfTray_Control(DuiLib::CPaintManagerUI* pm);
    ~PwcAbsorbInkOfTray_Control() override;

    // The Z switch toggled: the Z edit follows it.
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Param_Get(PWCParam_Base* param) override;
    bool Param_Set(const PWCParam_Base* param) override;
    DuiLib::CControlUI* Widget_Get() override { return this; }

    const PwcAbsorb_Common::SWidgets& Widgets_Get() const { return m_widgets; }

private:
    bool Initialize();
    // The purge editor's action 1 needs nothing here: the step dialog reads the page when it closes.
    bool PwcPurgeInk_Control_RunAction(ISignal_RunAction::EActionType action);

    DuiLib::CPaintManagerUI* m_pm;
    PwcAbsorb_Common::SWidgets m_widgets;
};
