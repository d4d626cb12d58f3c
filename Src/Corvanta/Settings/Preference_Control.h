#pragma once
// The preference panel of the General settings page: UI font and size, the language of the next
// start, the display length unit, the maximum X fire resolution, the configuration type in use (with
// its editor) and, on double-Y machines, the use of the double-Y start positions. There is no apply
// button: every change is stored at once, shown again from the store and announced on the bus.
#include <string>
#include <vector>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_Preference.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;

class Preference_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the whole page.
    explicit Preference_Control(DuiLib::CPaintManagerUI* pm);
    ~Preference_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    // No font combo and size row when the installed fonts cannot be listed.
    bool Initialize_Control_Font();
    // No combo and edit button when a configuration name cannot be read.
    bool Initialize_Control_ConfigType();

    // The configuration names in stored order; false at the first unreadable one (those before it kept).
    static bool ConfigType_List_get(std::vector<std::wstring>& names);
    bool Reload_ConfigType_2_Control();
    // Silent selections; a combo keeps its selection when no item matches the stored value.
    bool Update_ConfigFile_2_UI();
    // Every value of the page, then the font over a copy of the stored font parameters.
    bool Update_UI_2_ConfigFile();
    // Store, show again, message 21.
    bool On_UIData_Changed();

    void Notify(DuiLib::TNotifyUI& msg) override;

    // The controls, null when not created.
    ComboUI_Custom* FontCombo_Get() const { return m_combo_Font; }
    EditUI_Custom* FontSizeEdit_Get() const { return m_edit_FontSize; }
    ComboUI_Custom* LanguageCombo_Get() const { return m_combo_Language; }
    ComboUI_Custom* LengthUnitCombo_Get() const { return m_combo_LengthUnit; }
    ComboUI_Custom* XFireResolutionCombo_Get() const { return m_combo_XFireResolution; }
    ComboUI_Custom* ConfigTypeCombo_Get() const { return m_combo_ConfigType; }
    ButtonUI_Custom* ConfigTypeButton_Get() const { return m_button_ConfigTypeEdit; }
    CheckBoxUI_Custom* DoubleYCheck_Get() const { return m_check_DoubleY; }

private:
    // The editor run modally over the page's window, then the list reloaded and message 47.
    bool ConfigTypeEdit_Run();
    // The double-Y use flag stored with the file; message 57 only when it was stored.
    bool On_DoubleY_Changed();

    DuiLib::CPaintManagerUI* m_pm;
    Info_Preference::SDisplayData m_display;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_label_Font = nullptr;
    ComboUI_Custom* m_combo_Font = nullptr;
    DuiLib::CLabelUI* m_label_FontSize = nullptr;
    EditUI_Custom* m_edit_FontSize = nullptr;
    EditShownValue m_fontSize_Value;
    DuiLib::CLabelUI* m_label_Language = nullptr;
    ComboUI_Custom* m_combo_Language = nullptr;
    DuiLib::CLabelUI* m_label_LengthUnit = nullptr;
    ComboUI_Custom* m_combo_LengthUnit = nullptr;
    DuiLib::CLabelUI* m_label_XFireResolution = nullptr;
    ComboUI_Custom* m_combo_XFireResolution = nullptr;
    DuiLib::CLabelUI* m_label_ConfigType = nullptr;
    ComboUI_Custom* m_combo_ConfigType = nullptr;
    ButtonUI_Custom* m_button_ConfigTypeEdit = nullptr;
    CheckBoxUI_Custom* m_check_DoubleY = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
