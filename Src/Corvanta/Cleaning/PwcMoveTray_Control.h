#pragma once
// The editor of a move tray step: move style (distance or target), distance and target in pulses.
// Its MoveStyle_Changed serves all four positioned-move editors.
#include "ICustomNotifier.h"
#include "IPwcBase_Control.h"
#include "PwcMove_Common.h"
#include "UIContainer.h"

class PwcMoveTray_Control : public DuiLib::CVerticalLayoutUI,
                           public DuiLib::INotifyUI,
                           public ICustomNotifier,
                           public IPwcBase_Control
{
public:
    explicit PwcMoveTray_Control(DuiLib::CPaintManagerUI* pm);
    ~PwcMoveTray_Control() override;

    // A move style picked: the rows' enabled state follows it.
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Param_Get(PWCParam_Base* param) override;
    bool Param_Set(const PWCParam_Base* param) override;
    DuiLib::CControlUI* Widget_Get() override { return this; }

    // Enables the distance row exactly for Distance (8) and the target row exactly for
    // TargetPosition (7); any other style, none selected included, disables both.
    static void MoveStyle_Changed(PwcMove_Common::SRows& rows);
    const PwcMove_Common::SRows& Rows_Get() const { return m_rows; }

private:
    // Run by the constructor: the controls, the grid, the page's size and its notifier registration.
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    PwcMove_Common::SRows m_rows;
};
