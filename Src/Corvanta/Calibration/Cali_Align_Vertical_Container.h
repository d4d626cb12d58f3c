#pragma once
// The vertical alignment stack beside the description of the head vertical position calibration
// (the stack alone when there is no description text).
#include "ICustomNotifier.h"
#include "UIContainer.h"

class Cali_Align_Vertical_Control;
class DescriptionControl_Cali_Multiple;
class GridLayoutUI;

class Cali_Align_Vertical_Container : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Cali_Align_Vertical_Container(DuiLib::CPaintManagerUI* pm);
    ~Cali_Align_Vertical_Container() override;

    // Builds the stack and the description box; true.
    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    Cali_Align_Vertical_Control* stack() const { return m_control; }
    DescriptionControl_Cali_Multiple* description() const { return m_description; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    Cali_Align_Vertical_Control* m_control = nullptr;
    DescriptionControl_Cali_Multiple* m_description = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
