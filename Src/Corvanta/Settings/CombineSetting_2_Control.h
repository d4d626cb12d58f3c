#pragma once
// The second combined settings page: the duplicate pass offset, the first-ready and after-print
// programmes, the minimum X job resolution, the UI style, the step-calibration detail switch and,
// on an emulated debug machine, the decrypt switch. Every change is stored at once.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;

class CombineSetting_2_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit CombineSetting_2_Control(DuiLib::CPaintManagerUI* pm);
    ~CombineSetting_2_Control() override;

    // Controls, layout, the grid's size, notifications; false ("failure") leaves the page empty when
    // a programme name or the resolution list cannot be read.
    bool Initialize();
    // Each true when the store took the value; "failure" and false otherwise (the control keeps it).
    bool m_duplicate_passOffset_CheckBox_selectChanged();
    bool m_duplicate_passOffset_Control_valueChanged();
    bool m_firstReadyAction_Control_valueChanged();
    bool m_afterPrint_Action_Control_valueChanged();
    bool m_xMinJobResolution_Control_valueChanged();
    bool m_UIStyle_Control_valueChanged();
    bool m_stepCalibrationDetail_CheckBox_selectChanged();
    bool m_decrypt_CheckBox_selectChanged();
    void Notify(DuiLib::TNotifyUI& msg) override;

    CheckBoxUI_Custom* DuplicateCheck_Get() const { return m_duplicate_CheckBox; }
    EditUI_Custom* PassOffsetEdit_Get() const { return m_duplicate_passOffset; }
    ComboUI_Custom* FirstReadyCombo_Get() const { return m_firstReadyAction; }
    ComboUI_Custom* AfterPrintCombo_Get() const { return m_afterPrint_Action; }
    ComboUI_Custom* ResolutionCombo_Get() const { return m_xMinJobResolution; }
    ComboUI_Custom* UIStyleCombo_Get() const { return m_UIStyle; }
    CheckBoxUI_Custom* StepDetailCheck_Get() const { return m_stepCalibrationDetail; }
    CheckBoxUI_Custom* DecryptCheck_Get() const { return m_decrypt; }

private:
    bool Initialize_Control();
    bool Initialize_Control_duplicate_passOffset();
    bool Initialize_Control_firstReadyAction();
    bool Initialize_Control_afterPrint_Action();
    bool Initialize_Control_xMinJobResolution();
    bool Initialize_Control_UIStyle();
    bool Initialize_Control_stepCalibrationDetail();
    bool Initialize_Layout();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    CheckBoxUI_Custom* m_duplicate_CheckBox = nullptr;
    EditUI_Custom* m_duplicate_passOffset = nullptr;
    EditShownValue m_passOffset_Value;
    DuiLib::CLabelUI* m_firstReadyAction_Label = nullptr;
    ComboUI_Custom* m_firstReadyAction = nullptr;
    DuiLib::CLabelUI* m_afterPrint_Action_Label = nullptr;
    ComboUI_Custom* m_afterPrint_Action = nullptr;
    DuiLib::CLabelUI* m_xMinJobResolution_Label = nullptr;
    ComboUI_Custom* m_xMinJobResolution = nullptr;
    DuiLib::CLabelUI* m_UIStyle_Label = nullptr;
    ComboUI_Custom* m_UIStyle = nullptr;
    CheckBoxUI_Custom* m_stepCalibrationDetail = nullptr;
    CheckBoxUI_Custom* m_decrypt = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
