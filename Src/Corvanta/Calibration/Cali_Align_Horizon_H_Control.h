#pragma once
// The per-head tab page of the micro-adjust tab: the horizontal settings bar, a separator line and the
// per-head calibration page of one direction, which reloads on a bar change (the tab page keeps its
// size: the per-head page has no signal).
#include "ICustomNotifier.h"
#include "UIContainer.h"

class Cali_Horizon_Setting_Control;
class Cali_Horizontal_Unidir_Head_Control;
class GridLayoutUI;
enum class ECaliHorizonSubType : int32_t;

class Cali_Align_Horizon_H_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Cali_Align_Horizon_H_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Align_Horizon_H_Control() override;

    // The direction Initialize builds (3 or 4; the page refuses others).
    void SubType_Set(ECaliHorizonSubType subType) { m_subType = subType; }
    // Builds the children and the grid and registers the tab page; a page that fails leaves the tab
    // page empty ("failure", false).
    bool Initialize();
    bool Initialize_Control();
    // Nothing: the children handle their own notifications.
    void Notify(DuiLib::TNotifyUI& msg) override;

    Cali_Horizon_Setting_Control* settingBar() const { return m_settingBar; }
    Cali_Horizontal_Unidir_Head_Control* page() const { return m_page; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    ECaliHorizonSubType m_subType;
    Cali_Horizon_Setting_Control* m_settingBar = nullptr;
    DuiLib::CControlUI* m_separator = nullptr;
    Cali_Horizontal_Unidir_Head_Control* m_page = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
