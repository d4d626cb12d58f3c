#pragma once
// The mechanical head verticality page beside its description (the page alone when there is no
// description text); item 5 of the calibration main page.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class Cali_M_HeadVertical_Control;
class DescriptionControl_Cali_Multiple;
class GridLayoutUI;

class Cali_M_HeadVertical_Container : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The owner calls Initialize next.
    explicit Cali_M_HeadVertical_Container(DuiLib::CPaintManagerUI* pm);
    ~Cali_M_HeadVertical_Container() override;

    // Builds the page, the description box and the grid and registers the container; true.
    bool Initialize();
    // Nothing: the page handles its own notifications.
    void Notify(DuiLib::TNotifyUI& msg) override;

    Cali_M_HeadVertical_Control* page() const { return m_page; }
    DescriptionControl_Cali_Multiple* description() const { return m_description; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    Cali_M_HeadVertical_Control* m_page = nullptr;
    DescriptionControl_Cali_Multiple* m_description = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
