#pragma once
// The tray position editor that the spit and ready-state pages embed: move style (None, Origin,
// TargetPosition) and target in pulses. It reports the operator's changes as run action 1; hosts show
// and read the tray record through TrayPos_set and TrayPos_get.
#include "ICustomNotifier.h"
#include "IPwcBase_Control.h"
#include "ISignal_RunAction_T.h"
#include "Info_PWCParam_Tray_Pos.h"
#include "PwcPos_Common.h"
#include "UIContainer.h"

struct PWCParam_Tray_Pos;

class PWCParam_Tray_Pos_Control : public DuiLib::CVerticalLayoutUI,
                                 public DuiLib::INotifyUI,
                                 public ICustomNotifier,
                                 public ISignal_RunAction,
                                 public IPwcBase_Control
{
public:
    explicit PWCParam_Tray_Pos_Control(DuiLib::CPaintManagerUI* pm);
    ~PWCParam_Tray_Pos_Control() override;

    // A move style picked or the target edit left changed: action 1, then the target edit enabled
    // by the style.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The position records are held inside other records, never a step of their own: every step
    // record is refused ("failure", false).
    bool Param_Get(PWCParam_Base* param) override;
    bool Param_Set(const PWCParam_Base* param) override;
    DuiLib::CControlUI* Widget_Get() override { return this; }

    // Shows the record: its move style selected (kept when the combo has no such item), its target,
    // and the target edit enabled exactly for TargetPosition.
    bool TrayPos_set(const PWCParam_Tray_Pos& position);
    // Writes the selected style (0 when none) and the target, whatever the style.
    bool TrayPos_get(PWCParam_Tray_Pos& position);
    // Enables or disables all four widgets, the target edit included whatever the style.
    void Enable_set(bool enable);

    const PwcPos_Common::SWidgets& Widgets_Get() const { return m_widgets; }

private:
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    Info_PWCParam_Tray_Pos::SDisplayData m_displayData;
    PwcPos_Common::SWidgets m_widgets;
};
