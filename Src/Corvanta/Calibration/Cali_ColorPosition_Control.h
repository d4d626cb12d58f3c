#pragma once
// The colour position calibration: one colour of the pattern colour group (the calibration colour)
// against another (the base colour). The pattern's settings are stored as they change; the read-only
// rows show the Y position and the vertical offset of the calibration colour's first unit; Apply hands
// the typed correction to the overlap nozzles at the head of the calibration colour; Print applies
// first and queues pattern 25. A double click anywhere on the page sets the pattern's switch in memory.
#include <string>
#include <utility>
#include <vector>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;

class Cali_ColorPosition_Control : public DuiLib::CHorizontalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Cali_ColorPosition_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_ColorPosition_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // Only the double click, from any control of the page; no event is passed on.
    void DoEvent(DuiLib::TEventUI& event) override;

    bool Update_ConfigFile_2_UI();
    // Every field but the font size, with the save flag.
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();
    bool Apply();
    // The correction to the calibration colour's overlap nozzles; message: the operator's text on false.
    bool Apply_CalibrationValue(float value, std::wstring& message);
    bool m_button_Apply_clicked();
    bool m_button_Print_clicked();
    // (colour index, name) of every colour of the pattern colour group whose first unit is not of a
    // discarded colour.
    static bool Color_Index_vs_Name(std::vector<std::pair<int, std::wstring>>& list);

    ComboUI_Custom* baseColorCombo() const { return m_baseColor_Control; }
    ComboUI_Custom* caliColorCombo() const { return m_caliColor_Control; }
    ComboUI_Custom* scanModeCombo() const { return m_scanMode_Control; }
    DuiLib::CEditUI* fontSizeEdit() const { return m_fontSize_pixel_Control; }
    EditUI_Custom* colorWidthEdit() const { return m_colorWidth_Control; }
    EditUI_Custom* intersectionWidthEdit() const { return m_intersectionWidth_Control; }
    EditUI_Custom* pixelValueEdit() const { return m_pixelValue_Control; }
    EditUI_Custom* unitPositionEdit() const { return m_unitPosition_Control; }
    DuiLib::CEditUI* unitYOffsetEdit() const { return m_unitYOffset_Control; }
    EditUI_Custom* caliValueEdit() const { return m_caliValue_Control; }
    CheckBoxUI_Custom* applyOptionBox() const { return m_applyOption_Control; }
    ButtonUI_Custom* applyButton() const { return m_button_Apply; }
    ButtonUI_Custom* printButton() const { return m_button_Print; }

private:
    bool Initialize_Control();
    bool Initialize_Control_caliValue();
    bool Initialize_Layout();
    bool Initialize_Layout_main();
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    bool Notify_ItemSelect(DuiLib::CControlUI* sender);
    bool m_fontSize_pixel_Control_KillFocus();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_baseColor_Label = nullptr;
    ComboUI_Custom* m_baseColor_Control = nullptr;
    DuiLib::CLabelUI* m_caliColor_Label = nullptr;
    ComboUI_Custom* m_caliColor_Control = nullptr;
    DuiLib::CLabelUI* m_scanMode_Label = nullptr;
    ComboUI_Custom* m_scanMode_Control = nullptr;
    DuiLib::CLabelUI* m_fontSize_pixel_Label = nullptr;
    DuiLib::CEditUI* m_fontSize_pixel_Control = nullptr;
    DuiLib::CLabelUI* m_colorWidth_Label = nullptr;
    EditUI_Custom* m_colorWidth_Control = nullptr;
    DuiLib::CLabelUI* m_intersectionWidth_Label = nullptr;
    EditUI_Custom* m_intersectionWidth_Control = nullptr;
    DuiLib::CLabelUI* m_pixelValue_Label = nullptr;
    EditUI_Custom* m_pixelValue_Control = nullptr;
    DuiLib::CLabelUI* m_unitPosition_Label = nullptr;
    EditUI_Custom* m_unitPosition_Control = nullptr;
    DuiLib::CLabelUI* m_unitYOffset_Label = nullptr;
    DuiLib::CEditUI* m_unitYOffset_Control = nullptr;
    DuiLib::CLabelUI* m_caliValue_Label = nullptr;
    EditUI_Custom* m_caliValue_Control = nullptr;
    CheckBoxUI_Custom* m_applyOption_Control = nullptr;
    ButtonUI_Custom* m_button_Apply = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_layout_button = nullptr;
    GridLayoutUI* m_layout_main = nullptr;
    // The stored edits as the page showed them: one left unchanged stores nothing, and a store made
    // for another control writes its exact value.
    EditShownValue m_shown_fontSize;
    EditShownValue m_shown_colorWidth;
    EditShownValue m_shown_intersectionWidth;
    EditShownValue m_shown_pixelValue;
};
