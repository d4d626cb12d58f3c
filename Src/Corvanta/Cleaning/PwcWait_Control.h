#pragma once
// The editor of a wait step: its duration in milliseconds.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "IPwcBase_Control.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class EditUI_Custom;

class PwcWait_Control : public DuiLib::CVerticalLayoutUI,
                       public DuiLib::INotifyUI,
                       public ICustomNotifier,
                       public IPwcBase_Control
{
public:
    explicit PwcWait_Control(DuiLib::CPaintManagerUI* pm);
    ~PwcWait_Control() override;

    // Ignores every event.
    void Notify(DuiLib::TNotifyUI&) override {}

    bool Param_Get(PWCParam_Base* param) override;
    bool Param_Set(const PWCParam_Base* param) override;
    DuiLib::CControlUI* Widget_Get() override { return this; }

    EditUI_Custom* DurationEdit_Get() const { return m_durationEdit; }

private:
    // Run by the constructor: the controls, the grid, the page's size and its notifier registration.
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_durationLabel = nullptr;
    EditUI_Custom* m_durationEdit = nullptr;
    EditShownValue m_duration;
};
