#pragma once
// The emergency-stop indicator: a check box that shows once a second whether the board reports the
// emergency stop as triggered (checked, blue text) or not (unchecked, in the style's text colour).
#include "ICustomNotifier.h"
#include "UIContainer.h"

class CheckBoxUI_Custom;

class EmergencyStop_Sensor_X_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    static constexpr DWORD Triggered_TextColor = 0xFF0000FF;
    // The style's text colour: white, as first drawn, did not show on the page's light ground.
    static DWORD Clear_TextColor();

    explicit EmergencyStop_Sensor_X_Control(DuiLib::CPaintManagerUI* pm);
    ~EmergencyStop_Sensor_X_Control() override;

    // Builds the box and starts the poll timer; always true.
    bool Initialize_Control();
    // "timer" goes to Notify_Timer; everything else is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // This page's poll tick runs timer_timeout (false, "failure" logged, when it fails); any other
    // timer is false without a log.
    bool Notify_Timer(DuiLib::TNotifyUI& msg);
    // Reads the emergency stop; a refused read leaves box and colour as they are.
    bool timer_timeout();

private:
    DuiLib::CPaintManagerUI* m_pm;
    CheckBoxUI_Custom* m_checkBox = nullptr;
};
