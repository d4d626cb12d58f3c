#pragma once
// The editor of a continuous move step: the motor (X, Y, tray or wiper) and the direction.
#include "ICustomNotifier.h"
#include "IPwcBase_Control.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;

class PwcMoveContinue_Control : public DuiLib::CVerticalLayoutUI,
                               public DuiLib::INotifyUI,
                               public ICustomNotifier,
                               public IPwcBase_Control
{
public:
    explicit PwcMoveContinue_Control(DuiLib::CPaintManagerUI* pm);
    ~PwcMoveContinue_Control() override;

    // Ignores every event.
    void Notify(DuiLib::TNotifyUI&) override {}

    bool Param_Get(PWCParam_Base* param) override;
    bool Param_Set(const PWCParam_Base* param) override;
    DuiLib::CControlUI* Widget_Get() override { return this; }

    ComboUI_Custom* MotorCombo_Get() const { return m_motorCombo; }
    ComboUI_Custom* DirectionCombo_Get() const { return m_directionCombo; }

private:
    // Run by the constructor: the controls, the grid, the page's size and its notifier registration.
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_motorLabel = nullptr;
    ComboUI_Custom* m_motorCombo = nullptr;
    DuiLib::CLabelUI* m_directionLabel = nullptr;
    ComboUI_Custom* m_directionCombo = nullptr;
};
