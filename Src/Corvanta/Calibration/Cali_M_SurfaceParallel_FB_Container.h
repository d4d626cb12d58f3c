#pragma once
// The mechanical surface parallelism page (front to back) beside its description (the page alone
// when there is no description text); item 1 of the mechanical calibration tab.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class Cali_M_SurfaceParallel_FB_Control;
class DescriptionControl_Cali_Multiple;
class GridLayoutUI;

class Cali_M_SurfaceParallel_FB_Container : public DuiLib::CVerticalLayoutUI,
                                            public DuiLib::INotifyUI,
                                            public ICustomNotifier
{
public:
    // The owner calls Initialize next.
    explicit Cali_M_SurfaceParallel_FB_Container(DuiLib::CPaintManagerUI* pm);
    ~Cali_M_SurfaceParallel_FB_Container() override;

    // Builds the page, the description box and the grid and registers the container; true.
    bool Initialize();
    // Nothing: the page handles its own notifications.
    void Notify(DuiLib::TNotifyUI& msg) override;

    Cali_M_SurfaceParallel_FB_Control* page() const { return m_page; }
    DescriptionControl_Cali_Multiple* description() const { return m_description; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    Cali_M_SurfaceParallel_FB_Control* m_page = nullptr;
    DescriptionControl_Cali_Multiple* m_description = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
