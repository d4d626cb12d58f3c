#pragma once
// The per-unit tab page of the micro-adjust tab: the horizontal settings bar, a separator line and the
// per-unit calibration page of one direction, whose reload on a bar change lays the tab page out again.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class Cali_Horizon_Setting_Control;
class Cali_Horizontal_Unidir_Control;
class GridLayoutUI;
enum class ECaliHorizonSubType : int32_t;

class Cali_Align_Horizon_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Cali_Align_Horizon_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Align_Horizon_Control() override;

    // The direction Initialize builds (1 or 2; the page refuses others).
    void SubType_Set(ECaliHorizonSubType subType) { m_subType = subType; }
    // Builds the children and the grid and registers the tab page; a page that fails leaves the tab
    // page empty ("failure", false).
    bool Initialize();
    bool Initialize_Control();
    // Nothing: the children handle their own notifications.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The page's action 1: the grid laid out again and the tab page fixed to its size. Always true.
    bool Cali_Horizontal_Unidir_Control_RunAction(int action);

    Cali_Horizon_Setting_Control* settingBar() const { return m_settingBar; }
    Cali_Horizontal_Unidir_Control* page() const { return m_page; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    ECaliHorizonSubType m_subType;
    Cali_Horizon_Setting_Control* m_settingBar = nullptr;
    DuiLib::CControlUI* m_separator = nullptr;
    Cali_Horizontal_Unidir_Control* m_page = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
