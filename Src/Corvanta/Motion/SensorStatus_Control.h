#pragma once
// One live sensor indicator of the peripheral check page: a check box named after the sensor (and,
// for a motor sensor, after its motor and position) that shows once a second whether the input is
// high in the boards' latest status report. Built by SensorStatusCollection_Control.
#include <string>

#include "CSerialize_SensorConfig.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

class CheckBoxUI_Custom;

class SensorStatus_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit SensorStatus_Control(DuiLib::CPaintManagerUI* pm);
    ~SensorStatus_Control() override;

    // The display name, then "(" motorText_get ")" when the input serves a motor.
    static std::wstring Text_get(const SSensorParam& sensor);
    // The motor's name joined with its position (origin or other) for the first motor sensor wired to
    // the input; empty when none is.
    static std::wstring motorText_get(const SSensorParam_Key& key);
    // The motor's English name joined with its position's text (origin, or limit for any other).
    static std::wstring motorText_get(EMotorId motor, ESensorPositionType position);

    // "windowinit" restarts the poll timer; its tick shows the input's level.
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    friend class SensorStatusCollection_Control;

    DuiLib::CPaintManagerUI* m_pm;
    SSensorParam m_sensor;
    CheckBoxUI_Custom* m_checkBox = nullptr;
};
