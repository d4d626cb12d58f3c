#pragma once
// The Y item of the motor tab: the Y pages (MotorParam_Y_Control) and, when the calibration
// descriptions hold step-prepare entries, their description to the right of them.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class DescriptionControl_Cali_Multiple;
class GridLayoutUI;
class MotorParam_Y_Control;

class MotorParam_Y_Container : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The owner runs Initialize next.
    explicit MotorParam_Y_Container(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_Y_Container() override;

    // The Y pages, the description, the grid, the container at the grid's size, the notifier;
    // false ("failure") when the Y pages cannot be built (the container is then left empty).
    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    MotorParam_Y_Control* m_yControl = nullptr;
    DescriptionControl_Cali_Multiple* m_description = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
