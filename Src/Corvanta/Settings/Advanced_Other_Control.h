#pragma once
// The other advanced settings page: where the medium and the carriage go after a print, the step
// mode with its two parameters, three switches and the annotation band. Every change is stored at
// once and read back (no Apply button); which rows exist is fixed by the printer style when the page
// is built, which rows show follows the stored values after every reload.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_Advanced_Other.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class X_PositionAfterPrint_Control;

class Advanced_Other_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The printer styles that change the rows: no Y mode row; a second X position row.
    static constexpr int PrinterStyle_NoYMode = 15;
    static constexpr int PrinterStyle_TwoXRows = 6;
    // The step mode that shows the stay offset and the step adjust.
    static constexpr int StepMode_Stay = 2;

    // Builds the controls and loads the values (Initialize_Control). The owner then sets the
    // background, calls Initialize_Layout, fixes the page to the grid's size, adds the grid and
    // registers the page as notifier.
    explicit Advanced_Other_Control(DuiLib::CPaintManagerUI* pm);
    ~Advanced_Other_Control() override;

    // False ("failure") when a part could not be built or the values not read.
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();
    bool m_stepMode_Control_valueChanged();
    bool m_stayOffset_pixel_Control_valueChanged();
    bool m_stay_step_adjust_pulsePerMM_Control_KillFocus();
    void Notify(DuiLib::TNotifyUI& msg) override;

    GridLayoutUI* Grid_Get() const { return m_grid; }
    bool Built() const { return m_built; }
    ComboUI_Custom* YMode_Get() const { return m_yMode; }
    EditUI_Custom* YSpace_Get() const { return m_ySpace; }
    EditUI_Custom* YDistance_Get() const { return m_yDistance; }
    EditUI_Custom* YTarget_Get() const { return m_yTarget; }
    X_PositionAfterPrint_Control* XPositive_Get() const { return m_xPositive; }
    X_PositionAfterPrint_Control* XNegative_Get() const { return m_xNegative; }
    ComboUI_Custom* StepMode_Get() const { return m_stepMode_Control; }
    EditUI_Custom* StayOffset_Get() const { return m_stayOffset_pixel_Control; }
    EditUI_Custom* StepAdjust_Get() const { return m_stay_step_adjust_pulsePerMM_Control; }
    CheckBoxUI_Custom* SwitchX_Get() const { return m_jumpWhite_X; }
    CheckBoxUI_Custom* SwitchY_Get() const { return m_jumpWhite_Y; }
    CheckBoxUI_Custom* SwitchThird_Get() const { return m_extraFlag; }
    CheckBoxUI_Custom* AnnotationEnable_Get() const { return m_annotationEnable; }
    EditUI_Custom* AnnotationSize_Get() const { return m_annotationSize; }
    EditUI_Custom* AnnotationGap_Get() const { return m_annotationGap; }
    ComboUI_Custom* AnnotationDirection_Get() const { return m_annotationDirection; }

private:
    bool Initialize_Control_Y();
    bool Initialize_Control_StepMode();
    X_PositionAfterPrint_Control* Initialize_Control_X(const Info_Advanced_Other::SDisplayData::XPositionAfterPrint& texts);
    bool Initialize_Control_Switches();
    bool Initialize_Control_Annotation();
    // Store, then reload; a refused store (logged) leaves the controls as they are.
    void Store_And_Reload();
    bool On_X_RunAction(int action, X_PositionAfterPrint_Control* sender);
    void StepRows_Visible(bool stay);
    void Visible_by_YMode();
    void Relayout();
    EditShownValue* Value_Of(DuiLib::CControlUI* edit);

    DuiLib::CPaintManagerUI* m_pm;
    Info_Advanced_Other::SDisplayData m_display;
    bool m_built = false;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_yMode_Label = nullptr;
    ComboUI_Custom* m_yMode = nullptr;
    DuiLib::CLabelUI* m_ySpace_Label = nullptr;
    EditUI_Custom* m_ySpace = nullptr;
    DuiLib::CLabelUI* m_yDistance_Label = nullptr;
    EditUI_Custom* m_yDistance = nullptr;
    DuiLib::CLabelUI* m_yTarget_Label = nullptr;
    EditUI_Custom* m_yTarget = nullptr;
    X_PositionAfterPrint_Control* m_xPositive = nullptr;
    X_PositionAfterPrint_Control* m_xNegative = nullptr;
    DuiLib::CLabelUI* m_stepMode_Label = nullptr;
    ComboUI_Custom* m_stepMode_Control = nullptr;
    DuiLib::CLabelUI* m_stayOffset_Label = nullptr;
    EditUI_Custom* m_stayOffset_pixel_Control = nullptr;
    DuiLib::CLabelUI* m_stepAdjust_Label = nullptr;
    EditUI_Custom* m_stay_step_adjust_pulsePerMM_Control = nullptr;
    CheckBoxUI_Custom* m_jumpWhite_X = nullptr;
    CheckBoxUI_Custom* m_jumpWhite_Y = nullptr;
    CheckBoxUI_Custom* m_extraFlag = nullptr;
    CheckBoxUI_Custom* m_annotationEnable = nullptr;
    DuiLib::CLabelUI* m_annotationSize_Label = nullptr;
    EditUI_Custom* m_annotationSize = nullptr;
    DuiLib::CLabelUI* m_annotationGap_Label = nullptr;
    EditUI_Custom* m_annotationGap = nullptr;
    DuiLib::CLabelUI* m_annotationDirection_Label = nullptr;
    ComboUI_Custom* m_annotationDirection = nullptr;
    // The edits' shown values: an edit left as it was shown stores nothing, and a store made for
    // another row writes its exact value.
    EditShownValue m_ySpaceValue;
    EditShownValue m_yDistanceValue;
    EditShownValue m_yTargetValue;
    EditShownValue m_stayOffsetValue;
    EditShownValue m_stepAdjustValue;
    EditShownValue m_annotationSizeValue;
    EditShownValue m_annotationGapValue;
    GridLayoutUI* m_grid = nullptr;
};
