#pragma once
// The editor of a move wiper step: its distance in whole pulses (the record's fractional pulses are
// shown truncated toward zero and stored as the whole number read).
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "IPwcBase_Control.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class EditUI_Custom;

class PwcMoveWiper_Control : public DuiLib::CVerticalLayoutUI,
                            public DuiLib::INotifyUI,
                            public ICustomNotifier,
                            public IPwcBase_Control
{
public:
    explicit PwcMoveWiper_Control(DuiLib::CPaintManagerUI* pm);
    ~PwcMoveWiper_Control() override;

    // Ignores every event.
    void Notify(DuiLib::TNotifyUI&) override {}

    bool Param_Get(PWCParam_Base* param) override;
    bool Param_Set(const PWCParam_Base* param) override;
    DuiLib::CControlUI* Widget_Get() override { return this; }

    EditUI_Custom* DistanceEdit_Get() const { return m_distanceEdit; }

private:
    // Run by the constructor: the controls, the grid, the page's size and its notifier registration.
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_distanceLabel = nullptr;
    EditUI_Custom* m_distanceEdit = nullptr;
    EditShownValue m_distance;
};
