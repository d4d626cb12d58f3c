#pragma once
// The head overlap verify page: the settings of the verify pattern (scan mode, the overlap feather
// mode and value, two counts, font size, line width and a length), stored as they change, and Verify,
// which stores them and queues pattern 24. A double click on the page sets the pattern's extra flag.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_Cali_HeadOverlap_Verify.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;

class Cali_HeadOverlap_Verify_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Cali_HeadOverlap_Verify_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_HeadOverlap_Verify_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // Only the double click; no event is passed on.
    void DoEvent(DuiLib::TEventUI& event) override;

    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();
    bool Apply();
    bool m_button_Verify_clicked();

    ComboUI_Custom* featherModeCombo() const { return m_featherMode_Control; }
    ComboUI_Custom* scanModeCombo() const { return m_scanMode_Control; }
    DuiLib::CEditUI* featherValueEdit() const { return m_featherValue_Control; }
    DuiLib::CEditUI* countAEdit() const { return m_countA_Control; }
    DuiLib::CEditUI* countBEdit() const { return m_countB_Control; }
    CheckBoxUI_Custom* fontSizeBox() const { return m_fontSize_CheckBox; }
    DuiLib::CEditUI* fontSizeEdit() const { return m_fontSize_Control; }
    DuiLib::CEditUI* lineWidthEdit() const { return m_lineWidth_Control; }
    DuiLib::CEditUI* secondLengthEdit() const { return m_secondLength_Control; }
    ButtonUI_Custom* verifyButton() const { return m_button_Verify; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    EditShownValue* Shown_of(DuiLib::CControlUI* sender);

    DuiLib::CLabelUI* m_title_Label = nullptr;
    DuiLib::CLabelUI* m_featherMode_Label = nullptr;
    ComboUI_Custom* m_featherMode_Control = nullptr;
    DuiLib::CLabelUI* m_featherValue_Label = nullptr;
    DuiLib::CEditUI* m_featherValue_Control = nullptr;
    DuiLib::CLabelUI* m_scanMode_Label = nullptr;
    ComboUI_Custom* m_scanMode_Control = nullptr;
    GridLayoutUI* m_layout_mode = nullptr;
    DuiLib::CLabelUI* m_countA_Label = nullptr;
    DuiLib::CEditUI* m_countA_Control = nullptr;
    DuiLib::CLabelUI* m_countB_Label = nullptr;
    DuiLib::CEditUI* m_countB_Control = nullptr;
    CheckBoxUI_Custom* m_fontSize_CheckBox = nullptr;
    DuiLib::CEditUI* m_fontSize_Control = nullptr;
    DuiLib::CLabelUI* m_lineWidth_Label = nullptr;
    DuiLib::CEditUI* m_lineWidth_Control = nullptr;
    DuiLib::CLabelUI* m_secondLength_Label = nullptr;
    DuiLib::CEditUI* m_secondLength_Control = nullptr;
    GridLayoutUI* m_layout_value = nullptr;
    ButtonUI_Custom* m_button_Verify = nullptr;
    GridLayoutUI* m_layout_main = nullptr;
    Info_Cali_HeadOverlap_Verify::SDisplayData m_displayData;
    // The six fields as the page showed them: one left unchanged stores nothing, and a store made
    // for another control writes its exact value.
    EditShownValue m_shown_featherValue;
    EditShownValue m_shown_countA;
    EditShownValue m_shown_countB;
    EditShownValue m_shown_fontSize;
    EditShownValue m_shown_lineWidth;
    EditShownValue m_shown_secondLength;
};
