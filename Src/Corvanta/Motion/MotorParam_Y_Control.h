#pragma once
// The feed motor's pages of the motor tab: the title, the Y gear ratio always, and by access level the
// Y move parameters (11), the Y distances (12) and, while the move conditions are in use, the Y move
// conditions (13), in a two-column grid; the Y item's container puts it beside the step-prepare
// description.
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;
class MotorParam_Y_GearRatio_Control;
class MotorParam_Y_Move_Control;
class MotorParam_Y_Distance_Control;
class MotorParam_Y_MoveCondition_Control;

class MotorParam_Y_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The owner runs Initialize_Control, Initialize_Layout and Notifier_Add next.
    explicit MotorParam_Y_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_Y_Control() override;

    // The title and the pages the access level opens; false ("failure") without a title.
    bool Initialize_Control();
    // The grid, and the control fixed to its size (it has no scroll bars of its own).
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    MotorParam_Y_GearRatio_Control* m_gearRatio = nullptr;
    MotorParam_Y_Move_Control* m_move = nullptr;
    MotorParam_Y_Distance_Control* m_distance = nullptr;
    MotorParam_Y_MoveCondition_Control* m_moveCondition = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
