#pragma once
// The General item of the settings page: the ink stripe, the UV lamps (when the machine has them),
// the preferences, the feathering, the pre-step and the other advanced settings, side by side in one
// scrolling grid of three columns. Each sub-page reads and stores its own settings.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class Advanced_Other_Control;
class FeatherConfig_Control;
class GridLayoutUI;
class InkStripe_Control;
class PreStepParam_Control;
class Preference_Control;
class UVSetting_Control;

class Setting_General_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the whole container.
    explicit Setting_General_Control(DuiLib::CPaintManagerUI* pm);
    ~Setting_General_Control() override;

    // Always true: a sub-page that fails to set itself up logs it and is shown as far as it got.
    bool Initialize_Control();
    void Notify(DuiLib::TNotifyUI& msg) override;

    InkStripe_Control* inkStripePage() const { return m_inkStripe; }
    UVSetting_Control* uvPage() const { return m_uv; }
    Preference_Control* preferencePage() const { return m_preference; }
    FeatherConfig_Control* featherPage() const { return m_feather; }
    PreStepParam_Control* preStepPage() const { return m_preStep; }
    Advanced_Other_Control* advancedOtherPage() const { return m_advancedOther; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    InkStripe_Control* m_inkStripe = nullptr;
    UVSetting_Control* m_uv = nullptr;
    Preference_Control* m_preference = nullptr;
    FeatherConfig_Control* m_feather = nullptr;
    PreStepParam_Control* m_preStep = nullptr;
    Advanced_Other_Control* m_advancedOther = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
