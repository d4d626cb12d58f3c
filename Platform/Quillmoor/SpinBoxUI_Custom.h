#pragma once
// A number box: an edit with a minus and a plus button, within a range, moving by a step. A change
// by the user (a button, or a typed number when the edit loses the focus or takes Enter) fires
// action 1 of its run-action signal; a value set by code fires nothing.
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"
#include "UIControls.h"

class SpinBoxUI_Custom : public DuiLib::CHorizontalLayoutUI, public ISignal_RunAction_T<int, SpinBoxUI_Custom*, void*>
{
public:
    static constexpr int Action_ValueChanged = 1;
    struct SInParam
    {
        double minimum = 0;
        double maximum = 100;
        double step = 1;
        // Decimals shown and kept (0 to 6).
        int decimals = 0;
    };
    static SInParam inParam_create() { return SInParam{}; }
    // A range with maximum below minimum or a step not above 0 is logged and replaced by the default.
    static SpinBoxUI_Custom* create_instance(DuiLib::CPaintManagerUI* pm, const SInParam& param);

    SpinBoxUI_Custom();
    explicit SpinBoxUI_Custom(const SInParam& param);
    ~SpinBoxUI_Custom() override;
    LPCTSTR GetClass() const override;

    double value() const { return m_value; }
    // Kept within the range and rounded to the decimals; false (logged) for no number.
    bool value(double newValue);
    // Enables or disables the whole box.
    bool custom_enable(bool enable);
    const SInParam& inParam() const { return m_param; }

    DuiLib::CEditUI* edit_get() const { return m_edit; }
    DuiLib::CButtonUI* buttonDown_get() const { return m_down; }
    DuiLib::CButtonUI* buttonUp_get() const { return m_up; }

private:
    bool spinBox_onNotify(void* param);
    void spinBox_show();
    double spinBox_fit(double candidate) const;
    void spinBox_userValue(double candidate);

    SInParam m_param;
    double m_value = 0;
    DuiLib::CEditUI* m_edit;
    DuiLib::CButtonUI* m_down;
    DuiLib::CButtonUI* m_up;
};
