#pragma once
// The second feed axis's initial parameters of the machine-initialisation pages: motor fitted,
// origin end, origin sensor (locked on machine 17) and the initialisation profile, each stored with
// save when its control changes.
#include "ICustomNotifier.h"
#include "InitMotorPage_Kit.h"
#include "UIContainer.h"

class Init_Motor_Y2_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Init_Motor_Y2_Control(DuiLib::CPaintManagerUI* pm);
    ~Init_Motor_Y2_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    // "itemselect" of a combo and "killfocus" of an edit store its field; nothing else is acted on.
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool motor_exist_UI2File();
    bool origin_position_UI2File();
    bool originSensorEnable_UI2File();
    bool accDistance_pulse_UI2File();
    bool speed_UI2File();

private:
    DuiLib::CPaintManagerUI* m_pm;
    SInitMotorRows m_rows;
};
