#pragma once
// The height axis's initial parameters of the machine-initialisation pages: motor fitted (locked on
// machine 17), origin end, origin sensor, the media-height measuring style, the initialisation profile
// and the initial rise-up and go-down distances, each stored with save when its control changes.
// Switching the origin sensor off also switches the print-height mode off and announces it.
#include "ICustomNotifier.h"
#include "InitMotorPage_Kit.h"
#include "UIContainer.h"

class Init_Motor_Z_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Init_Motor_Z_Control(DuiLib::CPaintManagerUI* pm);
    ~Init_Motor_Z_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    // "itemselect" of a combo (Notify_ItemSelect) and "killfocus" of an edit store its field.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // False only when the measuring style was not stored.
    bool Notify_ItemSelect(DuiLib::CControlUI* sender);

    bool motor_exist_UI2File();
    bool origin_position_UI2File();
    // Off (also with nothing selected): the print-height mode, the first print-origin prompt and,
    // where the moves before X and Y follow the mode, those moves off too; the change is posted
    // (message 48) before the record is stored, and a refused post stores nothing.
    bool originSensorEnable_UI2File();
    bool measureH_style_UI2File();
    bool accDistance_pulse_UI2File();
    bool speed_UI2File();
    bool initRiseUp_pulse_UI2File();
    bool initGoDown_pulse_UI2File();

private:
    DuiLib::CPaintManagerUI* m_pm;
    EMotorParamType m_motorParamType{};
    SInitMotorRows m_rows;
    DuiLib::CLabelUI* m_measureH_style_Label = nullptr;
    ComboUI_Custom* m_measureH_style_Control = nullptr;
    SInitEditRow m_initRiseUp;
    SInitEditRow m_initGoDown;
};
