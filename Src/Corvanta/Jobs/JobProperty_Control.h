#pragma once
// The modal dialog in which the operator edits one job before it prints: the title bar, the region
// picture, the basic, copy, region and print-way pages, the ink estimate button and a fold-out
// colour-density panel. There is no OK or Cancel: every page stores its edits at once; the dialog
// wires the pages together, stores the colour densities and resizes itself.
#include <cstdint>
#include <memory>
#include <vector>

#include "ColorDensity_Array.h"
#include "ISignal_RunAction_T.h"
#include "Info_JobProperty.h"
#include "RegionConfig_Control.h"
#include "SelectImageRegion_Control.h"
#include "WindowImplBase_Custom.h"

class ButtonUI_Custom;
class ColorDensity_Control;
class CommonDlgTitle_Control;
class CopyConfig_Control;
class GridLayoutUI;
class JobBasicConfig_Control;
class PrintElement_Base;
class PrintWayConfig_Control;

class JobProperty_Control : public WindowImplBase_Custom
{
public:
    // The window name and style its opener creates it with.
    static constexpr const wchar_t* WindowName = L"JobProperty_Control";
    static constexpr DWORD WindowStyle = WS_VISIBLE | WS_OVERLAPPEDWINDOW;

    // Frees itself once its window is gone.
    explicit JobProperty_Control(const std::shared_ptr<PrintElement_Base>& job);
    ~JobProperty_Control() override;

    // Builds and sizes everything. A failed build tells the operator over the owner and closes the
    // window with 0.
    void InitWindow() override;
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notify_Click(DuiLib::CControlUI* sender);

    // The number of prints the ink estimate is asked for: across x along x print times, formed in
    // 64 bits and capped at INT_MAX ("failure" when capped).
    static int PrintCount_Get(int64_t xCopyCount, int64_t yCopyCount, int64_t printTimes);

    const std::shared_ptr<PrintElement_Base>& JobElement_get() const { return m_job; }
    CommonDlgTitle_Control* TitleBar_Get() const { return m_titleBar; }
    SelectImageRegion_Control* Selector_Get() const { return m_selectImageRegion; }
    JobBasicConfig_Control* BasicPage_Get() const { return m_jobBasicConfig; }
    CopyConfig_Control* CopyPage_Get() const { return m_copyConfig; }
    RegionConfig_Control* RegionPage_Get() const { return m_regionConfig; }
    PrintWayConfig_Control* PrintWayPage_Get() const { return m_printWayConfig; }
    ColorDensity_Control* ColorDensityPage_Get() const { return m_colorDensity; }
    ButtonUI_Custom* SaveButton_Get() const { return m_colorDensitySave; }
    ButtonUI_Custom* InkButton_Get() const { return m_inkQuantity; }
    ButtonUI_Custom* PanelButton_Get() const { return m_panelButton; }
    GridLayoutUI* PageColumn_Get() const { return m_pageColumn; }
    GridLayoutUI* ContentGrid_Get() const { return m_contentGrid; }
    GridLayoutUI* Panel_Get() const { return m_colorDensityPanel; }
    GridLayoutUI* MainGrid_Get() const { return m_mainGrid; }

private:
    bool CommonDlgTitle_Control_RunAction(int action, CommonDlgTitle_Control* sender, void* param);
    bool SelectImageRegion_Control_RunAction(EActionType_SelectImageRegion_Control action, SelectImageRegion_Control* sender);
    bool RegionConfig_Control_RunAction(EActionType_RegionConfig_Control action, RegionConfig_Control* sender);
    bool PrintWayConfig_Control_RunAction(int action, PrintWayConfig_Control* sender);
    bool ColorDensity_Control_RunAction(ISignal_RunAction::EActionType action);

    bool ColorDensity_Collect(std::vector<SColorDensity>& list) const;
    bool ColorDensity_SaveGlobal();
    bool InkQuantity_Open();
    bool Panel_Toggle();
    // The main grid laid out again and the window fitted to its preferred size.
    bool Window_Fit();

    std::shared_ptr<PrintElement_Base> m_job;
    SIZE m_roundCorner{0, 0};
    CommonDlgTitle_Control* m_titleBar = nullptr;
    SelectImageRegion_Control* m_selectImageRegion = nullptr;
    JobBasicConfig_Control* m_jobBasicConfig = nullptr;
    CopyConfig_Control* m_copyConfig = nullptr;
    RegionConfig_Control* m_regionConfig = nullptr;
    PrintWayConfig_Control* m_printWayConfig = nullptr;
    GridLayoutUI* m_pageColumn = nullptr;
    GridLayoutUI* m_contentGrid = nullptr;
    ColorDensity_Control* m_colorDensity = nullptr;
    ButtonUI_Custom* m_colorDensitySave = nullptr;
    GridLayoutUI* m_colorDensityPanel = nullptr;
    ButtonUI_Custom* m_inkQuantity = nullptr;
    ButtonUI_Custom* m_panelButton = nullptr;
    GridLayoutUI* m_buttonRow = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
    Info_JobProperty::SDisplayData m_display;
};
