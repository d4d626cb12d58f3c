#pragma once
// Item 7 of the calibration main page: the horizontal calibration page limited to the bidirectional
// sub-type, with the bidirectional description panel to its right when the calibration descriptions
// have entries for it; the container takes the size of its grid.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class Cali_Horizon_Control;
class DescriptionControl_Cali_Multiple;
class GridLayoutUI;

class Cali_Horizon_bidir_Container : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds everything and registers the container.
    explicit Cali_Horizon_bidir_Container(DuiLib::CPaintManagerUI* pm);
    ~Cali_Horizon_bidir_Container() override;
    // Nothing: the children handle their own notifications.
    void Notify(DuiLib::TNotifyUI& msg) override;

    Cali_Horizon_Control* horizonPage() const { return m_page; }
    DescriptionControl_Cali_Multiple* descriptionPanel() const { return m_description; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    Cali_Horizon_Control* m_page = nullptr;
    DescriptionControl_Cali_Multiple* m_description = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
