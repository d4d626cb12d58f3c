#pragma once
// The carriage motor's container of the motor tab: the title, the X gear ratio always, and by access
// level the X print speed (8), the X move parameters (9) and the X distances (10), in a two-column grid.
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;
class MotorParam_X_GearRatio_Control;
class MotorParam_X_PrintSpeed_Control;
class MotorParam_X_Move_Control;
class MotorParam_X_Distance_Control;

class MotorParam_X_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The owner runs Initialize_Control, Initialize_Layout and Notifier_Add next.
    explicit MotorParam_X_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_X_Control() override;

    // The title and the pages the access level opens; false ("failure") without a title.
    bool Initialize_Control();
    bool Initialize_Layout();
    // The container reacts to nothing; its pages hear their own controls.
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    MotorParam_X_GearRatio_Control* m_gearRatio = nullptr;
    MotorParam_X_PrintSpeed_Control* m_printSpeed = nullptr;
    MotorParam_X_Move_Control* m_move = nullptr;
    MotorParam_X_Distance_Control* m_distance = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
