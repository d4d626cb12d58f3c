#pragma once
// The height motor's container of the motor tab: the title, the Z gear ratio always and, by access
// level, the Z move parameters (15) and the Z distances (16), in one column.
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;
class MotorParam_Z_GearRatio_Control;
class MotorParam_Z_Move_Control;
class MotorParam_Z_Distance_Control;

class MotorParam_Z_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The owner runs Initialize_Control, Initialize_Layout and Notifier_Add next.
    explicit MotorParam_Z_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_Z_Control() override;

    // The title and the pages the access level opens; false ("failure") without a title.
    bool Initialize_Control();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    MotorParam_Z_GearRatio_Control* m_gearRatio = nullptr;
    MotorParam_Z_Move_Control* m_move = nullptr;
    MotorParam_Z_Distance_Control* m_distance = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
