#pragma once
// The advanced configuration container: the general outputs (with their title), the head-to-channel
// page (by access level), the settings import and export and the colour densities of the carriage's
// colours, in one scrolling grid of two columns. A density changed on its sub-page stores the whole
// list of the carriage's colours at once.
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

class ColorDensity_Control;
class GeneralOutput_Control;
class GridLayoutUI;
class HeadId_vs_hbChannelId_Control;
class SettingImportExport_Control;

class Setting_Preference_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the whole container; without the colour densities (a colour without a record) only the
    // import and export page is shown ("failure").
    explicit Setting_Preference_Control(DuiLib::CPaintManagerUI* pm);
    ~Setting_Preference_Control() override;

    bool Initialize_Control();
    bool Initialize_Control_colorDensity();
    // Action 1: the sub-page's densities replace the stored list and are written. Always true.
    bool ColorDensity_Control_RunAction(ISignal_RunAction::EActionType action);
    void Notify(DuiLib::TNotifyUI& msg) override;

    GeneralOutput_Control* generalOutputPage() const { return m_generalOutput; }
    HeadId_vs_hbChannelId_Control* headChannelPage() const { return m_headChannel; }
    SettingImportExport_Control* importExportPage() const { return m_importExport; }
    ColorDensity_Control* colorDensityPage() const { return m_colorDensity; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    GeneralOutput_Control* m_generalOutput = nullptr;
    HeadId_vs_hbChannelId_Control* m_headChannel = nullptr;
    SettingImportExport_Control* m_importExport = nullptr;
    ColorDensity_Control* m_colorDensity = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
