#pragma once
// The per-unit tab page of one direction of the micro-adjust tab, with the description panel of its
// calibration below it when the calibration descriptions have entries for it.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class Cali_Align_Horizon_Control;
class DescriptionControl_Cali_Multiple;
class GridLayoutUI;

class Cali_Align_Horizon_Container : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Sub-type 1 or 2; builds everything and registers the container (a tab page that failed stays
    // empty, the panel is shown all the same).
    Cali_Align_Horizon_Container(DuiLib::CPaintManagerUI* pm, int subType);
    ~Cali_Align_Horizon_Container() override;
    // Nothing: the children handle their own notifications.
    void Notify(DuiLib::TNotifyUI& msg) override;

    Cali_Align_Horizon_Control* tabPage() const { return m_tabPage; }
    DescriptionControl_Cali_Multiple* descriptionPanel() const { return m_description; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    int m_subType;
    Cali_Align_Horizon_Control* m_tabPage = nullptr;
    DescriptionControl_Cali_Multiple* m_description = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
