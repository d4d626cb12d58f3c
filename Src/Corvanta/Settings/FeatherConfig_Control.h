#pragma once
// The feathering page: the feather mode, the feather value (at most 100) and the nozzle type, each
// change stored at once. The value and the nozzle type are open only while the stored mode is 1.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_FeatherConfig.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;

class FeatherConfig_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    static constexpr float FeatherValue_Max = 100.0f;
    static constexpr int Mode_Open = 1; // the mode that uses the value and the nozzle type

    explicit FeatherConfig_Control(DuiLib::CPaintManagerUI* pm);
    ~FeatherConfig_Control() override;

    bool Initialize();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();
    void Notify(DuiLib::TNotifyUI& msg) override;

    ComboUI_Custom* ModeCombo_Get() const { return m_mode; }
    EditUI_Custom* ValueEdit_Get() const { return m_value; }
    ComboUI_Custom* NozzleCombo_Get() const { return m_nozzleType; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    Info_FeatherConfig::SDisplayData m_display;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_mode_Label = nullptr;
    ComboUI_Custom* m_mode = nullptr;
    DuiLib::CLabelUI* m_value_Label = nullptr;
    EditUI_Custom* m_value = nullptr;
    EditShownValue m_value_Shown;
    DuiLib::CLabelUI* m_nozzleType_Label = nullptr;
    ComboUI_Custom* m_nozzleType = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
