#pragma once
// One axis's position after print, embedded in its owner's page: a mode combo (numbered by
// EAxisPosition) and, for the target-position mode only, a position edit. The owner shows and reads
// the values; the control tells it through its run-action signal when its size changed (action 2)
// and when the operator changed a value (action 1, after action 2).
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "Info_Advanced_Other.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;

class X_PositionAfterPrint_Control : public DuiLib::CContainerUI,
                                     public DuiLib::INotifyUI,
                                     public ICustomNotifier,
                                     public ISignal_RunAction_T<int, X_PositionAfterPrint_Control*, void*>
{
public:
    // Run actions (parameter null): a value changed by the operator; the control's size changed.
    static constexpr int Action_ValueChanged = 1;
    static constexpr int Action_SizeChanged = 2;
    // The mode that shows the position row (EAxisPosition TargetPosition).
    static constexpr int Mode_TargetPosition = 7;

    // The texts the control is built with: the title (kept, not shown), the mode label, the modes
    // (value, name), the position label.
    using SInput = Info_Advanced_Other::SDisplayData::XPositionAfterPrint;

    explicit X_PositionAfterPrint_Control(DuiLib::CPaintManagerUI* pm);
    ~X_PositionAfterPrint_Control() override;

    // Controls (no mode selected) in a two-column grid of equal columns; registers for notifications.
    bool Initialize(const SInput& input);
    // The position row shown exactly for the target mode, laid out, the new size taken; action 2.
    bool Update_Visible_by_Mode();
    // A mode picked: action 2, then action 1. The position edit left: the same, unless it still
    // holds the text last shown (the owner's value stands unchanged then: nothing is raised).
    void Notify(DuiLib::TNotifyUI& msg) override;

    ComboUI_Custom* ModeCombo_Get() const { return m_modeCombo; }
    EditUI_Custom* PositionEdit_Get() const { return m_positionEdit; }
    // The position edit's value: the owner shows the position in millimetres through it (in the
    // operator's length unit, 2 decimals), reads it back exactly while the text is unchanged, and
    // accepts what it stored.
    EditShownValue& PositionValue() { return m_positionValue; }
    DuiLib::CLabelUI* PositionLabel_Get() const { return m_positionLabel; }
    const SInput& Input_Get() const { return m_input; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    SInput m_input;
    DuiLib::CLabelUI* m_modeLabel = nullptr;
    ComboUI_Custom* m_modeCombo = nullptr;
    DuiLib::CLabelUI* m_positionLabel = nullptr;
    EditUI_Custom* m_positionEdit = nullptr;
    EditShownValue m_positionValue;
    GridLayoutUI* m_grid = nullptr;
};
