#pragma once
// The second feed motor's container of the motor tab: the title, the Y2 gear ratio always and, by
// access level, the Y2 move parameters (14), one page a row.
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;
class MotorParam_Y_GearRatio_Control;
class MotorParam_Y2_Move_Control;

class MotorParam_Y2_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The owner runs Initialize_Control, Initialize_Layout and Notifier_Add next.
    explicit MotorParam_Y2_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_Y2_Control() override;

    // The title and the pages the access level opens; false ("failure") without a title.
    bool Initialize_Control();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    MotorParam_Y_GearRatio_Control* m_gearRatio = nullptr;
    MotorParam_Y2_Move_Control* m_move = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
