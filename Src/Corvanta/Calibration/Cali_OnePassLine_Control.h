#pragma once
// The one-pass line pattern: the horizontal settings bar above the pattern's scan mode, block width,
// interval and title font size; each value is stored, and the file written, as its box is left or a
// mode is picked; Print queues pattern 22 with what is stored. A double click that reaches the page
// sets the pattern's switch in memory.
#include <functional>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class Cali_Horizon_Setting_Control;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
struct SOnePassLineImage;

class Cali_OnePassLine_Control : public DuiLib::CHorizontalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The creator then runs Initialize_Control, Initialize_Layout and Notifier_Add.
    explicit Cali_OnePassLine_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_OnePassLine_Control() override;

    bool Initialize_Control();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Only the double click, from the page or a child that passes it on; no event is passed on.
    void DoEvent(DuiLib::TEventUI& event) override;

    bool m_scanMode_x_Control_SelectChanged();
    bool m_blockWidth_cur_Control_KillFocus();
    bool m_interval_cur_Control_KillFocus();
    bool m_fontSizeOfTitle_Control_KillFocus();

    Cali_Horizon_Setting_Control* settingBar() const { return m_setting_Control; }
    ComboUI_Custom* scanModeCombo() const { return m_scanMode_x_Control; }
    EditUI_Custom* blockWidthEdit() const { return m_blockWidth_cur_Control; }
    EditUI_Custom* intervalEdit() const { return m_interval_cur_Control; }
    EditUI_Custom* fontSizeEdit() const { return m_fontSizeOfTitle_Control; }
    DuiLib::CLabelUI* fontSizeLabel() const { return m_fontSizeOfTitle_Label; }
    ButtonUI_Custom* printButton() const { return m_button_Print; }

private:
    bool Initialize_Control_scanMode();
    bool Initialize_Layout_main();
    // The stored record with one field changed, saved.
    bool Image_Store(const char* what, const std::function<void(SOnePassLineImage&)>& change);
    // An edit's value (in mm for a length; as typed for the plain title size) into its field.
    bool Value_Store(const char* what, float SOnePassLineImage::*field, EditShownValue& shown);

    DuiLib::CPaintManagerUI* m_pm;
    Cali_Horizon_Setting_Control* m_setting_Control = nullptr;
    DuiLib::CControlUI* m_separator = nullptr;
    DuiLib::CLabelUI* m_scanMode_x_Label = nullptr;
    ComboUI_Custom* m_scanMode_x_Control = nullptr;
    DuiLib::CLabelUI* m_blockWidth_cur_Label = nullptr;
    EditUI_Custom* m_blockWidth_cur_Control = nullptr;
    DuiLib::CLabelUI* m_interval_cur_Label = nullptr;
    EditUI_Custom* m_interval_cur_Control = nullptr;
    DuiLib::CLabelUI* m_fontSizeOfTitle_Label = nullptr;
    EditUI_Custom* m_fontSizeOfTitle_Control = nullptr;
    // Stays empty: the button row holds Print alone.
    ButtonUI_Custom* m_button_Empty = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_layout_button = nullptr;
    GridLayoutUI* m_layout_main = nullptr;
    // The stored edits as the page showed them: one left unchanged stores nothing, and a store made
    // for another control writes its exact value.
    EditShownValue m_shown_blockWidth;
    EditShownValue m_shown_interval;
    EditShownValue m_shown_fontSize;
};
