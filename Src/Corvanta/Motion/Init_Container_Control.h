#pragma once
// The machine-initialisation pages in one scrollable grid of five columns: the six initial motor
// pages, the sensor trigger types, the X raster choices, the simulated print and the initial-parameter
// import and export. When that last page has loaded new initial parameters (from a file or the
// board) every page is built anew from the store.
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class GridLayoutUI;
class Init_SettingInOut_Control;
enum class EActionType_Init_SettingInOut_Control : int;

class Init_Container_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Init_Container_Control(DuiLib::CPaintManagerUI* pm);
    ~Init_Container_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // The scrolling grid takes the container's area: at its preferred size it would never scroll and
    // would reach outside the container.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    // Every page destroyed (after the current event) and made again; false ("failure") without the
    // grid or when the grid cannot be filled.
    bool refresh_all_control();
    bool create_all_control();
    bool create_layout_main_grid(GridLayoutUI* grid);
    // The import and export page's signal: false for any other sender; action 1 rebuilds.
    bool Init_SettingInOut_Control_RunAction(EActionType_Init_SettingInOut_Control action, Init_SettingInOut_Control* sender);

    // The pages in creation order (the grid owns them).
    const std::vector<DuiLib::CControlUI*>& pages_get() const { return m_pages; }
    Init_SettingInOut_Control* settingInOut_get() const { return m_settingInOut; }
    // How many times the pages were built: once with the container, once more with each rebuild.
    unsigned pagesBuilt_get() const { return m_pagesBuilt; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    std::vector<DuiLib::CControlUI*> m_pages;
    Init_SettingInOut_Control* m_settingInOut = nullptr;
    GridLayoutUI* m_grid = nullptr;
    unsigned m_pagesBuilt = 0;
};
